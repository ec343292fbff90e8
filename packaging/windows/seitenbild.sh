#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the picture on the installer's first and last page (seitenbild.bmp,
# 164 × 314 pixels, the size NSIS's Modern UI draws there) from the game's own
# pictures: the night sky of the title picture, the program's icon and the
# game's name in flames. Run it again after changing those pictures and
# commit the result; the Windows build takes the committed file.
#   packaging/windows/seitenbild.sh [output]
set -euo pipefail
cd "$(dirname "$0")/../.."
ziel=${1:-packaging/windows/seitenbild.bmp}
bilder=assets/bilder
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

# The sky: the strip left of the title's first letter, set side by side,
# every second one mirrored so that no seam shows.
convert "$bilder/spielname.png" -crop 44x390+0+0 +repage "$arbeit/streifen.png"
convert "$arbeit/streifen.png" \( "$arbeit/streifen.png" -flop \) "$arbeit/streifen.png" \
        \( "$arbeit/streifen.png" -flop \) +append -resize 176x314\! -gravity center -crop 164x314+0+0 +repage \
        "$arbeit/himmel.png"
convert "$bilder/icon_128.png" -resize 112x112 "$arbeit/symbol.png"
# The name with its own sky, fading out at its edges into the one behind it.
convert "$bilder/spielname.png" -crop 800x300+24+20 +repage -resize 164x "$arbeit/name.png"
read -r b h < <(identify -format '%w %h\n' "$arbeit/name.png")
convert -size "${b}x${h}" xc:black -fill white -draw "rectangle 10,8 $((b - 11)),$((h - 9))" -blur 0x6 \
        "$arbeit/maske.png"
convert "$arbeit/name.png" "$arbeit/maske.png" -alpha off -compose CopyOpacity -composite "$arbeit/name.png"
# BMP3: a plain 24-bit bitmap without alpha, which the installer's pages
# draw as it is.
convert "$arbeit/himmel.png" \
        "$arbeit/symbol.png" -gravity north -geometry +0+40 -composite \
        "$arbeit/name.png" -gravity north -geometry +0+172 -composite \
        -alpha off -type TrueColor -define bmp:format=bmp3 "BMP3:$ziel"
