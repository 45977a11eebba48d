#!/usr/bin/env bash
# check-package.sh <cpack> <build folder> <version> <scratch folder> <source folder> [<python>]
# Builds the Debian packages from the build folder (with the Python module's, python3-clcr, when
# the Python it is built for is given), checks their control fields and contents,
# unpacks it into a scratch root, validates the desktop integration and the documentation there
# and runs the unpacked program, which must give the package's version and, started outside a
# desktop session, print nothing. On a CI machine, as root, it also installs the package, runs /usr/bin/clcr and removes
# the package again.
set -euo pipefail

cpack=$1
build=$2
version=$3
scratch=$4
source=$5
python=${6:-}
app_id=io.github.clcr.Calculator
preference_name=Varnel15初期設定
# 100.0 as a big-endian double, twice.
window_at_100_100=40590000000000004059000000000000

for tool in dpkg dpkg-deb desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || {
        echo "SKIP: $tool is not installed (Debian: dpkg, desktop-file-utils, appstream)"
        exit 77
    }
done

failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

rm -rf "$scratch"
mkdir -p "$scratch"
(cd "$build" && "$cpack" -G DEB -B "$scratch/out") >"$scratch/cpack.log" 2>&1 || {
    cat "$scratch/cpack.log"
    echo "FAIL: cpack -G DEB"
    exit 1
}
arch=$(dpkg --print-architecture)
deb="$scratch/out/clcr_${version}_$arch.deb"
[ -s "$deb" ] || {
    ls -l "$scratch/out"
    echo "FAIL: no package $(basename "$deb")"
    exit 1
}

# Control fields.
field() { dpkg-deb --field "$deb" "$1"; }
expect_field() {
    local value
    value=$(field "$1")
    [ "$value" = "$2" ] || fail "$1 is \"$value\", not \"$2\""
}
dpkg-deb --info "$deb"
expect_field Package clcr
expect_field Version "$version"
expect_field Architecture "$arch"
expect_field Maintainer "CLcr project"
expect_field Section science
[ "$(field Description | wc -l)" -gt 1 ] || fail "the description has no extended text"
description=$(field Description | tr '\n' ' ')
for named in Cockcroft Jelliffe Sanaka paediatric "adult eGFR" "paediatric eGFR" /usr/share/doc/clcr
do
    grep -q "$named" <<<"$description" || fail "the description does not name $named"
done

# Every alternative of the Depends field, one a line, without versions.
depends=$(field Depends | sed 's/[,|]/\n/g' | sed 's/(.*)//; s/^ *//; s/ *$//')
depends_on() { grep -qx -- "$1" <<<"$depends"; }
for package in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6; do
    depends_on "$package" || fail "no dependency on $package"
done
twice=$(sort <<<"$depends" | uniq -d)
[ -z "$twice" ] || fail "Depends names these more than once: $(echo $twice)"
field Depends | grep -q 'fonts-ipafont-gothic | fonts-noto-cjk' ||
    fail "no dependency on a Japanese font (fonts-ipafont-gothic | fonts-noto-cjk)"
# The desktop's platform plugin must come with a package the program depends on.
xcb_plugin=$(dpkg -S 'qt6/plugins/platforms/libqxcb.so' 2>/dev/null | cut -d: -f1 | head -n1 || true)
if [ -n "$xcb_plugin" ]; then
    depends_on "$xcb_plugin" || fail "the xcb platform plugin comes with $xcb_plugin, not a dependency"
fi

# Contents: the program, the desktop entry, the metadata, the icon at every size and the
# documentation, all owned by root and nothing outside /usr.
dpkg-deb --contents "$deb" >"$scratch/contents"
cat "$scratch/contents"
icons=./usr/share/icons/hicolor
expected=(
    ./usr/bin/clcr
    "./usr/share/applications/$app_id.desktop"
    "./usr/share/metainfo/$app_id.metainfo.xml"
    "$icons/scalable/apps/$app_id.svg"
    ./usr/share/doc/clcr/copyright
    ./usr/share/doc/clcr/README.md
    ./usr/share/doc/clcr/docs/guide-ja.md
)
for size in 16 24 32 48 64 128 256; do
    expected+=("$icons/${size}x$size/apps/$app_id.png")
