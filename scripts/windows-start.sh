#!/usr/bin/env bash
# windows-start.sh ZIP WORK: unpacks the Windows package into a folder with a Japanese name and a
# blank in it, in a Wine prefix made fresh in WORK, as a user who has nothing else of the
# program's, and starts it from there: the command line in cmd.exe, then the window on an X
# server of its own, where a calculation is typed and the screen is saved as
# WORK/window.png. Fails when the command line gives no result or no window comes up.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
zip=$(realpath "$1")
work=$2
rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
# Wine takes the arguments' and the paths' characters from the locale.
export LC_ALL=C.UTF-8
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
"$wine" wineboot --init >/dev/null 2>&1
# The Japanese interface fonts of Windows, which Wine lacks, stand for the Japanese font of Debian.
source "$root/scripts/windows-wine.sh"
wine_japanese_fonts "$wine"

place="$WINEPREFIX/drive_c/users/Public/Desktop/臨床 ツール"
mkdir -p "$place"
unzip -q "$zip" -d "$place"
folder=$(ls -d "$place"/clcr-*-windows-x64)

# From its folder (Wine's working folder is the Unix one), in cmd.exe, which passes the arguments
# as Windows does: the Japanese sex too.
result=$(cd "$folder" && "$wine" cmd /c \
    "clcr.exe cockcroft-gault --sex 男性 --age 60 --weight 50 --creatinine 0.8 --json" </dev/null)
echo "windows-start: $result"
grep -q '"clcr_ml_min":"69.4"' <<<"$result" || {
    echo "windows-start: the command line in cmd.exe gave no result" >&2
    exit 1
}

# The prefix's processes end first: those started without a display would hold the window off it.
"${wine%/*}/wineserver" -w
bash "$root/tests/support/with-xvfb.sh" -screen 0 1280x1024x24 -fbdir "$work" -- \
    bash "$root/scripts/windows-window.sh" "$wine" "$folder/clcrw.exe" "$work"
