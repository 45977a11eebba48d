#!/usr/bin/env bash
# windows-zip.sh BUILD QT ZIP: the Windows program of the cross build in BUILD as ZIP, a folder
# that runs where it is unpacked: clcr.exe and clcrw.exe, the DLLs they import (Qt's, the
# compiler's runtime and the program's own, found by their import tables), Qt's Windows platform
# and style plugins, all stripped, Qt's Japanese texts with the qt.conf that finds them; the
# Japanese guide, a README in Japanese on how to start it,
# and the licences of what it bundles.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$1 qt=$2 zip=$3
name=$(basename "$zip" .zip)
version=$(sed -n 's/^project(clcr VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
folder="$stage/$name"
mkdir -p "$folder/platforms" "$folder/styles" "$folder/licenses"

# The programs, and the windows' module they load beside them.
cp "$build/src/app/clcr.exe" "$build/src/app/clcrw.exe" "$build/src/app/clcr-desktop.dll" "$folder/"
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
# Qt's own texts in Japanese (dialogs, a field's menu), the file Debian has for this Qt, where
# qt.conf tells Qt to look: beside the programs, as the plugins are.
mkdir -p "$folder/translations"
cp /usr/share/qt6/translations/qtbase_ja.qm "$folder/translations/"
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$folder/qt.conf"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"

# The DLLs each file imports, until none is left: from the build, Qt and the compiler; a DLL found
# in none of them is Windows' own.
compiler=x86_64-w64-mingw32-g++-posix
search=("$qt/bin" "$(dirname "$($compiler -print-file-name=libstdc++-6.dll)")"
    "$(dirname "$($compiler -print-file-name=libwinpthread-1.dll)")")
mapfile -t own_dlls < <(find "$build/src" -name '*.dll')
pending=("$folder"/*.exe "$folder"/clcr-desktop.dll "$folder"/platforms/*.dll "$folder"/styles/*.dll)
while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    while read -r dll; do
        [ -e "$folder/$dll" ] && continue
        found=
        for candidate in "${own_dlls[@]/#/}" "${search[@]/%//$dll}"; do
            [ "$(basename "$candidate")" = "$dll" ] && [ -f "$candidate" ] && found=$candidate &&
                break
        done
        [ -n "$found" ] || continue
        cp "$found" "$folder/$dll"
        pending+=("$folder/$dll")
    done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done
find "$folder" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded

# Texts as Windows' Notepad shows them best: CRLF line ends.
sed "s/@VERSION@/$version/g; s/\$/\r/" "$root/resources/windows/README-ja.txt" >"$folder/README-ja.txt"
sed 's/$/\r/' "$root/docs/guide-ja.md" >"$folder/guide-ja.md"
cp "$root/resources/copyright" "$folder/licenses/clcr.txt"
cp /usr/share/doc/libqt6core6/copyright "$folder/licenses/qt6-base.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$folder/licenses/gcc-runtime.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$folder/licenses/mingw-w64-runtime.txt"

rm -f "$zip"
(cd "$stage" && zip -qr9 "$zip" "$name")
echo "windows: $zip, $(du -k "$zip" | cut -f1) KB: $(cd "$folder" && ls -m)"
