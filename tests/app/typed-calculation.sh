#!/usr/bin/env bash
# A user on a real X display, with no window manager (none hands out the focus) or with one,
# starts the program and types a calculation with real keystrokes: the values, Tab from field to
# field, Return, then 結果をコピー (Ctrl+Shift+C) and Ctrl+Q. What another program pastes must be
# the result of what was typed.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/waits.sh"
program=$1
reader=$2
manager=${3:-none}
work=$(mktemp -d)
export XDG_CONFIG_HOME=$work
cleanup() {
    [ -n "${manager_pid:-}" ] && kill "$manager_pid" 2>/dev/null || true
    [ -n "${pid:-}" ] && kill -KILL "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
if [ "$manager" = openbox ]; then
    openbox --config-file /dev/null >/dev/null 2>&1 &
    manager_pid=$!
    sleep 1
fi

QT_QPA_PLATFORM=xcb "$program" &
pid=$!
find_window "クリアランス" >/dev/null || { echo "the main window did not appear"; exit 1; }
sleep 0.5
# The first page's first field has the focus; Tab goes on in reading order.
xdotool type --delay 30 "60"
xdotool key Tab
xdotool type --delay 30 "50"
xdotool key Tab
xdotool type --delay 30 "0.8"
xdotool key Return
sleep 0.5
xdotool key ctrl+shift+c
sleep 0.5
record=$("$reader" || true)
xdotool key ctrl+q
await_exit "$pid" 10 || { echo "Ctrl+Q did not end the program; the record was: $record"; exit 1; }
pid=""
echo "$record"
grep -qx "年齢 60 歳、体重 50 kg、血清Cr値 0.8 mg/dL、性別 男性" <<<"$record" ||
    { echo "the record is not that of the typed values"; exit 1; }
grep -qx "推定CLcr 69.4 mL/min" <<<"$record" || { echo "no result of the typed values"; exit 1; }
[ "$status" -eq 0 ] || { echo "Ctrl+Q ended the program with status $status"; exit 1; }
echo "typed, calculated with Return, copied and quit with real keys ($manager)"
