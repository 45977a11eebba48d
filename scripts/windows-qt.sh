#!/usr/bin/env bash
# windows_qt: cross-builds the Qt modules the program uses for 64-bit Windows from Debian's own
# qt6-base source (of the version of the Qt installed here), into a cache folder outside the
# clone, and sets $windows_qt to its install folder. A build whose inputs (that version, the
# options below, the toolchain file, the compiler) are unchanged is reused. Sourced by
# scripts/windows.sh.

windows_cache="${CLCR_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/clcr-windows}"

# Shared libraries of the modules the program and its tests use (Core, Gui, Widgets, Test,
# PrintSupport), with the third-party libraries Qt bundles; nothing else.
windows_qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DFEATURE_printsupport=ON -DFEATURE_testlib=ON -DFEATURE_concurrent=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_vulkan=OFF -DFEATURE_zstd=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON
    # Debian's +dfsg tarball drops the Windows tablet headers.
    -DFEATURE_tabletevent=OFF
    # Without INPUT_opengl=no dynamic OpenGL stays on and the Windows platform plugin fails.
    -DFEATURE_opengl=OFF -DINPUT_opengl=no
    # A Debian patch turns it on when cross-compiling; nothing here uses it.
    -DFEATURE_androiddeployqt=OFF
)

# Adds a deb-src entry for the Debian mirror the machine already uses, when apt has none.
windows_qt_enable_sources() {
    apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base' && return 0
    local uri suite
    uri=$(apt-get indextargets --format '$(REPO_URI)' 'Identifier: Packages' 2>/dev/null |
        grep -m1 'debian/$' || true)
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    if [ -z "$uri" ]; then
        echo "windows: found no Debian mirror among apt's sources to fetch qt6-base's source from" >&2
        return 1
    fi
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' \
        "$uri" "$suite" /usr/share/keyrings/debian-archive-keyring.gpg |
        as_root tee /etc/apt/sources.list.d/clcr-deb-src.sources >/dev/null
    as_root apt-get update
}

# The install folder of the Qt build for the current inputs, in $windows_qt.
windows_qt_folder() {
    local root="$1" version key
    # The source of the very Qt installed on this machine, which the cross build runs its tools
    # from (QT_HOST_PATH) and must match.
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
    [ -n "$version" ] || return 1
    key=$(
        {
            echo "$version"
            printf '%s\n' "${windows_qt_options[@]}"
            cat "$root/cmake/mingw-w64-x86_64.cmake"
            x86_64-w64-mingw32-g++-posix --version 2>/dev/null | head -1
        } | sha256sum | cut -c1-16
    )
    windows_qt="$windows_cache/qt-$version-$key"
    windows_qt_version="$version"
}

# Status 0 when the Qt build for the current inputs is in the cache; says which.
windows_qt_cached() {
    if windows_qt_folder "$1" && [ -f "$windows_qt/.complete" ]; then
        echo "windows: the Qt build is cached in $windows_qt"
        return 0
    fi
    echo "windows: no cached Qt build for the current inputs in $windows_cache"
    return 1
}

windows_qt() {
    local root="$1" jobs="$2"
    windows_qt_folder "$root"
    if [ -f "$windows_qt/.complete" ]; then
        echo "windows: reusing the Qt build in $windows_qt"
        return 0
    fi
    windows_qt_enable_sources
    echo "windows: cross-building Qt $windows_qt_version into $windows_qt with $jobs jobs"
    local work="$windows_qt.work"
    rm -rf "$work" "$windows_qt"
    mkdir -p "$work"
    # The source with Debian's patches applied.
    (cd "$work" && apt-get source --download-only "qt6-base=$windows_qt_version" >/dev/null &&
        dpkg-source -x ./*.dsc source >/dev/null)
    cmake -S "$work/source" -B "$work/build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$windows_qt" "${windows_qt_options[@]}" >"$work/configure.log"
    # The build prints about 1,500 lines of dllimport warnings; its log stays in the work folder.
    if ! cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1; then
        tail -40 "$work/build.log" >&2
        echo "windows: the Qt build failed; its log is $work/build.log" >&2
        return 1
    fi
    cmake --install "$work/build" >/dev/null
    touch "$windows_qt/.complete"
    rm -rf "$work"
    # Builds for earlier inputs are of no more use.
    find "$windows_cache" -mindepth 1 -maxdepth 1 -name 'qt-*' ! -path "$windows_qt" \
        -exec rm -rf {} +
}
