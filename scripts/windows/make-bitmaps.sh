#!/bin/sh
# Renders the installer's two pictures from the committed icons, so that building needs no
# image tools: the header of the inner pages (150 x 57, the icon at the right on white) and
# the side picture of the welcome and finish pages (164 x 314, the icon on the window's
# lavender). Needs ImageMagick. BMP3, 24 bits, as NSIS loads no other kind.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
icons=$root/resources/icons
out=$root/resources/windows
convert -size 150x57 xc:white \( "$icons/korvane-48.png" \) -geometry +96+4 -composite \
    -alpha off -type TrueColor "BMP3:$out/header.bmp"
convert -size 164x314 gradient:'rgb(192,192,255)-white' \( "$icons/korvane-128.png" \) \
    -geometry +18+60 -composite -alpha off -type TrueColor "BMP3:$out/wizard.bmp"
