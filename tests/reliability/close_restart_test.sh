#!/usr/bin/env bash
# One game per data folder, in the real program:
#   1. A game closed while its exit report waits on a server that never answers (tests/support/
#      hostile_http_server.py, "silent"), started again in the same folder as soon as its window is gone: the
#      new start waits for the closing game to end, however long a busy machine makes that, and the closing
#      game writes nothing once the new start waits for it. It resumes, plays a move and is closed the same way;
#      the start after it resumes the board that the second game left.
#   2. A second start while that game plays on: it waits a few seconds, then ends with status 1 and says on its
#      log and on standard error that a game is running there, without a window and without touching a file.
#   3. The playing game killed (SIGKILL): the next start goes in at once.
# Each game's window is found by its process: a search by title would find the older one.
#
#   close_restart_test.sh <kelzo> <data folder> <close_window> <folder for logs>
set -uo pipefail

kelzo="$1"; data="$2"; closer="$3"; out="$4"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../e2e/xvfb_support.sh
. "$here/../e2e/xvfb_support.sh"
# shellcheck source=close_support.sh
. "$here/close_support.sh"
begin_desktop_run 600x700x24 wm
start_loopback_server "$here/../support/hostile_http_server.py" "$out/server.txt" silent --lifetime 300
server="KELZO_SERVER_HOST=127.0.0.1:$port"

# Every file of the data copy with its size, time and inode: what a start that must not touch them compares.
folder_state() { (cd "$work/data" && find . -type f -printf '%p %s %T@ %i\n' | sort); }
window_gone() { ! xwininfo -id "$window" 2>/dev/null | grep -q "IsViewable"; }

# A game held below (SIGSTOP) goes with the rest when the script ends.
closing_pid=""
trap '[ -n "$closing_pid" ] && kill -9 "$closing_pid" 2>/dev/null; end_desktop_run' EXIT

# Closes the game's window and waits up to 10 s for it to go; the game must still run then, on its exit report.
# It is held there (SIGSTOP), as a busy machine may hold a closing game, until the next start waits for it; sets
# closing_pid.
close_leaving_it_running() {
    "$closer" "$window" || fail "cannot close the window"
    wait_for 100 window_gone || fail "the window still showed 10 s after the close"
    kill -STOP "$game_pid" 2>/dev/null || fail "the game had ended at once: it did not wait on the silent server"
    closing_pid="$game_pid"
}

# Starts a game in the same folder while the last one still closes: it must say that another game is closing
# there, and from then on the closing game writes nothing. The new start is held once it has said so, and the
# closing game let go, so that the folder is compared when the closing game has ended, before the new one
# writes files of its own; the new one, let go in turn, goes on to its first screen.
start_beside_the_closing_one() {
    local started
    log="$1"
    spawn_game "$server"
    wait_for 300 grep -q "another game is closing in this data folder" "$log" ||
        fail "the new start did not wait for the closing game"
    kill -STOP "$game_pid"
    started="$(folder_state)"
    kill -CONT "$closing_pid"
    wait_for 600 sh -c "! kill -0 $closing_pid" || fail "the closing game still ran 60 s after it was let go"
    wait "$closing_pid"; status=$?
    closing_pid=""
    [ "$status" -eq 0 ] || fail "the closing game ended with status $status"
    [ "$(folder_state)" = "$started" ] ||
        fail "the closing game changed a file after the new start began to wait for it:
$(diff <(echo "$started") <(folder_state))"
    kill -CONT "$game_pid"
    wait_game_window
}

# 1. The first game plays a move and is closed; the second starts at once.
log="$out/first.log"
launch_game "$server"
walk_fresh_start_to_play
sleep 1   # the cross-fade into the play screen ends
move_and_settle
left="$(board_left)"
close_leaving_it_running
start_beside_the_closing_one "$out/second.log"
echo "1: the second start waited for the closing game, which wrote nothing after it"

resume_expecting "$left"
move_and_settle
left="$(board_left)"
close_leaving_it_running
start_beside_the_closing_one "$out/third.log"
resume_expecting "$left"
echo "1: the third start resumed the board the second game left; the second wrote nothing after it began"

# 2. A start while the third game plays on.
before="$(folder_state)"
(cd "$work/data" && exec env SDL_AUDIODRIVER=dummy "$kelzo") >"$out/refused.log" 2>"$out/refused.err" &
refused_pid=$!
wait_for 300 sh -c "! kill -0 $refused_pid" || fail "a start beside a running game still ran after 30 s"
wait "$refused_pid"; status=$?
[ "$status" -eq 1 ] || fail "a start beside a running game ended with status $status, not 1"
grep -q "another game plays in this data folder" "$out/refused.log" || fail "the start did not see the game playing"
for said in "$out/refused.log" "$out/refused.err"; do
    grep -q "another Kelzo game is running in this data folder" "$said" || fail "$said does not say why it ended"
done
grep -q "first frame" "$out/refused.log" && fail "a start beside a running game opened its window"
[ "$(folder_state)" = "$before" ] || fail "a start beside a running game touched a file"
kill -0 "$game_pid" 2>/dev/null || fail "the running game ended"
echo "2: a start beside a running game ended with status 1 and its reason, touching nothing"

# 3. The running game killed: the next start goes in at once.
kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null
log="$out/after_kill.log"
launch_game "$server"
grep -q "another game .* this data folder" "$log" && fail "the start after a kill -9 waited for the lock"
resume_expecting "$left"
echo "3: after a kill -9 of the game the next start went in at once and resumed"
close_game_within 30
[ "$status" -eq 0 ] || fail "exit status $status"
echo "PASS"
