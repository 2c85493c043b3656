// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/log_place.h"

#include <algorithm>

#include "app/form_design.h"

namespace fsr::app {

// Tries the strip right of the designed controls, then the space left of the window; where neither
// holds the narrow width, the full-height default at the screen's left edge stands.
ScreenRect LogPlace(const ScreenRect& screen, const ScreenRect& window, int border, int title_bar) {
  const int controls_right = window.left + ClientAreaNeeded().width + border;  // the frame's too
  const int room_right = screen.right() - controls_right;
  const int room_left = window.left - border - screen.left;
  ScreenRect log{screen.left, screen.top + title_bar, kNarrowLog,
                 screen.height - title_bar - border};
  // With 1018 pixels of controls at 0 and border 1, a 1366-pixel screen leaves 347: width 345.
  if (room_right >= kNarrowLog + 2 * border) {
    log.width = std::min(room_right - 2 * border, kWideLog);
    log.left = controls_right + border;
  } else if (room_left >= kNarrowLog + 2 * border) {
    log.width = std::min(room_left - 2 * border, kWideLog);
    log.left = window.left - border - log.width - border;
  }
  return log;
}

}  // namespace fsr::app
