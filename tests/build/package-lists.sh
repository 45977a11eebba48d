#!/usr/bin/env bash
# package-lists.sh SOURCE: the set-up's package lists (scripts/packages.sh) name each Debian package
# once, across the lists, and no list is empty.
set -euo pipefail
source "$1/scripts/packages.sh"
[ ${#program_packages[@]} -gt 0 ] || { echo "FAIL: no program packages"; exit 1; }
[ ${#test_packages[@]} -gt 0 ] || { echo "FAIL: no test packages"; exit 1; }
[ ${#windows_packages[@]} -gt 0 ] || { echo "FAIL: no Windows packages"; exit 1; }
twice=$(printf '%s\n' "${program_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}" |
    sort | uniq -d)
if [ -n "$twice" ]; then
    echo "FAIL: named more than once: $(echo $twice)"
    exit 1
fi
echo "${#program_packages[@]} packages to build and run, ${#test_packages[@]} more for the tests," \
    "${#windows_packages[@]} more for Windows, each named once"
