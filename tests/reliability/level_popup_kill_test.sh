#!/usr/bin/env bash
# The real program killed (SIGKILL, as a power cut) while the alert that ends a Free Play level waits for its
# answer: the new-level popup (alert 2) after a level before the last, the final alert (alert 14) after the last.
# The solve that completed the level is on disk already, and the next start has it, shows the same alert again
# over the resumed board, and its answer moves Free Play on past the level.
#
#   level_popup_kill_test.sh <kelzo> <data folder> <setmode> <freeplaystate> <solving_throw> <close_window>
#                            <folder for the logs> <level>
# Level 1 is played from a fresh start; a later level is reached with tools/freeplaystate, its last puzzle left.
set -uo pipefail

kelzo="$1"; data="$2"; setmode="$3"; freeplaystate="$4"; solver="$5"; closer="$6"; out="$7"; level="$8"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../e2e/xvfb_support.sh
. "$here/../e2e/xvfb_support.sh"
if [ "$level" -ge 30 ]; then alert=14; answer=0; else alert=2; answer=1; fi
log="$out/first.log"
begin_desktop_run 400x560x24
cd "$work/data" || fail "no data copy"
"$setmode" . 2 >/dev/null || fail "setmode could not write settings.dat"
if [ "$level" -gt 1 ]; then
    "$freeplaystate" . "$level" 1 >/dev/null || fail "freeplaystate could not reach the last puzzle of level $level"
fi

# What the saved state ("gameState.dat0": the tips' counters, two words, the player's text, the records of 20
# bytes each, a word, the level reached) holds of Free Play: "<records at the level> <records of other levels>
# <the level reached>"; "0 0 0" before anything is saved.
saved_free_play() {
    python3 - "$work/data/gameState.dat0" "$level" <<'PY'
import os, struct, sys
path, level = sys.argv[1], int(sys.argv[2])
if not os.path.exists(path):
    print(0, 0, 0)
    sys.exit()
b = open(path, "rb").read()
at = 2 + 2 * 128 if struct.unpack_from("<H", b, 0)[0] == 0xCFC7 else 2 * 64
at += 8
at += 4 + struct.unpack_from("<i", b, at)[0]
count = struct.unpack_from("<i", b, at)[0]
at += 4
here = other = 0
for _ in range(count):
    id_word, _ms, game_type = struct.unpack_from("<iiB", b, at)
    at += 20
    if game_type == 2:
        if (id_word & 0xFFFFFF) // 10000 == level:
            here += 1
        else:
            other += 1
print(here, other, struct.unpack_from("<h", b, at + 4)[0])
PY
}
read -r earlier _ _ < <(saved_free_play)

# Boards of the level played to their end until one ends the level with its alert.
launch_game
walk_fresh_start_to_play
grep -q "puzzle .* of level $level\$" "$log" || fail "Free Play did not start at level $level"
sleep 1   # the cross-fade into the play screen ends
for ((board = 1; board <= 4; board++)); do
    dealt="$(log_count "puzzle .* of level")"
    play_board_to_end "$solver"
    for ((k = 0; k < 100; k++)); do
        grep -q "alert $alert taps:" "$log" && break
        [ "$(log_count "puzzle .* of level")" -gt "$dealt" ] && break
        pause 0.1
    done
    grep -q "alert $alert taps:" "$log" && break
    [ "$(log_count "puzzle .* of level")" -gt "$dealt" ] || fail "no next board and no alert $alert after board $board"
    sleep 1.5   # the new furballs come in
done
grep -q "alert $alert taps:" "$log" || fail "level $level did not end with alert $alert"
solves="$(log_count "board solved")"
wait_alert_grown_in "$alert"
kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=""
read -r saved other reached < <(saved_free_play)
echo "killed under alert $alert after $solves solves; saved: $saved level $level puzzles, $other others"
[ "$saved" = $((earlier + solves)) ] ||
    fail "the saved history has $saved puzzles of level $level, not the $earlier before and the $solves solved"

# The next start: Resume, the alert again over the board, its answer.
log="$out/after_kill.log"
launch_game
wait_for 200 grep -q "alert 9 taps:" "$log" || fail "the start after the kill did not offer to resume"
tap_to_screen alert 9 1 2
wait_for 200 grep -q "alert $alert taps:" "$log" || fail "alert $alert did not come back"
tap_to_alert_answer "$alert" "$answer"
if [ "$alert" = 2 ]; then
    wait_more "puzzle .* of level 2" 0 || fail "Next Level did not deal a puzzle of level 2"
fi
close_game
[ "$status" -eq 0 ] || fail "exit status $status after the close"
read -r _ _ reached < <(saved_free_play)
[ "$reached" = $((level + 1)) ] || fail "the answer left Free Play at level $reached, not past level $level"
echo "PASS: the solve that completed level $level outlived the kill, and its answer moved Free Play on"
