#!/usr/bin/env bash
# windows-window.sh WINE PROGRAM WORK: on the X server that tests/support/with-xvfb.sh started
# with -fbdir WORK, under openbox, runs the Windows program's window under Wine as a user would:
# types a Cockcroft & Gault calculation with real keys (xdotool: age, Tab, weight, Tab,
# creatinine, Return), copies the record with 結果をコピー (Ctrl+Shift+C) and reads it from the
# clipboard, saves the screen as WORK/window.png, moves the window and quits with Ctrl+Q; starts it
# again, where it must come back at the place it was left; then starts it at 125 % and 150 %
# (Windows' LogPixels 120 and 144), where it must be drawn that much larger, saving
# WORK/window-120.png and WORK/window-144.png. Fails at the first step that does not hold.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tests/support/waits.sh"
wine=$1 program=$2 work=$3
wineserver="${wine%/*}/wineserver"
openbox >/dev/null 2>&1 &
manager=$!
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    kill "$manager" 2>/dev/null || true
    "$wineserver" -k 2>/dev/null || true
}
trap cleanup EXIT
fail() {
    echo "windows-window: $*" >&2
    cat "$work/window.log" >&2
    exit 1
}

screenshot() {
    xwdtopnm "$work/Xvfb_screen0" 2>/dev/null | pnmtopng >"$1"
}

# Starts the window and sets window to its id, once it is shown and has the focus.
start_window() {
    "$wine" "$program" >>"$work/window.log" 2>&1 &
    pid=$!
    window=$(find_window "クリアランス") || fail "the window did not come up under Wine"
    sleep 2
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    sleep 0.5
}

quit_window() {
    xdotool key ctrl+q
    await_exit "$pid" 20 || fail "Ctrl+Q did not end the program"
    pid=""
    # Until every process of the prefix has ended: the next start reads what this one saved.
    "$wineserver" -w
}

# The window's place and size on the screen: X Y WIDTH HEIGHT.
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$X $Y $WIDTH $HEIGHT"
}

set_dpi() {
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        >/dev/null 2>&1
    "$wineserver" -w
}

set_dpi 96
start_window
for value in 60 50 0.8; do
    xdotool type --delay 60 "$value"
    xdotool key Tab
done
xdotool key Return
sleep 1
xdotool key ctrl+shift+c
sleep 1
record=$(xclip -o -selection clipboard 2>/dev/null || true)
grep -q "推定CLcr 69.4 mL/min" <<<"$record" || fail "the clipboard has no record of 69.4 mL/min: $record"
grep -q "年齢 60 歳、体重 50 kg、血清Cr値 0.8 mg/dL、性別 男性" <<<"$record" ||
    fail "the record is not that of the typed values: $record"
screenshot "$work/window.png"
read -r _ _ width height < <(geometry)
xdotool windowmove "$window" 340 210
sleep 1
read -r left top _ _ < <(geometry)
quit_window

start_window
read -r again_left again_top _ _ < <(geometry)
[ "$again_left $again_top" = "$left $top" ] ||
    fail "left at $left,$top, the window came back at $again_left,$again_top"
quit_window

for dpi in 120 144; do
    set_dpi "$dpi"
    start_window
    read -r _ _ scaled_width scaled_height < <(geometry)
    screenshot "$work/window-$dpi.png"
    quit_window
    # Drawn at dpi/96 of its size, to a few pixels (the frame and rounding).
    for side in "$width $scaled_width" "$height $scaled_height"; do
        read -r plain scaled <<<"$side"
        expected=$((plain * dpi / 96))
        [ $((scaled - expected)) -le 8 ] && [ $((expected - scaled)) -le 8 ] ||
            fail "at $dpi dpi the window is ${scaled_width}×$scaled_height, not $((width * dpi / 96))×$((height * dpi / 96))"
    done
done
set_dpi 96

echo "windows-window: typed, calculated, copied, placed again after a restart, drawn at 125 % and" \
    "150 %; the screens are $work/window.png, window-120.png and window-144.png"
