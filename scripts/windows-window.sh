#!/usr/bin/env bash
# windows-window.sh WINE PROGRAM WORK: on the X server that tests/support/with-xvfb.sh started
# with -fbdir WORK, under openbox, starts the Windows program's window under Wine, types a
# Cockcroft & Gault calculation into it with real keys (xdotool: age, Tab, weight, Tab,
# creatinine, Return), and saves the screen as WORK/window.png. Fails when no window comes up.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tests/support/waits.sh"
wine=$1 program=$2 work=$3
openbox >/dev/null 2>&1 &
manager=$!
"$wine" "$program" >"$work/window.log" 2>&1 &
pid=$!
cleanup() {
    kill "$pid" "$manager" 2>/dev/null || true
    "${wine%/*}/wineserver" -k 2>/dev/null || true
}
trap cleanup EXIT
window=$(find_window "クリアランス") || {
    echo "windows-window: the window did not come up under Wine" >&2
    cat "$work/window.log" >&2
    exit 1
}
sleep 2
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep 0.5
for value in 60 50 0.8; do
    xdotool type --delay 60 "$value"
    xdotool key Tab
done
xdotool key Return
sleep 1.5
xwdtopnm "$work/Xvfb_screen0" 2>/dev/null | pnmtopng >"$work/window.png"
echo "windows-window: the window came up under Wine; the screen is $work/window.png"
