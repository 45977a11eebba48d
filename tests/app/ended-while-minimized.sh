#!/usr/bin/env bash
# A user on a real X display presses Minimize; the desktop then ends the program with SIGTERM.
# The main window's position must still have been saved, though only the mini window was shown.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/waits.sh"
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work

run() {
    QT_QPA_PLATFORM=xcb "$program" &
    local pid=$!
    local window
    window=$(find_window "クリアランス") || { echo "the main window did not appear"; kill "$pid"; return 1; }
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # Minimize is the last button of the row along the window's foot.
    xdotool mousemove --window "$window" $((WIDTH - 30)) $((HEIGHT - 15)) click 1
    window_gone "クリアランス" 10 ||
        { echo "the main window is still shown after Minimize"; kill "$pid"; return 1; }
    find_window "^CLcr$" 10 >/dev/null || { echo "the mini window is not shown"; kill "$pid"; return 1; }
    kill -TERM "$pid"
    await_exit "$pid" || { echo "the program did not end on SIGTERM"; return 1; }
    [ "$status" = 0 ] || { echo "the program ended with status $status"; return 1; }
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
