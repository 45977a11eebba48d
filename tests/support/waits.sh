# The waits of the test scripts that drive the program on an X display, sourced by them. Each gives
# up after a bound, so that a test fails with its own message instead of hanging until CTest's
# timeout. Bounds are generous: the machine may be busy with other tests.

# find_window PATTERN [SECONDS]: prints the id of the first visible window whose title matches,
# waiting up to SECONDS (60) for it; returns 1 if none appeared.
find_window() {
    local found
    for _ in $(seq $((${2:-60} * 10))); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

# window_gone PATTERN [SECONDS]: waits up to SECONDS (60) until no visible window's title matches;
# returns 1 if one still does.
window_gone() {
    for _ in $(seq $((${2:-60} * 10))); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# await_exit PID [SECONDS]: waits up to SECONDS (60) for the child process to end and sets status
# to its exit status; a child still running then is killed, and the result is 1.
await_exit() {
    for _ in $(seq $((${2:-60} * 10))); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$1" 2>/dev/null; then
        kill -KILL "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
        status=killed
        return 1
    fi
    status=0
    wait "$1" || status=$?
}
