#!/usr/bin/env bash
# wine.sh QT PREFIX PROGRAM [ARG...]: runs a Windows program of the cross build under wine64, as
# CTest's emulator (scripts/windows.sh sets it): in the suite's own Wine prefix PREFIX, made at
# the first run with the Japanese interface fonts set up, with the DLLs of the Qt build QT and of
# the compiler on its path. Wine passes a variable WINEQT_X on as QT_X and drops QT_X itself, so
# each QT_ variable is passed on so; Qt Test logs on the standard streams, as it does elsewhere,
# rather than to the debugger; the offscreen platform's fonts, which on Windows come from its
# font folder alone, are Debian's Japanese ones.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
qt=$1 prefix=$2
shift 2
wine=/usr/lib/wine/wine64
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine reads the arguments and the paths in the locale's encoding.
export LC_ALL=C.UTF-8

windows_path() {
    local path=${1//\//\\}
    echo "Z:$path"
}

fonts="$prefix.fonts"
(
    flock 9
    if [ ! -f "$prefix/.ready" ]; then
        rm -rf "$prefix" "$fonts"
        "$wine" wineboot --init >/dev/null 2>&1
        source "$root/scripts/windows-wine.sh"
        wine_japanese_fonts "$wine"
        mkdir -p "$fonts"
        find /usr/share/fonts/opentype/ipafont-gothic /usr/share/fonts/opentype/noto \
            -name '*.tt[fc]' -o -name '*.otf' 2>/dev/null | xargs -r ln -sf -t "$fonts"
        touch "$prefix/.ready"
    fi
) 9>"$prefix.lock"

compiler=x86_64-w64-mingw32-g++-posix
WINEPATH="$(windows_path "$qt/bin");$(windows_path "$(dirname "$($compiler -print-file-name=libstdc++-6.dll)")")"
WINEPATH+=";$(windows_path "$(dirname "$($compiler -print-file-name=libwinpthread-1.dll)")")"
export WINEPATH
export QT_FORCE_STDERR_LOGGING=1 QT_QPA_FONTDIR="$(windows_path "$fonts")"
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_')
exec "$wine" "$@"
