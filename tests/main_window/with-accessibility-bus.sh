#!/usr/bin/env bash
# with-accessibility-bus.sh WITH_XVFB PROGRAM [ARG...]: runs a test program as a screen reader's
# desktop has it: a session bus with the accessibility bus on it, an X server (started by
# WITH_XVFB, the suite's with-xvfb.sh), and Qt's bridge to the accessibility bus switched on.
set -euo pipefail
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "at-spi2-core is not installed"; exit 1; }
exec dbus-run-session -- bash -c '
    "$0" --launch-immediately &
    bus=$!
    trap "kill $bus 2>/dev/null" EXIT
    with_xvfb=$1
    shift
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$with_xvfb" -- "$@"
' "$launcher" "$@"
