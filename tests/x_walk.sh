#!/usr/bin/env bash
# Runs the random event walk over the real program on the X display it is
# given (run it under xvfb-run), with the window manager named last if one
# is named. The program gets a home folder of its own; what it saves there
# is thrown away with it.
#   x_walk.sh X_WALK PROGRAM SEED EVENTS [WINDOW_MANAGER]
set -euo pipefail
walk=$1
program=$2
seed=$3
events=$4
window_manager=${5:-}
home=$(mktemp -d)
manager=
trap '[ -n "$manager" ] && kill "$manager" 2>/dev/null; rm -rf "$home"' EXIT
for _ in $(seq 50); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
if [ -n "$window_manager" ]; then
  HOME=$home "$window_manager" >/dev/null 2>&1 &
  manager=$!
  # It is ready when it has claimed the screen.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
fi
cd "$home"
HOME=$home "$walk" --seed "$seed" --events "$events" -- "$program"
