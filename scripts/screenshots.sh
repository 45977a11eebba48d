#!/usr/bin/env bash
# Builds the program and renders the README's screenshots of the four pages and of the windows
# into docs/screenshots, at normal density and, for the high-density example, at twice the scale.
set -euo pipefail
export CLCR_CMAKE_OPTIONS="${CLCR_CMAKE_OPTIONS:-} -DCLCR_SCREENSHOTS=ON"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
out="$root/docs/screenshots"
# The calculator must not read or write the user's own preference file here.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
# A screen wide enough for the widest window (the eGFR course's), also at twice the scale: the
# offscreen platform's own is 800 × 600, where that window would scroll.
screens="$XDG_CONFIG_HOME/screens.json"
echo '{"screens": [{"name": "shots", "x": 0, "y": 0, "width": 3200, "height": 2400,' \
    '"logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}' >"$screens"
export QT_QPA_PLATFORM="offscreen:configfile=$screens"
"$build/tools/clcr-screenshots" "$out"
QT_SCALE_FACTOR=2 "$build/tools/clcr-screenshots" "$out" "@2x"
