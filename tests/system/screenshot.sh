#!/usr/bin/env bash
# Starts the real program in a virtual X server, finds its window by title and
# checks from a screenshot that it is mapped, titled "Ombrix" and not blank.
# Usage: screenshot.sh OMBRIX_BINARY SCREENSHOT_PNG
set -euo pipefail
binary=$1
shot=$2

for tool in Xvfb xdotool xwininfo import convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

work=$(mktemp -d)
trap 'kill ${app:-} ${xvfb:-} 2>/dev/null || true; rm -rf "$work"' EXIT

# A normal start: the settings folder holds every settings file, so no
# first-run message covers the window.
mkdir -p "$work/etc/Ombrix"
for f in pypath.txt filee.txt project.txt history.txt; do : >"$work/etc/Ombrix/$f"; done

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM

OMBRIX_SYSCONFDIR="$work/etc" "$binary" </dev/null >"$work/app.log" 2>&1 &
app=$!

window=
for _ in $(seq 150); do
  window=$(xdotool search --onlyvisible --name '^Ombrix$' 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window titled Ombrix"; cat "$work/app.log"; exit 1; }

xwininfo -id "$window" | grep -q 'Map State: IsViewable' || { echo "window not mapped"; exit 1; }
[ "$(xdotool getwindowname "$window")" = "Ombrix" ] || { echo "wrong title"; exit 1; }

sleep 1 # let the first paint settle
import -window root "$shot"
colours=$(convert "$shot" -format '%k' info:)
echo "screenshot $shot: $colours colours"
[ "$colours" -ge 16 ] || { echo "screenshot looks blank"; exit 1; }
