#!/usr/bin/env bash
# The real program killed (SIGKILL, as a power cut) while the new-level popup of Free Play waits for its answer:
# the solve that completed the level is on disk already, and the next start has it, shows the popup again
# over the resumed board, and its Next Level plays the next level.
#
#   level_popup_kill_test.sh <kelzo> <data folder> <setmode> <solving_throw> <close_window> <folder for the logs>
set -uo pipefail

kelzo="$1"; data="$2"; setmode="$3"; solver="$4"; closer="$5"; out="$6"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../e2e/xvfb_support.sh
. "$here/../e2e/xvfb_support.sh"
log="$out/first.log"
begin_desktop_run 400x560x24
cd "$work/data" || fail "no data copy"
"$setmode" . 2 >/dev/null || fail "setmode could not write settings.dat"

# The Free Play puzzles in the saved history ("gameState.dat0": the tips' counters, two words, the player's
# text, then the records of 20 bytes each), as "<level 1 records> <records of other levels>".
saved_free_play_records() {
    python3 - "$work/data/gameState.dat0" <<'PY'
import struct, sys
b = open(sys.argv[1], "rb").read()
at = 2 + 2 * 128 if struct.unpack_from("<H", b, 0)[0] == 0xCFC7 else 2 * 64
at += 8
at += 4 + struct.unpack_from("<i", b, at)[0]
count = struct.unpack_from("<i", b, at)[0]
at += 4
first = other = 0
for _ in range(count):
    id_word, _ms, game_type = struct.unpack_from("<iiB", b, at)
    at += 20
    if game_type == 2:
        if (id_word & 0xFFFFFF) // 10000 == 1:
            first += 1
        else:
            other += 1
print(first, other)
PY
}

# Boards of level 1 played to their end until one ends the level with the popup (alert 2).
launch_game
walk_fresh_start_to_play
grep -q "puzzle .* of level 1" "$log" || fail "Free Play did not start at level 1"
sleep 1   # the cross-fade into the play screen ends
for ((board = 1; board <= 4; board++)); do
    dealt="$(log_count "puzzle .* of level")"
    play_board_to_end "$solver"
    for ((k = 0; k < 100; k++)); do
        grep -q "alert 2 taps:" "$log" && break
        [ "$(log_count "puzzle .* of level")" -gt "$dealt" ] && break
        pause 0.1
    done
    grep -q "alert 2 taps:" "$log" && break
    [ "$(log_count "puzzle .* of level")" -gt "$dealt" ] || fail "no next board and no popup after board $board"
    sleep 1.5   # the new furballs come in
done
grep -q "alert 2 taps:" "$log" || fail "level 1 did not end with the new-level popup"
solves="$(log_count "board solved")"
wait_alert_grown_in 2
kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=""
read -r saved other < <(saved_free_play_records)
echo "killed under the popup after $solves solves; saved: $saved level 1 puzzles, $other others"
[ "$saved" = "$solves" ] || fail "the saved history has $saved of the $solves puzzles solved at level 1"

# The next start: Resume, the popup again over the board, Next Level.
log="$out/after_kill.log"
launch_game
wait_for 200 grep -q "alert 9 taps:" "$log" || fail "the start after the kill did not offer to resume"
tap_to_screen alert 9 1 2
wait_for 200 grep -q "alert 2 taps:" "$log" || fail "the new-level popup did not come back"
tap_to_alert_answer 2 1
wait_more "puzzle .* of level 2" 0 || fail "Next Level did not deal a puzzle of level 2"
close_game
[ "$status" -eq 0 ] || fail "exit status $status after the close"
echo "PASS: the solve that completed the level outlived the kill, and the level after it opened"
