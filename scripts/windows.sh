#!/usr/bin/env bash
# The program for 64-bit Windows, cross-built on Debian 12 and tested under Wine: installs what is
# missing, cross-builds the Qt modules the program uses from Debian's qt6-base source (kept in
# ~/.cache/clcr-windows, or $CLCR_WINDOWS_CACHE, and reused while its inputs are unchanged),
# builds the program for the build machine and for Windows into ./build-windows (or
# $CLCR_WINDOWS_BUILD_DIR), runs the test suite under wine64, and makes
# build-windows/clcr-VERSION-windows-x64.zip, which it then unpacks into a fresh Wine prefix and
# starts. Runs as root or through sudo.
#
# windows.sh --cached-qt only says whether the Qt build for the current inputs is in the cache
# (status 0 when it is), and changes nothing.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${CLCR_WINDOWS_BUILD_DIR:-$root/build-windows}"
source "$root/scripts/packages.sh"
source "$root/scripts/install-missing.sh"
source "$root/scripts/windows-qt.sh"

if [ "${1:-}" = --cached-qt ]; then
    windows_qt_cached "$root"
    exit
fi

# The Qt build takes up to eight processors; the rest of the steps as many as the machine has.
jobs=$(nproc)
qt_jobs=$((jobs < 8 ? jobs : 8))
install_missing "${program_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}"
windows_qt "$root" "$qt_jobs"
# Qt's Japanese texts, which the program loads from Qt's translations folder: Debian's file for
# this very Qt, as the package has it.
mkdir -p "$windows_qt/translations"
cp /usr/share/qt6/translations/qtbase_ja.qm "$windows_qt/translations/"

# The program for this machine: the picture tool the Windows build runs, and the program whose
# batch output the Windows build's must match byte for byte; in $CLCR_HOST_BUILD_DIR where a
# build of this machine is at hand already (CI passes the one scripts/test.sh made).
host="${CLCR_HOST_BUILD_DIR:-$build/host}"
[ -f "$host/CMakeCache.txt" ] ||
    cmake -S "$root" -B "$host" -G Ninja -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$host" --target clcr clcr-rawpicture

# The tests run under Wine through tests/support/wine.sh, in a Wine prefix of the build's own. The
# compiler cache lives with the Qt build, so that a build of code that barely changed is quick.
export CCACHE_DIR="$windows_cache/ccache"
emulator="$root/tests/support/wine.sh;$windows_qt;$build/windows/tests/wine-prefix"
cmake -S "$root" -B "$build/windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_FIND_ROOT_PATH="$windows_qt" -DCMAKE_PREFIX_PATH="$windows_qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCLCR_HOST_RAWPICTURE="$host/resources/clcr-rawpicture" \
    -DCLCR_HOST_PROGRAM="$host/src/app/clcr" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator" -DBUILD_TESTING=ON \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build/windows"

# What cannot apply to Windows is listed as not run, each test with its reason.
(cd "$build/windows" && ctest --output-on-failure -j"$((jobs + 2))")
echo "windows: not run under Wine, and why:"
(cd "$build/windows" && ctest -L skipped --show-only=json-v1 | grep -o '"[^"]* skipped: [^"]*"' |
    tr -d '"' | sed 's/^/    /')

version=$(sed -n 's/^project(clcr VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
zip="$build/clcr-$version-windows-x64.zip"
bash "$root/scripts/windows-zip.sh" "$build/windows" "$windows_qt" "$zip"
bash "$root/scripts/windows-start.sh" "$zip" "$build/start"
