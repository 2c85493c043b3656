#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
# SPDX-License-Identifier: GPL-3.0-or-later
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
# The window manager is ended and waited for before its home goes: a manager
# still writing there would make the removal fail, and a failing command in
# this trap would end the script with a failure after a walk that passed.
cleanup() {
  if [ -n "$manager" ]; then
    kill "$manager" 2>/dev/null || true
    wait "$manager" 2>/dev/null || true
  fi
  rm -rf "$home" || true
}
trap cleanup EXIT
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
# (Rows it keeps go into that home too, not into a state folder the
# environment may name.)
HOME=$home XDG_STATE_HOME=$home/.local/state "$walk" --seed "$seed" --events "$events" -- "$program"
