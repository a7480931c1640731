#!/usr/bin/env bash
# The window closed while the game waits on a server that never answers (tests/support/hostile_http_server.py,
# "silent"): a ranking score is uploaded from the high-score screen and the window closed while the upload
# waits. A desktop window must vanish at once: the window is unmapped (or gone) before the program waits on the
# server, which is seen by its exit report: the window must be gone when that reaches the server (it stood for
# about 6 s when the shut-down's exit report and upload wait came first). The score was sent, and the program
# ends with status 0.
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

# The close: the window goes before the program waits on the server. The exit report is sent once the window
# is hidden, so by the time the server has it the window must be gone; one that still shows then stood while the
# program waited (for the exit report or the upload, up to 6 s).
exit_reports="$(requests "GET /kelzo/buy/.*app_id=1104")"
window_gone() { ! xwininfo -id "$window" 2>/dev/null | grep -q "IsViewable"; }
"$closer" "$window" || fail "cannot close the window"
wait_for 300 more_requests "GET /kelzo/buy/.*app_id=1104" "$exit_reports" ||
    fail "no exit report reached the server within 30 s of the close"
window_gone || fail "the window still showed when the exit report reached the server"
echo "the window went before the program waited on the server"
wait_game_end_within 30 "the window was closed"
[ "$status" -eq 0 ] || fail "exit status $status"
echo "ended $took ms after the exit report went out"
echo "PASS"