done
for path in "${expected[@]}"; do
    grep -q " $path\$" "$scratch/contents" || fail "the package has no $path"
done
grep -q '^-rwxr-xr-x .* \./usr/bin/clcr$' "$scratch/contents" || fail "usr/bin/clcr is not executable"
# The windows' module, which the program loads from beside it when it is given no command.
grep -qE ' \./usr/lib/([^/]+/)?clcr/clcr-desktop\.so$' "$scratch/contents" ||
    fail "the package has no windows' module clcr-desktop.so"
awk '$2 != "root/root"' "$scratch/contents" | grep . && fail "files not owned by root"
awk '$NF !~ /^\.\/usr\//' "$scratch/contents" | grep . && fail "files outside /usr"

# Unpacked into a scratch root, as dpkg would install it.
root="$scratch/root"
dpkg -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli validate"
release=$(grep -o '<release version="[^"]*"' "$root/usr/share/metainfo/$app_id.metainfo.xml" |
    head -n 1 | cut -d'"' -f2)
[ "$release" = "$version" ] || fail "the metadata's latest release is $release, not $version"

# The documentation as the repository has it; the copyright file in Debian's machine-readable form.
docs="$root/usr/share/doc/clcr"
for file in README.md docs/guide-ja.md; do
    cmp -s "$source/$file" "$docs/$file" || fail "/usr/share/doc/clcr/$file is not the source's"
done
format=https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
[ "$(head -n 1 "$docs/copyright")" = "Format: $format" ] ||
    fail "the copyright file is not in the machine-readable format"
grep -q '^License: ' "$docs/copyright" || fail "the copyright file names no licence"

# The version the program gives is the package's.
program_version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/clcr" --version)
[ "$program_version" = "CLcr $version" ] ||
    fail "clcr --version gives \"$program_version\", the package is $version"

# Starts the program on a private preferences folder, outside a desktop session (no runtime
# folder), lets it open its window for a second, ends it as the desktop does and checks that it
# ended cleanly, printed nothing and saved the window position: the first run places the window
# at (100, 100), stored as two big-endian doubles.
run_program() {
    local program=$1 config=$2 status=0
    rm -rf "$config"
    mkdir -p "$config"
    # Where Qt makes the runtime folder it takes instead of the session's.
    mkdir -p "$config.tmp"
    env -u XDG_RUNTIME_DIR TMPDIR="$config.tmp" QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$config" \
        "$program" >"$config.stdout" 2>"$config.stderr" &
    local pid=$!
    sleep 1
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" || status=$?
        cat "$config.stderr"
        fail "$program ended by itself within a second, status $status"
        return
    fi
    kill -TERM "$pid"
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || {
        cat "$config.stderr"
        fail "$program ended with status $status after SIGTERM"
    }
    if [ -s "$config.stdout" ] || [ -s "$config.stderr" ]; then
        cat "$config.stdout" "$config.stderr"
        fail "$program printed what no one asked for"
    fi
    local saved="$config/$preference_name"
    if [ ! -f "$saved" ]; then
        fail "$program saved no preference file $preference_name"
    elif [ "$(stat -c %s "$saved")" -ne 16 ]; then
        fail "$program saved $(stat -c %s "$saved") bytes, not 16"
    elif [ "$(od -An -tx1 -v "$saved" | tr -d ' \n')" != "$window_at_100_100" ]; then
        fail "$program saved the bytes $(od -An -tx1 -v "$saved"), not the position (100, 100)"
    fi
}
run_program "$root/usr/bin/clcr" "$scratch/config-unpacked"

