// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "render/surface.h"

namespace fsr {

namespace {

constexpr int kDotOn = 3;   // pixels painted by the dotted pen
constexpr int kDotOff = 3;  // pixels left as they are

// A segment swept by a disc, in half pixels so that pixel centres and the
// corners that even-width segments run through are all whole numbers.
struct Capsule {
  std::int64_t x0, y0, x1, y1;  // end points, half pixels
  std::int64_t dx, dy, length2;
  std::int64_t radius2;  // squared radius, half pixels

  // The segment from pixel (x0, y0) to (x1, y1) swept by a pen of width w.
  static constexpr Capsule Of(int w, int x0, int y0, int x1, int y1) {
    const int shift = w % 2 == 0 ? 1 : 0;  // even pens run through pixel corners
    Capsule c{};
    c.x0 = 2 * std::int64_t{x0} + 1 - shift;
    c.y0 = 2 * std::int64_t{y0} + 1 - shift;
    c.x1 = 2 * std::int64_t{x1} + 1 - shift;
    c.y1 = 2 * std::int64_t{y1} + 1 - shift;
    c.dx = c.x1 - c.x0;
    c.dy = c.y1 - c.y0;
    c.length2 = c.dx * c.dx + c.dy * c.dy;
    c.radius2 = std::int64_t{w} * w;
    return c;
  }

  // Whether the centre (qx, qy) of a pixel, in half pixels, lies within the
  // radius of the segment: nearest to an end point, or beside the segment.
  constexpr bool Covers(std::int64_t qx, std::int64_t qy) const {
    const std::int64_t ax = qx - x0, ay = qy - y0;
    const std::int64_t along = ax * dx + ay * dy;
    if (along <= 0) return ax * ax + ay * ay <= radius2;
    if (along >= length2) {
      const std::int64_t bx = qx - x1, by = qy - y1;
      return bx * bx + by * by <= radius2;
    }
    const std::int64_t across = ax * dy - ay * dx;
    return across * across <= radius2 * length2;
  }

  // The covered pixels of row y between left and right, inclusive: one run,
  // since the swept disc is convex, found from both sides. False if none.
  constexpr bool RunOfRow(int y, int left, int right, int& from, int& to) const {
    const std::int64_t qy = 2 * std::int64_t{y} + 1;
    const auto covers = [this, qy](int x) { return Covers(2 * std::int64_t{x} + 1, qy); };
    from = left;
    while (from <= right && !covers(from))
      ++from;
    if (from > right) return false;
    to = right;
    while (!covers(to))
      --to;
    return true;
  }
};

// The rows a wide pen can cover along a segment: w/2 pixels above the
// higher end point, (w - 1)/2 below the lower one (the same for odd widths;
// one fewer for even widths, whose centre line is shifted); the same to the
// left and right.
constexpr int PenBefore(int w) {
  return w / 2;
}
constexpr int PenAfter(int w) {
  return (w - 1) / 2;
}

// The beam is thousands of steps of at most a pixel each. What a pen covers
// along such a step depends only on its width and the step, not on where it
// is, so the runs of each row are worked out once, here, relative to the
// step's start: for every width up to kStampWidths - 1 and every step (dx,
// dy) with both in -1..1.
constexpr int kStampWidths = 9;
struct Stamp {
  int top = 0;  // first row, relative to the start
  int rows = 0;
  struct Run {
    std::int8_t from = 0, to = -1;  // relative to the start; to < from: none
  } run[kStampWidths + 1];
};
using StampsOfWidth = std::array<Stamp, 9>;  // by (dy + 1) * 3 + (dx + 1)

constexpr std::array<StampsOfWidth, kStampWidths> MakeStamps() {
  std::array<StampsOfWidth, kStampWidths> stamps{};
  for (int w = 2; w < kStampWidths; ++w) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const Capsule c = Capsule::Of(w, 0, 0, dx, dy);
        Stamp& stamp = stamps[w][(dy + 1) * 3 + dx + 1];
        stamp.top = std::min(0, dy) - PenBefore(w);
        stamp.rows = std::max(0, dy) + PenAfter(w) - stamp.top + 1;
        const int left = std::min(0, dx) - PenBefore(w), right = std::max(0, dx) + PenAfter(w);
        for (int r = 0; r < stamp.rows; ++r) {
          int from = 0, to = 0;
          if (c.RunOfRow(stamp.top + r, left, right, from, to))
            stamp.run[r] = {static_cast<std::int8_t>(from), static_cast<std::int8_t>(to)};
        }
      }
    }
  }
  return stamps;
}
constexpr std::array<StampsOfWidth, kStampWidths> kStamps = MakeStamps();

}  // namespace

void Surface::ThinLine(int x0, int y0, int x1, int y1) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  const bool dotted = pen_.style == PenStyle::kDotted;
  int err = dx + dy;
  int x = x0, y = y0;
  while (x != x1 || y != y1) {  // the last pixel is left out
    const bool paint = !dotted || dot_phase_ % (kDotOn + kDotOff) < kDotOn;
    if (paint && x >= 0 && y >= 0 && x < width() && y < height()) raster_.row(y)[x] = pen_.color;
    ++dot_phase_;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void Surface::WideLine(int x0, int y0, int x1, int y1) {
  const int w = pen_.width;
  const int dx = x1 - x0, dy = y1 - y0;
  if (w < kStampWidths && dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1) {
    const Stamp& stamp = kStamps[w][(dy + 1) * 3 + dx + 1];
    for (int r = 0; r < stamp.rows; ++r) {
      const int y = y0 + stamp.top + r;
      if (y < 0 || y >= height()) continue;
      const int from = std::max(x0 + stamp.run[r].from, 0);
      const int to = std::min(x0 + stamp.run[r].to, width() - 1);
      if (from <= to) std::fill(raster_.row(y) + from, raster_.row(y) + to + 1, pen_.color);
    }
    return;
  }
  const Capsule c = Capsule::Of(w, x0, y0, x1, y1);
  const int left = std::max(std::min(x0, x1) - PenBefore(w), 0);
  const int right = std::min(std::max(x0, x1) + PenAfter(w), width() - 1);
  const int top = std::max(std::min(y0, y1) - PenBefore(w), 0);
  const int bottom = std::min(std::max(y0, y1) + PenAfter(w), height() - 1);
  for (int y = top; y <= bottom; ++y) {
    int from = 0, to = 0;
    if (c.RunOfRow(y, left, right, from, to))
      std::fill(raster_.row(y) + from, raster_.row(y) + to + 1, pen_.color);
  }
}

}  // namespace fsr
