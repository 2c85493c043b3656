#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: starts the real program on the X display it is given (run it
# under xvfb-run), takes a screenshot of the whole screen, and checks the
# window title and that the paint box shows, pixel for pixel, the start-up
# frame that frame_dump makes from the same settings without any window
# (its one-pixel outline aside, which shows the pen of the frame before).
set -euo pipefail
program=$1
frame_dump=$2
title="Das Fadenstrahlrohr zur e/m-Bestimmung      "
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
"$frame_dump" "$work/reference.ppm"

# The virtual display may take a moment to answer; a program that could not
# reach it ends at once and is started again.
for _ in $(seq 50); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
starts=0
for _ in $(seq 100); do
  if [ -z "$pid" ] || ! kill -0 "$pid" 2>/dev/null; then
    [ "$starts" -lt 3 ] || { echo "FAIL: the program did not stay up"; exit 1; }
    # Its kept rows (none) in a folder of its own: rows another run left
    # in the user's would be offered over the window.
    XDG_STATE_HOME=$work/state "$program" &
    pid=$!
    starts=$((starts + 1))
  fi
  xwininfo -name "$title" >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1  # let the first frame reach the screen
info=$(xwininfo -name "$title") || { echo "FAIL: no window titled '$title'"; exit 1; }
left=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
top=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
import -window root "$work/screen.png"

# The paint box sits at (8, 8) in the window; compare inside the outline.
convert "$work/screen.png" -crop "598x598+$((left + 9))+$((top + 9))" +repage "$work/shown.png"
convert "$work/reference.ppm" -crop "598x598+1+1" +repage "$work/expected.png"
differing=$(compare -metric AE "$work/shown.png" "$work/expected.png" null: 2>&1 || true)
if [ "$differing" = "0" ]; then
  echo "passed: the window shows the start-up frame"
else
  echo "FAIL: $differing pixels of the paint box differ from the start-up frame"
  exit 1
fi
