#!/bin/bash
# Puts two look.sh folders side by side, control by control: for each control of the window (its
# place from the build's places.txt), its crop from BEFORE and from AFTER, and, between them,
# the pixels that differ in red; one picture per scale found in both folders
# (OUTPUT_DIR/crops-1x.png, crops-2x.png), and how many pixels differ.
# Usage: look-crops.sh PLACES BEFORE_DIR AFTER_DIR OUTPUT_DIR
set -euo pipefail
places=$1
before=$2
after=$3
out=$4
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for scale in 1 2; do
    picture=window.png
    [ "$scale" = 1 ] || picture=window-${scale}x.png
    [ -f "$before/$picture" ] && [ -f "$after/$picture" ] || continue
    rows=()
    while read -r name l t w h; do
        geometry="$((w * scale))x$((h * scale))+$((l * scale))+$((t * scale))"
        convert "$before/$picture" -crop "$geometry" +repage "$work/b.png"
        convert "$after/$picture" -crop "$geometry" +repage "$work/a.png"
        compare "$work/b.png" "$work/a.png" -compose src -highlight-color red \
            -lowlight-color white "$work/d.png" 2>/dev/null || true
        convert -background white -fill black -font DejaVu-Sans -pointsize $((11 * scale)) \
            label:"$name" -gravity west -extent "$((80 * scale))x$((h * scale))" "$work/n.png"
        convert "$work/n.png" "$work/b.png" "$work/d.png" "$work/a.png" -bordercolor white \
            -border "$((2 * scale))" +append "$work/row-$name.png"
        rows+=("$work/row-$name.png")
    done <"$places"
    convert -background white -fill black -font DejaVu-Sans -pointsize $((11 * scale)) \
        label:"before | pixels that differ (red) | after, scale $scale" "$work/title.png"
    convert "$work/title.png" "${rows[@]}" -background white -append -strip \
        -define png:compression-level=9 "$out/crops-${scale}x.png"
    differ=$(compare -metric AE "$before/$picture" "$after/$picture" null: 2>&1 || true)
    echo "$out/crops-${scale}x.png: $differ of $(identify -format '%[fx:w*h]' "$before/$picture") pixels differ"
done
