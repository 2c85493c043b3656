#include <algorithm>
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

  // Whether the centre (qx, qy) of a pixel, in half pixels, lies within the
  // radius of the segment: nearest to an end point, or beside the segment.
  bool Covers(std::int64_t qx, std::int64_t qy) const {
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
};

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
  const int shift = w % 2 == 0 ? 1 : 0;  // even pens run through pixel corners
  Capsule c;
  c.x0 = 2 * std::int64_t{x0} + 1 - shift;
  c.y0 = 2 * std::int64_t{y0} + 1 - shift;
  c.x1 = 2 * std::int64_t{x1} + 1 - shift;
  c.y1 = 2 * std::int64_t{y1} + 1 - shift;
  c.dx = c.x1 - c.x0;
  c.dy = c.y1 - c.y0;
  c.length2 = c.dx * c.dx + c.dy * c.dy;
  c.radius2 = std::int64_t{w} * w;

  // Pixels whose centres can lie within the radius: w/2 pixels to the left
  // and above the end points, (w - 1)/2 to the right and below (the same for
  // odd widths; one fewer for even widths, whose centre line is shifted).
  const int before = w / 2, after = (w - 1) / 2;
  const int left = std::max(std::min(x0, x1) - before, 0);
  const int right = std::min(std::max(x0, x1) + after, width() - 1);
  const int top = std::max(std::min(y0, y1) - before, 0);
  const int bottom = std::min(std::max(y0, y1) + after, height() - 1);
  // The swept disc is convex, so the covered pixels of a row are one run:
  // find its two ends from the sides of the box and fill between them.
  for (int y = top; y <= bottom; ++y) {
    const std::int64_t qy = 2 * std::int64_t{y} + 1;
    const auto covers = [&c, qy](int x) { return c.Covers(2 * std::int64_t{x} + 1, qy); };
    int from = left;
    while (from <= right && !covers(from))
      ++from;
    if (from > right) continue;
    int to = right;
    while (!covers(to))
      --to;
    std::fill(raster_.row(y) + from, raster_.row(y) + to + 1, pen_.color);
  }
}

}  // namespace fsr
