#!/usr/bin/env bash
# Draws Ombrix's own pictures with ImageMagick: the application icon (an ICO with
# one 256x256 PNG entry), the button and menu pictures and the start page picture.
# The results are committed; run this again only to change a picture.
set -euo pipefail

out=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/app/pictures
mkdir -p "$out"
bold=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
mono=/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf

# picture NAME DRAW...: a 48x48 transparent picture drawn by the given primitives.
picture() {
  local name=$1; shift
  convert -size 48x48 xc:none -strokewidth 2 "$@" -strip "PNG32:$out/$name.png"
}

page=(-fill white -stroke '#3a5a8c' -draw 'polygon 8,4 30,4 40,14 40,44 8,44'
      -draw 'line 30,4 30,14' -draw 'line 30,14 40,14')
folder=(-fill '#f2c14e' -stroke '#8a6410' -draw 'polygon 4,12 18,12 22,16 44,16 44,40 4,40')

picture new "${page[@]}"
picture open "${folder[@]}" -fill '#f7d77e' -draw 'polygon 8,22 48,22 42,40 4,40'
picture save -fill '#3a5a8c' -stroke '#1d2f4d' -draw 'roundrectangle 6,6 42,42 3,3' \
  -fill white -stroke none -draw 'rectangle 13,8 35,20' -fill '#c8d3e6' -draw 'rectangle 14,28 34,40'
picture saveas -fill '#3a5a8c' -stroke '#1d2f4d' -draw 'roundrectangle 4,10 36,42 3,3' \
  -fill white -stroke none -draw 'rectangle 10,12 30,22' \
  -stroke '#d0451b' -strokewidth 4 -draw 'line 26,34 44,8'
picture exit -fill '#8c5a3a' -stroke '#4d2f1d' -draw 'rectangle 8,4 28,44' \
  -stroke '#d0451b' -strokewidth 4 -draw 'line 22,24 44,24' -draw 'line 36,16 44,24' -draw 'line 36,32 44,24'
picture fullscreen -fill none -stroke '#3a5a8c' -strokewidth 4 \
  -draw 'polyline 4,16 4,4 16,4' -draw 'polyline 32,4 44,4 44,16' \
  -draw 'polyline 44,32 44,44 32,44' -draw 'polyline 16,44 4,44 4,32'
picture undo -fill none -stroke '#3a5a8c' -strokewidth 5 -draw 'arc 10,12 42,40 180,450' \
  -fill '#3a5a8c' -stroke none -draw 'polygon 2,26 18,26 10,14'
picture redo -fill none -stroke '#3a5a8c' -strokewidth 5 -draw 'arc 6,12 38,40 90,360' \
  -fill '#3a5a8c' -stroke none -draw 'polygon 30,26 46,26 38,14'
picture execute -fill '#2e9b3e' -stroke '#16551f' -draw 'polygon 10,4 42,24 10,44'
picture debug -fill '#c8452c' -stroke '#5a1d12' -draw 'ellipse 24,28 11,15 0,360' \
  -draw 'line 6,18 14,22' -draw 'line 42,18 34,22' -draw 'line 4,30 13,30' -draw 'line 44,30 35,30' \
  -draw 'line 6,42 14,38' -draw 'line 42,42 34,38' -fill '#5a1d12' -draw 'circle 24,10 24,15'
picture python -fill '#3a6ea5' -stroke none -draw 'roundrectangle 4,4 30,30 8,8' \
  -fill '#f2c94c' -draw 'roundrectangle 18,18 44,44 8,8' \
  -fill white -draw 'circle 12,11 12,14' -draw 'circle 36,37 36,40'
picture font -fill '#3a5a8c' -stroke none -font "$mono" -pointsize 42 -gravity center -annotate +0+0 'A'
picture about -fill '#3a5a8c' -stroke none -draw 'circle 24,24 24,3' \
  -fill white -font "$bold" -pointsize 30 -gravity center -annotate +0+1 'i'
picture newproject "${folder[@]}" -fill white -stroke '#2e9b3e' -strokewidth 4 -draw 'line 24,20 24,36' -draw 'line 16,28 32,28'
picture loadproject "${folder[@]}" -fill '#2e9b3e' -stroke none -draw 'polygon 24,18 34,28 28,28 28,36 20,36 20,28 14,28'
picture loadmodule "${page[@]}" -fill '#2e9b3e' -stroke none -draw 'polygon 24,18 34,28 28,28 28,38 20,38 20,28 14,28'
picture tools -fill '#7a7a7a' -stroke '#3d3d3d' -draw 'circle 24,24 24,8' \
  -fill white -draw 'circle 24,24 24,18' -stroke '#3d3d3d' -strokewidth 5 \
  -draw 'line 24,2 24,8' -draw 'line 24,40 24,46' -draw 'line 2,24 8,24' -draw 'line 40,24 46,24'
picture quit -fill '#c8452c' -stroke '#5a1d12' -draw 'circle 24,24 24,4' \
  -stroke white -strokewidth 5 -draw 'line 16,16 32,32' -draw 'line 32,16 16,32'
picture seldir "${folder[@]}" -fill none -stroke '#3a5a8c' -strokewidth 3 -draw 'circle 30,28 30,20' -draw 'line 36,34 44,42'

# The start page picture: a calm gradient, the product name and a few code lines.
convert -size 816x528 gradient:'#eef3fa-#9fb6d6' \
  -fill '#3a5a8c' -font "$bold" -pointsize 96 -gravity north -annotate +0+90 'Ombrix' \
  -fill '#1d2f4d' -pointsize 26 -annotate +0+220 'Python development environment' \
  -fill '#f7f9fc' -stroke '#3a5a8c' -strokewidth 2 -draw 'roundrectangle 208,300 608,470 12,12' \
  -stroke none -font "$mono" -pointsize 20 -gravity northwest \
  -fill '#b5478f' -annotate +232+318 'def' -fill '#1d2f4d' -annotate +280+318 'greet(name):' \
  -fill '#b5478f' -annotate +256+350 'return' -fill '#2e7d32' -annotate +340+350 '"Hello, " + name' \
  -fill '#7a7a7a' -annotate +232+390 '# run it, debug it, keep it' \
  -fill '#1d2f4d' -annotate +232+422 'print(greet("world"))' \
  -colors 64 -strip "PNG8:$out/start.png"

# The application icon: a 256x256 PNG stored as the single entry of an ICO file.
convert -size 256x256 xc:none -fill '#3a5a8c' -draw 'roundrectangle 8,8 248,248 40,40' \
  -fill '#f2c94c' -draw 'circle 128,128 128,48' -fill '#3a5a8c' -draw 'circle 128,128 128,88' \
  -fill white -font "$bold" -pointsize 72 -gravity center -annotate +0+0 'O' \
  -strip "PNG32:$out/icon256.png"
convert "$out/icon256.png" -define icon:auto-resize=256 "$out/MAINICON.ico"
rm "$out/icon256.png"
