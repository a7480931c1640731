#!/usr/bin/env bash
# The window closed while the game waits on a server that never answers (tests/support/hostile_http_server.py,
# "silent"): a ranking score is uploaded from the high-score screen and the window closed while the upload
# waits. A desktop window must vanish at once: the window is unmapped (or gone) while the program still waits,
# within 2 s of the close (it stood for about 6 s when the shut-down's exit report and upload wait came
# first). The shut-down still sends its exit report, the score was sent, and the program ends with status 0.
#
#   close_silent_server_test.sh <kelzo> <data folder> <close_window> <folder for logs>
set -uo pipefail

kelzo="$1"; data="$2"; closer="$3"; out="$4"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../e2e/xvfb_support.sh
. "$here/../e2e/xvfb_support.sh"
# shellcheck source=close_support.sh
. "$here/close_support.sh"
begin_desktop_run 600x700x24 wm
log="$out/kelzo.log"
server_log="$out/server.txt"
start_loopback_server "$here/../support/hostile_http_server.py" "$server_log" silent --lifetime 120
requests() { grep -c "^REQUEST $1" "$server_log"; }
more_requests() { [ "$(requests "$1")" -gt "$2" ]; }

launch_game KELZO_SERVER_HOST="127.0.0.1:$port"
walk_first_start_to_main_menu

# An Arcade game, then a ranking score set by the console: Play ends the game and asks for a name.
walk_arcade_and_back_to_main_menu
console_command "bv.score 5000"
tap_to_screen screen 3 0 8
prompts="$(log_count "alert .* taps:")"
save_high_score_name "Close Tester"

# The upload prompt's second button sends the score to the silent server.
wait_more "alert .* taps:" "$prompts" || fail "the high-score screen did not offer to upload the new score"
wait_alert_grown_in "[0-9-]*"
submits="$(requests "POST /kelzo/submit_score/")"
# shellcheck disable=SC2046
tap_at $(grep "alert [0-9-]* taps:" "$log" | tail -n1 | tap_items | grep "^1:" | sed 's/^1://; s/,/ /')
wait_for 100 more_requests "POST /kelzo/submit_score/" "$submits" || fail "the upload sent nothing"
sleep 0.5

# The close: the window goes while the program still waits on the server.
exit_reports="$(requests "GET /kelzo/buy/.*app_id=1104")"
window_gone() { ! xwininfo -id "$window" 2>/dev/null | grep -q "IsViewable"; }
ms_now() { echo $(($(date +%s%N) / 1000000)); }
"$closer" "$window" || fail "cannot close the window"
closed_at="$(ms_now)"
# Far above the one pass of the loop that it takes, far below the exit report's 3 s wait on the server.
until window_gone; do
    [ $(($(ms_now) - closed_at)) -lt 2000 ] || fail "the window still showed 2 s after the close"
    pause 0.05
done
kill -0 "$game_pid" 2>/dev/null || fail "the program had ended already: nothing shows that the window went first"
echo "the window went while the program still waited on the server"
wait_game_end_within 30 "the window was closed"
[ "$status" -eq 0 ] || fail "exit status $status"
echo "ended $took ms after the window went"
more_requests "GET /kelzo/buy/.*app_id=1104" "$exit_reports" || fail "the exit report was not sent"
echo "PASS"
