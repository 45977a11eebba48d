#!/usr/bin/env bash
# Runs a test program as a screen reader's desktop has it: a session bus with the accessibility
# bus on it, an X server, and Qt's bridge to the accessibility bus switched on.
set -euo pipefail
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "at-spi2-core is not installed"; exit 1; }
exec dbus-run-session -- bash -c '
    "$0" --launch-immediately &
    bus=$!
    trap "kill $bus 2>/dev/null" EXIT
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 xvfb-run -a "$@"
' "$launcher" "$@"
