// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace fsr::app {

// A rectangle on the screen, pixels.
struct ScreenRect {
  int left = 0, top = 0, width = 0, height = 0;
  int right() const { return left + width; }  // the first pixel beyond
  bool operator==(const ScreenRect&) const = default;
};

// The desktop log's width where the screen has room, and the least it is
// given beside the window (a laptop's 1366 pixels leave 346 beside the
// designed 1018): its rows wrap, and what still does not fit scrolls.
inline constexpr int kWideLog = 760;
inline constexpr int kNarrowLog = 300;

// Where the log's window goes (its inside, without the frame the window
// manager adds: `border` pixels on each side, `title_bar` above), given the
// screen's free area and the main window's inside. The designed controls
// end at the designed client width also when the window is maximised and
// wider, so the strip beyond is free: the log goes there where it has
// kNarrowLog, else to the window's left where that side has it, else over
// the picture's left part at the screen's left edge, never over the
// sliders. It takes the screen's whole height.
ScreenRect LogPlace(const ScreenRect& screen, const ScreenRect& window, int border, int title_bar);

}  // namespace fsr::app
