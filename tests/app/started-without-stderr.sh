#!/usr/bin/env bash
# A user starts the program with standard error closed (clcr 2>&-) on a real X display. The
# connection to the display must not take descriptor 2, or Qt's first warning is written into it
# and the start hangs: the main window must appear, and SIGTERM end the program with status 0.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/waits.sh"
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work

QT_QPA_PLATFORM=xcb "$program" 2>&- &
pid=$!
if ! find_window "クリアランス" >/dev/null; then
    echo "the main window did not appear"
    kill -KILL "$pid"
    exit 1
fi
kill -TERM "$pid"
await_exit "$pid" || { echo "the program did not end on SIGTERM"; exit 1; }
if [ "$status" -ne 0 ]; then
    echo "the program ended with status $status"
    exit 1
fi
[ -s "$work/Varnel15初期設定" ] || { echo "the position was not saved"; exit 1; }
echo "the main window appeared with standard error closed, and the program ended with status 0"
