#!/usr/bin/env bash
# End to end: starts the real program on the X display it is given (run it
# under xvfb-run), takes a screenshot of the whole screen, and checks the
# window title and pixels of the paint box: the pink arrow at the centre, the
# blue beam, the grey bulb.
set -euo pipefail
program=$1
title="Das Fadenstrahlrohr zur e/m-Bestimmung      "
work=$(mktemp -d)
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

for _ in $(seq 100); do
  xwininfo -name "$title" >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1  # let the first frame reach the screen
info=$(xwininfo -name "$title") || { echo "FAIL: no window titled '$title'"; exit 1; }
left=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
top=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
import -window root "$work/screen.png"

# Colour of a pixel of the paint box (raster coordinates) as "r,g,b".
pixel() {
  convert "$work/screen.png" -format \
    "%[fx:int(255*p{$((left + 8 + $1)),$((top + 8 + $2))}.r+0.5)],%[fx:int(255*p{$((left + 8 + $1)),$((top + 8 + $2))}.g+0.5)],%[fx:int(255*p{$((left + 8 + $1)),$((top + 8 + $2))}.b+0.5)]" info:
}
failures=0
expect() {  # expect NAME X Y R,G,B
  local got
  got=$(pixel "$2" "$3")
  if [ "$got" = "$4" ]; then echo "ok: $1 at ($2, $3) is $got"; else
    echo "FAIL: $1 at ($2, $3) is $got, expected $4"; failures=$((failures + 1)); fi
}
expect "arrow fill" 300 300 255,170,170
expect "bulb interior" 300 480 200,200,200
expect "bulb edge" 300 499 128,128,128
expect "background" 300 560 212,212,212

# The beam crosses the row through the centre right of the arrow.
blue=$(convert "$work/screen.png" -crop "200x1+$((left + 8 + 330))+$((top + 8 + 300))" txt:- |
       grep -c '#0000FF' || true)
if [ "$blue" -ge 2 ]; then echo "ok: $blue blue beam pixels right of the centre"; else
  echo "FAIL: no blue beam right of the centre"; failures=$((failures + 1)); fi

[ "$failures" -eq 0 ] && echo "passed" || exit 1
