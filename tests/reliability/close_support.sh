# Sourced by the reliability scripts that close the real program while it may wait on a server (after
# tests/e2e/xvfb_support.sh, whose $closer, $window and $game_pid it uses).
#
# The shut-down may wait out the time-outs of its last requests (3 s), and a busy machine slows the rest, so the
# ceilings here stay far above what the end normally takes (a figure of bench/startup).

# Waits up to $1 seconds for the game to end after $2 (what happened, for the failure message); sets status (its
# exit status).
wait_game_end_within() {
    wait_for "$(($1 * 10))" sh -c "! kill -0 $game_pid" || fail "still running $1 s after $2"
    wait_game_end "$2"
}

# Closes the game's window as a window manager would and waits up to $1 seconds for the game to end; sets status
# and took (the milliseconds from the close to the end).
close_game_within() {
    local start
    start=$(date +%s%N)
    "$closer" "$window" || fail "cannot close the window"
    wait_game_end_within "$1" "the window was closed"
    took=$((($(date +%s%N) - start) / 1000000))
}
