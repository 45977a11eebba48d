#!/usr/bin/env bash
# window-title.sh PROGRAM: the main window's title as other programs on the X display read it when
# the program is started with no locale at all (LANG, LANGUAGE and LC_* unset), as on a minimal
# system: xdotool, itself in the POSIX locale, finds the window by a Japanese word of its title,
# and WM_NAME, the title older clients read, holds the same text as the UTF-8 _NET_WM_NAME.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/waits.sh"
program=$1
work=$(mktemp -d)
pid=""
cleanup() {
    [ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

for name in $(compgen -e); do
    case $name in LANG | LANGUAGE | LC_*) unset "$name" ;; esac
done

QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work" "$program" 2>"$work/errors" &
pid=$!
window=$(find_window "クリアランス") || {
    cat "$work/errors"
    echo "FAIL: xdotool in the POSIX locale finds no window named クリアランス"
    exit 1
}
# xprop prints a title in its locale's characters: UTF-8 here, so that the two compare.
title() {
    LC_ALL=C.UTF-8 xprop -id "$window" -notype "$1" | sed -n "s/^$1 = //p"
}
net_wm_name=$(title _NET_WM_NAME)
wm_name=$(title WM_NAME)
echo "_NET_WM_NAME: $net_wm_name"
echo "WM_NAME:      $wm_name"
[[ $net_wm_name == *クリアランス* ]] || { echo "FAIL: _NET_WM_NAME is not the window's title"; exit 1; }
[ "$wm_name" = "$net_wm_name" ] || { echo "FAIL: WM_NAME does not read as the title"; exit 1; }
kill -TERM "$pid"
await_exit "$pid" || { echo "FAIL: the program did not end on SIGTERM"; exit 1; }
pid=""
[ "$status" = 0 ] || { echo "FAIL: the program ended with status $status"; exit 1; }
echo "with no locale set, WM_NAME reads as the title that _NET_WM_NAME holds"
