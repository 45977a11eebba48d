#!/usr/bin/env bash
# windows-loaded-apart.sh PROGRAM: a command starts with Qt Core alone: the dynamic loader loads
# neither Qt Widgets nor Qt Gui nor the windows' module for it. Given no command, the program
# loads that module and opens its window; a copy of the program with no module where the program
# looks for it says so and fails, rather than starting without its windows.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

LD_DEBUG=files "$program" cockcroft-gault --sex male --age 70 --weight 60 --creatinine 1.0 \
    >"$work/output" 2>"$work/loaded"
grep -q '推定CLcr 58.3 mL/min' "$work/output" || fail "the command did not compute: $(cat "$work/output")"
grep -q 'libQt6Core' "$work/loaded" || fail "the loader's trace names no library at all"
for library in libQt6Widgets libQt6Gui clcr-desktop; do
    ! grep -q "$library" "$work/loaded" || fail "a command loaded $library"
done

# The window, on the offscreen platform, runs until it is ended.
status=0
XDG_CONFIG_HOME="$work" LD_DEBUG=files QT_QPA_PLATFORM=offscreen timeout 3 "$program" \
    2>"$work/window" || status=$?
[ "$status" -eq 124 ] || fail "the window ended by itself, status $status: $(grep -v '^ *[0-9]*:' "$work/window")"
grep -q 'clcr-desktop' "$work/window" || fail "the window was opened without the windows' module"

cp "$program" "$work/clcr"
status=0
XDG_CONFIG_HOME="$work" QT_QPA_PLATFORM=offscreen timeout 5 "$work/clcr" 2>"$work/errors" ||
    status=$?
[ "$status" -eq 1 ] || fail "without its module the program ended with status $status"
grep -q '^clcr: cannot load the windows: ' "$work/errors" ||
    fail "without its module the program said: $(cat "$work/errors")"
[ "$failed" -eq 0 ] && echo "windows loaded apart: a command loads Qt Core alone"
exit "$failed"
