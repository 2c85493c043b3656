#include <algorithm>
#include <cassert>
#include <cstring>

#include "render/surface.h"

namespace fsr {

void Surface::FloodFill(int x, int y, Rgb border) { FloodFill(x, y, border, raster_.bounds()); }

// Scanline fill with an explicit stack of seed pixels: take a seed, widen it
// to the whole run of fillable pixels in its row, paint the run, and push the
// first pixel of every fillable run directly above and below it. A pixel is
// fillable while it lies in the limit, lacks the border colour and has not
// been painted by this fill; the last test is a map of its own, so the fill
// also ends when the brush colour is already in the picture.
void Surface::FloodFill(int x, int y, Rgb border, PixelBox limit) {
  limit.left = std::max(limit.left, 0);
  limit.top = std::max(limit.top, 0);
  limit.right = std::min(limit.right, width());
  limit.bottom = std::min(limit.bottom, height());
  if (brush_.style == BrushStyle::kClear || limit.Empty() || !limit.Contains(x, y)) return;
  if (raster_.at(x, y) == border) return;

  const int w = width();
  for (int row = limit.top; row < limit.bottom; ++row) {
    std::memset(filled_.get() + static_cast<std::size_t>(row) * w + limit.left, 0,
                static_cast<std::size_t>(limit.right - limit.left));
  }
  const auto fillable = [&](int px, int py) {
    return !filled_[static_cast<std::size_t>(py) * w + px] && raster_.at(px, py) != border;
  };
  const Rgb color = brush_.color;

  std::size_t count = 0;
  seeds_[count++] = static_cast<std::uint32_t>(y * w + x);
  while (count > 0) {
    const std::uint32_t seed = seeds_[--count];
    const int sy = static_cast<int>(seed) / w;
    const int sx = static_cast<int>(seed) % w;
    if (!fillable(sx, sy)) continue;  // painted by another run meanwhile

    int left = sx, right = sx;
    while (left > limit.left && fillable(left - 1, sy)) --left;
    while (right + 1 < limit.right && fillable(right + 1, sy)) ++right;
    std::fill(raster_.row(sy) + left, raster_.row(sy) + right + 1, color);
    std::memset(filled_.get() + static_cast<std::size_t>(sy) * w + left, 1,
                static_cast<std::size_t>(right - left + 1));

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
}

}  // namespace fsr
