// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace fsr {

// A point of the wire model in scene units (2000 per metre, 20 per centimetre).
// x runs to the right on the screen, y downwards, z away from the viewer; the
// origin is the centre of the glass bulb.
struct TPoint3 {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t z = 0;

  friend bool operator==(const TPoint3&, const TPoint3&) = default;
};

}  // namespace fsr
