#!/usr/bin/env bash
# A user on a real X display, with no window manager (none hands out the focus) or with one,
# starts the program and types a calculation with real keystrokes: the values, Tab from field to
# field, 結果をコピー (Ctrl+Shift+C) before the calculation, which must copy nothing, Return, then
# 結果をコピー again and Ctrl+Q. What another program pastes must be the result of what was typed. The calculation is the Cockcroft & Gault page's, or
# ("paediatric-egfr") the paediatric eGFR window's, opened with Ctrl+Shift+E, or
# ("measured-clearance") the measured clearance window's, opened with Ctrl+Shift+M.
#
#   typed-calculation.sh PROGRAM CLIPBOARD_READER [cockcroft-gault|paediatric-egfr|measured-clearance]
# run under tests/support/with-window-manager.sh, which brings the window manager or none.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/waits.sh"
program=$1
reader=$2
calculation=${3:-cockcroft-gault}
work=$(mktemp -d)
export XDG_CONFIG_HOME=$work
cleanup() {
    [ -n "${pid:-}" ] && kill -KILL "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

QT_QPA_PLATFORM=xcb "$program" &
pid=$!
find_window "クリアランス" >/dev/null || { echo "the main window did not appear"; exit 1; }
sleep 0.5
# Types each value into the field that has the focus, then Tab to the next in reading order.
type_fields() {
    for value in "$@"; do
        [ -n "$value" ] && xdotool type --delay 30 "$value"
        xdotool key Tab
    done
}
if [ "$calculation" = paediatric-egfr ]; then
    # The window opens with the focus in its first field: years, months, the sex (none is
    # chosen: Space chooses the first, 男児), height, creatinine, cystatin C, β2-microglobulin,
    # weight.
    xdotool key ctrl+shift+e
    sleep 1
    type_fields 10 "" " " 140 0.50 "" "" 33
    inputs="年齢 10 歳 0 か月、性別 男児、身長 140 cm、血清Cr値 (酵素法) 0.50 mg/dL、体重 33 kg"
    result="eGFRcreat (体表面積未補正) 67.9 mL/min"
elif [ "$calculation" = measured-clearance ]; then
    # Urine creatinine, volume, the hours (a day's, as the window starts), serum creatinine,
    # height, weight.
    xdotool key ctrl+shift+m
    sleep 1
    type_fields 85.3 1230 "" 0.92 158 52.5
    inputs="尿中Cr値 85.3 mg/dL、尿量 1230 mL、蓄尿時間 24 時間、血清Cr値 0.92 mg/dL、身長 158 cm、体重 52.5 kg"
    result="実測CCr 79.2 mL/min"
else
    # The first page's first field has the focus.
    type_fields 60 50 0.8
    inputs="年齢 60 歳、体重 50 kg、血清Cr値 0.8 mg/dL、性別 男性"
    result="推定CLcr 69.4 mL/min"
fi
# Nothing is calculated yet: there is nothing to copy, and the program takes no clipboard.
xdotool key ctrl+shift+c
sleep 0.5
if early=$("$reader" 2>/dev/null); then
    echo "結果をコピー before any calculation put this on the clipboard: $early"
    exit 1
fi
xdotool key Return
sleep 0.5
xdotool key ctrl+shift+c
sleep 0.5
record=$("$reader" || true)
xdotool key ctrl+q
await_exit "$pid" 10 || { echo "Ctrl+Q did not end the program; the record was: $record"; exit 1; }
pid=""
echo "$record"
grep -qx "$inputs" <<<"$record" || { echo "the record is not that of the typed values"; exit 1; }
grep -qx "$result" <<<"$record" || { echo "no result of the typed values"; exit 1; }
[ "$status" -eq 0 ] || { echo "Ctrl+Q ended the program with status $status"; exit 1; }
echo "typed, calculated with Return, copied and quit with real keys ($calculation)"
