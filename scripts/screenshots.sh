#!/usr/bin/env bash
# Builds the program and renders the README's screenshots of the four pages and of the windows
# into docs/screenshots, at normal density and, for the high-density example, at twice the scale.
set -euo pipefail
export CLCR_CMAKE_OPTIONS="${CLCR_CMAKE_OPTIONS:-} -DCLCR_SCREENSHOTS=ON"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
out="$root/docs/screenshots"
export QT_QPA_PLATFORM=offscreen
# The calculator must not read or write the user's own preference file here.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
"$build/tools/clcr-screenshots" "$out"
QT_SCALE_FACTOR=2 "$build/tools/clcr-screenshots" "$out" "@2x"
