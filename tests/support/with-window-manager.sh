#!/usr/bin/env bash
# Runs a command on the X display given, with a window manager (openbox) or with none ("none").
set -euo pipefail
manager=$1
shift
if [ "$manager" = openbox ]; then
    # A configuration of its own, empty but sound: an unreadable one opens an error dialog that
    # would stand among the windows under test.
    config=$(mktemp)
    echo '<openbox_config xmlns="http://openbox.org/3.4/rc"/>' >"$config"
    openbox --config-file "$config" >/dev/null 2>&1 &
    manager_pid=$!
    trap 'kill "$manager_pid" 2>/dev/null || true; rm -f "$config"' EXIT
    # Until it manages the screen: it sets the root window's supporting-WM property.
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
fi
"$@"