# The Python module's package: its fields, the package in the interpreter's path under /usr, and
# the module unpacked computing there.
python_deb="$scratch/out/python3-clcr_${version}_$arch.deb"
if [ -n "$python" ]; then
    if [ ! -s "$python_deb" ]; then
        fail "no package $(basename "$python_deb")"
    else
        dpkg-deb --info "$python_deb"
        python_field() { dpkg-deb --field "$python_deb" "$1"; }
        [ "$(python_field Package)" = python3-clcr ] || fail "the Python package is not python3-clcr"
        [ "$(python_field Version)" = "$version" ] || fail "python3-clcr is not $version"
        [ "$(python_field Section)" = python ] || fail "python3-clcr is not in the section python"
        python_depends=$(python_field Depends | sed 's/[,|]/\n/g' | sed 's/(.*)//; s/^ *//; s/ *$//')
        for package in python3 python3-numpy python3-pandas libqt6core6; do
            grep -qx -- "$package" <<<"$python_depends" || fail "python3-clcr does not depend on $package"
        done
        packages=$("$python" -c 'import sys; print(f"usr/lib/python{sys.version_info[0]}.{sys.version_info[1]}/dist-packages")')
        dpkg-deb --contents "$python_deb" >"$scratch/python-contents"
        cat "$scratch/python-contents"
        grep -q " \./$packages/clcr/__init__\.py\$" "$scratch/python-contents" ||
            fail "python3-clcr has no /$packages/clcr/__init__.py"
        grep -q " \./$packages/clcr/_clcr\..*\.so\$" "$scratch/python-contents" ||
            fail "python3-clcr has no native module in /$packages/clcr"
        awk '$NF !~ /^\.\/usr\//' "$scratch/python-contents" | grep . && fail "python3-clcr has files outside /usr"
        python_root="$scratch/python-root"
        dpkg -x "$python_deb" "$python_root"
        computed=$(cd / && PYTHONPATH="$python_root/$packages" "$python" -c \
            'import clcr; print(clcr.__version__, clcr.cockcroft_gault(60, 50, 0.8, "M")["clcr_ml_min"][0])')
        [ "$computed" = "$version 69.4" ] || fail "the unpacked Python module gives \"$computed\""
    fi
fi

# The machine's own package manager, only on a CI machine: it changes the system.
if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ]; then
    python_debs=()
    [ -n "$python" ] && [ -s "$python_deb" ] && python_debs=("$python_deb")
    if dpkg-query -W -f='${Status}' clcr 2>/dev/null | grep -q 'install ok installed'; then
        fail "clcr is already installed on this machine; not replacing it"
    elif dpkg-query -W -f='${Status}' python3-clcr 2>/dev/null | grep -q 'install ok installed'; then
        fail "python3-clcr is already installed on this machine; not replacing it"
    else
        trap 'apt-get remove -y clcr python3-clcr >/dev/null 2>&1 || true' EXIT
        export DEBIAN_FRONTEND=noninteractive
        if apt-get install -y -q "$deb" ${python_debs[@]+"${python_debs[@]}"}; then
            [ "$(dpkg-query -W -f='${Version}' clcr)" = "$version" ] || fail "installed clcr is not $version"
            run_program /usr/bin/clcr "$scratch/config-installed"
            if [ ${#python_debs[@]} -gt 0 ]; then
                computed=$(cd / && env -u PYTHONPATH "$python" -c \
                    'import clcr; print(clcr.__file__.startswith("/usr/lib/"), clcr.sanaka(60, 4, 1, "M")["message"][0] == "")')
                [ "$computed" = "True True" ] || fail "the installed Python module gives \"$computed\""
            fi
            apt-get remove -y -q clcr ${python_debs[@]+python3-clcr} || fail "apt-get remove clcr"
            [ ! -e /usr/bin/clcr ] || fail "/usr/bin/clcr is left after the removal"
            [ ! -e "/usr/share/applications/$app_id.desktop" ] || fail "the desktop entry is left after the removal"
        else
            fail "apt-get install $deb"
        fi
        trap - EXIT
    fi
fi

exit "$failed"
