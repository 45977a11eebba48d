#!/usr/bin/env bash
# Installs what the build, the program and the tests need on Debian 12, then configures and builds
# into ./build (or $CLCR_BUILD_DIR, with the CMake options in $CLCR_CMAKE_OPTIONS). Sourced by
# run.sh, test.sh and sanitize.sh; runs as root or through sudo.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${CLCR_BUILD_DIR:-$root/build}"

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    # Qt's CMake files look for it, and say so at every configure where it is missing.
    libxkbcommon-dev
    fonts-ipafont-gothic fonts-noto-cjk
    libbenchmark-dev xvfb
    locales desktop-file-utils appstream
    xvfb xauth dbus at-spi2-core xdotool
    openbox x11-utils libx11-dev
    dpkg-dev file
    # script, which gives the command-line tests a terminal.
    bsdutils
)

source "$root/scripts/install-missing.sh"
install_missing "${packages[@]}"

# The number tests and the program tests run again under these locales.
wanted_locales=(de_DE.UTF-8 fr_FR.UTF-8 ja_JP.UTF-8)
generate=0
for locale_name in "${wanted_locales[@]}"; do
    locale -a 2>/dev/null | grep -qi "^${locale_name%%.*}\.utf-\?8$" || generate=1
done
if [ "$generate" -eq 1 ]; then
    for locale_name in "${wanted_locales[@]}"; do
        as_root sed -i "s/^# *\(${locale_name} UTF-8\)/\1/" /etc/locale.gen
        grep -q "^${locale_name} UTF-8" /etc/locale.gen || echo "${locale_name} UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
    done
    as_root locale-gen
fi

read -ra cmake_options <<<"${CLCR_CMAKE_OPTIONS:-}"
cmake -S "$root" -B "$build" -G Ninja ${cmake_options[@]+"${cmake_options[@]}"}
cmake --build "$build"
