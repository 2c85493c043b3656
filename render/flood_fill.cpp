// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cassert>
#include <cstring>

#include "render/surface.h"

namespace fsr {

// Scanline fill with an explicit stack of seed pixels: take a seed, widen it
// to the whole run of fillable pixels in its row, mark the run, and push the
// first pixel of every fillable run directly above and below it. A pixel is
// fillable while it lies in the limit, lacks the border colour and has not
// been marked; the marks are a map of their own, so the fill also ends when
// the brush colour is already in the picture. The marked region is painted
// at the end, or not at all when it must be enclosed and reached the limit.
bool Surface::FloodFill(int x, int y, Rgb border, PixelBox limit, AtLimit at_limit) {
  limit.left = std::max(limit.left, 0);
  limit.top = std::max(limit.top, 0);
  limit.right = std::min(limit.right, width());
  limit.bottom = std::min(limit.bottom, height());
  if (brush_.style == BrushStyle::kClear || limit.Empty() || !limit.Contains(x, y)) return false;
  if (raster_.at(x, y) == border) return false;

  const int w = width();
  const auto marks = [&](int row) { return filled_.get() + static_cast<std::size_t>(row) * w; };
  for (int row = limit.top; row < limit.bottom; ++row) {
    std::memset(marks(row) + limit.left, 0, static_cast<std::size_t>(limit.right - limit.left));
  }
  const auto fillable = [&](int px, int py) {
    return !marks(py)[px] && raster_.at(px, py) != border;
  };

  bool reached_limit = false;
  std::size_t count = 0;
  seeds_[count++] = static_cast<std::uint32_t>(y * w + x);
  while (count > 0) {
    const std::uint32_t seed = seeds_[--count];
    const int sy = static_cast<int>(seed) / w;
    const int sx = static_cast<int>(seed) % w;
    if (!fillable(sx, sy)) continue;  // marked by another run meanwhile

    int left = sx, right = sx;
    while (left > limit.left && fillable(left - 1, sy))
      --left;
    while (right + 1 < limit.right && fillable(right + 1, sy))
      ++right;
    std::memset(marks(sy) + left, 1, static_cast<std::size_t>(right - left + 1));
    reached_limit = reached_limit || left == limit.left || right == limit.right - 1 ||
                    sy == limit.top || sy == limit.bottom - 1;

    for (const int ny : {sy - 1, sy + 1}) {
      if (ny < limit.top || ny >= limit.bottom) continue;
      bool in_run = false;
      for (int px = left; px <= right; ++px) {
        const bool open = fillable(px, ny);
        if (open && !in_run) {
          assert(count < seed_capacity_);
          seeds_[count++] = static_cast<std::uint32_t>(ny * w + px);
        }
        in_run = open;
      }
    }
  }
  if (reached_limit && at_limit == AtLimit::kFillNothing) return false;

  const Rgb color = brush_.color;
  for (int row = limit.top; row < limit.bottom; ++row) {
    const std::uint8_t* marked = marks(row);
    Rgb* pixels = raster_.row(row);
    for (int px = limit.left; px < limit.right; ++px) {
      if (marked[px]) pixels[px] = color;
    }
  }
  return true;
}

}  // namespace fsr
