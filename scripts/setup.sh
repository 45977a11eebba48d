#!/usr/bin/env bash
# Installs what is missing on Debian 12, then configures and builds into ./build (or
# $CLCR_BUILD_DIR, with the CMake options in $CLCR_CMAKE_OPTIONS). Sourced by the scripts that
# build; runs as root or through sudo.
#
# With CLCR_SETUP=program (run.sh) it installs only what building and running the program needs
# and builds the program alone; otherwise (test.sh, sanitize.sh, bench.sh, screenshots.sh) it
# installs what the tests need as well, generates their locales and builds every target.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${CLCR_BUILD_DIR:-$root/build}"

source "$root/scripts/packages.sh"
source "$root/scripts/install-missing.sh"
read -ra cmake_options <<<"${CLCR_CMAKE_OPTIONS:-}"

if [ "${CLCR_SETUP:-}" = program ]; then
    install_missing "${program_packages[@]}"
    # A new build folder is made without the tests, whose CMake files look for what only the
    # tests need; one that test.sh made keeps its settings, and only its program is rebuilt.
    [ -f "$build/CMakeCache.txt" ] ||
        cmake_options=(-DBUILD_TESTING=OFF ${cmake_options[@]+"${cmake_options[@]}"})
    cmake -S "$root" -B "$build" -G Ninja ${cmake_options[@]+"${cmake_options[@]}"}
    cmake --build "$build" --target clcr
else
    install_missing "${program_packages[@]}" "${test_packages[@]}"

    # The number tests and the program tests run again under these locales.
    wanted_locales=(de_DE.UTF-8 fr_FR.UTF-8 ja_JP.UTF-8)
    generate=0
    for locale_name in "${wanted_locales[@]}"; do
        locale -a 2>/dev/null | grep -qi "^${locale_name%%.*}\.utf-\?8$" || generate=1
    done
    if [ "$generate" -eq 1 ]; then
        for locale_name in "${wanted_locales[@]}"; do
            as_root sed -i "s/^# *\(${locale_name} UTF-8\)/\1/" /etc/locale.gen
            grep -q "^${locale_name} UTF-8" /etc/locale.gen ||
                echo "${locale_name} UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
        done
        as_root locale-gen
    fi

    cmake -S "$root" -B "$build" -G Ninja -DBUILD_TESTING=ON \
        ${cmake_options[@]+"${cmake_options[@]}"}
    cmake --build "$build"
fi
