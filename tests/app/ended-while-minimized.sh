#!/usr/bin/env bash
# A user on a real X display presses Minimize; the desktop then ends the program with SIGTERM.
# The main window's position must still have been saved, though only the mini window was shown.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work

run() {
    QT_QPA_PLATFORM=xcb "$program" &
    local pid=$!
    local window=""
    for _ in $(seq 50); do
        window=$(xdotool search --sync --onlyvisible --name "クリアランス" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "the main window did not appear"; kill "$pid"; return 1; }
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # Minimize is the last button of the row along the window's foot.
    xdotool mousemove --window "$window" $((WIDTH - 30)) $((HEIGHT - 15)) click 1
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "クリアランス" >/dev/null 2>&1 || break
        sleep 0.1
    done
    if xdotool search --onlyvisible --name "クリアランス" >/dev/null 2>&1; then
        echo "the main window is still shown after Minimize"; kill "$pid"; return 1
    fi
    xdotool search --onlyvisible --name "^CLcr$" >/dev/null 2>&1 ||
        { echo "the mini window is not shown"; kill "$pid"; return 1; }
    kill -TERM "$pid"
    wait "$pid"
}

run
expected=$(printf '\x40\x59\x00\x00\x00\x00\x00\x00\x40\x59\x00\x00\x00\x00\x00\x00' | od -An -tx1)
saved=$(od -An -tx1 "$work/Varnel15初期設定")
if [ "$saved" != "$expected" ]; then
    echo "saved position:$saved"
    echo "expected:      $expected"
    exit 1
fi
echo "position saved while the mini window stood in for the main window"
