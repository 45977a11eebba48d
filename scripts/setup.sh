#!/usr/bin/env bash
# Installs what the build, the program and the tests need on Debian 12, then configures and builds
# into ./build. Sourced by run.sh and test.sh; runs as root or through sudo.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${CLCR_BUILD_DIR:-$root/build}"

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-ipafont-gothic fonts-noto-cjk
    libbenchmark-dev xvfb
    locales desktop-file-utils appstream
    xvfb xauth dbus at-spi2-core xdotool
    dpkg-dev file
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The number tests run again under these locales.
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

cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build"
