#!/usr/bin/env bash
# check-installed-files.sh <cmake> <build folder> <scratch prefix>
# Installs the build into the scratch prefix, then validates the installed desktop entry and
# AppStream metadata and checks that the entry's icon is there at every size.
set -euo pipefail

cmake=$1
build=$2
prefix=$3
app_id=io.github.clcr.Calculator

for validator in desktop-file-validate appstreamcli; do
    command -v "$validator" >/dev/null || {
        echo "SKIP: $validator is not installed (Debian: desktop-file-utils, appstream)"
        exit 77
    }
done

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

share="$prefix/share"
desktop="$share/applications/$app_id.desktop"
metainfo="$share/metainfo/$app_id.metainfo.xml"
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
# Also finds the desktop entry that the metadata names as its launchable.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree $prefix"

icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = "$app_id" ] || fail "the desktop entry names the icon \"$icon\", not $app_id"
icons="$share/icons/hicolor"
[ -s "$icons/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() {
    local words
    read -r -a words < <(od -An -tu4 --endian=big -j16 -N8 "$1")
    echo "${words[0]}x${words[1]}"
}
for size in 16 24 32 48 64 128 256; do
    png="$icons/${size}x$size/apps/$icon.png"
    if [ ! -s "$png" ]; then
        fail "no icon $png"
    elif [ "$(png_size "$png")" != "${size}x$size" ]; then
        fail "$png is $(png_size "$png") pixels"
    fi
done

# The documentation: the copyright, the README and the Japanese guide, and every file their links
# lead to, so that the installed guides read as the repository's do.
docs="$share/doc/clcr"
for file in copyright README.md docs/guide-ja.md; do
    [ -s "$docs/$file" ] || fail "no $docs/$file"
done
while IFS= read -r page; do
    while IFS= read -r target; do
        [ -e "$(dirname "$page")/$target" ] ||
            fail "${page#"$docs/"} links to $target, which is not installed"
    done < <(grep -o '](\([^)#]*\)' "$page" | sed 's/^](//; s/)$//' | grep -v '^[a-z]*:' | grep . || true)
done < <(find "$docs" -name '*.md')

# What the desktop's menu and software centre say names the eGFR windows too.
grep -q '^Comment=.*eGFR' "$desktop" || fail "the desktop entry's Comment does not name the eGFR"
grep -q '^Comment\[ja\]=.*推算GFR' "$desktop" ||
    fail "the desktop entry's Comment[ja] does not name the 推算GFR"
sed -n '/<description>/,/<\/description>/{p;/<\/description>/q}' "$metainfo" | grep -q 'eGFR' ||
    fail "the AppStream description does not name the eGFR"

exit "$failed"
