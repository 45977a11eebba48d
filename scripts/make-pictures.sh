#!/usr/bin/env bash
# Draws the program's pictures and icons from their SVG sources. The PNGs are committed, so the
# build never needs this; rerun it after changing an SVG and commit the results.
# Needs rsvg-convert (Debian: librsvg2-bin) and the Noto Sans CJK JP font (fonts-noto-cjk).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
resources="$root/resources"
font="Noto Sans CJK JP"

command -v rsvg-convert >/dev/null || {
    echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2
    exit 1
}
# The pictures carry Japanese text; a fallback font would silently change their look.
[ "$(fc-match -f '%{family[0]}' "$font")" = "$font" ] || {
    echo "The font \"$font\" is missing: apt-get install fonts-noto-cjk" >&2
    exit 1
}

# render <svg> <width> <height> <png>
render() {
    rsvg-convert --width "$2" --height "$3" --output "$4" "$1"
    echo "$4: $2 x $3"
}

# The program shows the pictures at a third of their pixel size, so that they stay sharp on
# screens of up to three device pixels per point.
scale=3
pictures=(
    # number logical-width logical-height
    "168 338 37"
    "170 64 64"
)
for picture in "${pictures[@]}"; do
    read -r number width height <<<"$picture"
    render "$resources/pictures/src/$number.svg" $((width * scale)) $((height * scale)) \
        "$resources/pictures/$number.png"
done

for size in 16 24 32 48 64 128 256; do
    render "$resources/icons/clcr.svg" "$size" "$size" "$resources/icons/clcr-$size.png"
done
