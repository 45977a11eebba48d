#!/usr/bin/env bash
# package-lists.sh SOURCE: the set-up's package lists (scripts/packages.sh) name each Debian package
# once, across both lists, and neither list is empty.
set -euo pipefail
source "$1/scripts/packages.sh"
[ ${#program_packages[@]} -gt 0 ] || { echo "FAIL: no program packages"; exit 1; }
[ ${#test_packages[@]} -gt 0 ] || { echo "FAIL: no test packages"; exit 1; }
twice=$(printf '%s\n' "${program_packages[@]}" "${test_packages[@]}" | sort | uniq -d)
if [ -n "$twice" ]; then
    echo "FAIL: named more than once: $(echo $twice)"
    exit 1
fi
echo "${#program_packages[@]} packages to build and run, ${#test_packages[@]} more for the tests," \
    "each named once"
