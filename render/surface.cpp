// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace fsr {

namespace {

// Largest m >= 0 of the given parity with m^2 H^2 + k^2 W^2 <= W^2 H^2, or -1
// if there is none. This is the half width, in half pixels, of the row k
// half pixels from the centre of an ellipse inscribed in a W x H box; all in
// integers, so both halves of a symmetric shape come out the same.
std::int64_t EllipseHalfSpan(std::int64_t W, std::int64_t H, std::int64_t k, int parity) {
  const std::int64_t rhs = W * W * H * H - k * k * W * W;
  if (rhs < 0) return -1;
  const auto fits = [&](std::int64_t m) { return m * m * H * H <= rhs; };
  std::int64_t m = static_cast<std::int64_t>(std::sqrt(static_cast<double>(rhs)) / H);
  while (fits(m + 1))
    ++m;
  while (m >= 0 && !fits(m))
    --m;
  if ((m & 1) != parity) --m;
  return m;
}

}  // namespace

Surface::Surface(int width, int height)
    : raster_(width, height),
      filled_(new std::uint8_t[static_cast<std::size_t>(width) * static_cast<std::size_t>(height)]),
      // Every pixel is pushed at most twice: once from the row above, once
      // from the row below.
      seed_capacity_(2 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
  seeds_.reset(new std::uint32_t[seed_capacity_]);
}

void Surface::Keep(std::int64_t key) {
  if (!kept_) kept_ = std::make_unique<Raster>(width(), height());
  kept_->CopyFrom(raster_);
  kept_key_ = key;
}

bool Surface::Recall(std::int64_t key) {
  if (!kept_ || kept_key_ != key) return false;
  raster_.CopyFrom(*kept_);
  return true;
}

void Surface::FillSpan(int y, int x_from, int x_to, Rgb color) {
  if (y < 0 || y >= height()) return;
  x_from = std::max(x_from, 0);
  x_to = std::min(x_to, width() - 1);
  if (x_from > x_to) return;
  std::fill(raster_.row(y) + x_from, raster_.row(y) + x_to + 1, color);
}

void Surface::Rectangle(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int w = pen_.width;
  for (int y = y1; y < y2; ++y) {
    const bool band_row = y < y1 + w || y >= y2 - w;
    if (band_row) {
      FillSpan(y, x1, x2 - 1, pen_.color);
      continue;
    }
    FillSpan(y, x1, std::min(x1 + w, x2) - 1, pen_.color);
    FillSpan(y, std::max(x2 - w, x1), x2 - 1, pen_.color);
    if (brush_.style == BrushStyle::kSolid) FillSpan(y, x1 + w, x2 - w - 1, brush_.color);
  }
}

void Surface::Ellipse(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // Work in half pixels from the centre: a pixel x lies kx = 2x + 1 - (x1 + x2)
  // half pixels right of it, so kx always has the parity of 1 - (x1 + x2).
  const std::int64_t W = x2 - x1, H = y2 - y1;
  const std::int64_t inner_W = W - 2 * pen_.width, inner_H = H - 2 * pen_.width;
  const int sum_x = x1 + x2;
  const int parity = (1 - sum_x) & 1;
  const auto to_x = [sum_x](std::int64_t kx) { return static_cast<int>((kx + sum_x - 1) / 2); };
  for (int y = std::max(y1, 0); y < std::min(y2, height()); ++y) {
    const std::int64_t ky = 2 * static_cast<std::int64_t>(y) + 1 - (y1 + y2);
    const std::int64_t outer = EllipseHalfSpan(W, H, ky, parity);
    if (outer < 0) continue;
    const std::int64_t inner =
        inner_W > 0 && inner_H > 0 ? EllipseHalfSpan(inner_W, inner_H, ky, parity) : -1;
    if (inner < 0) {
      FillSpan(y, to_x(-outer), to_x(outer), pen_.color);
      continue;
    }
    FillSpan(y, to_x(-outer), to_x(-inner - 2), pen_.color);
    FillSpan(y, to_x(inner + 2), to_x(outer), pen_.color);
    if (brush_.style == BrushStyle::kSolid) FillSpan(y, to_x(-inner), to_x(inner), brush_.color);
  }
}

void Surface::MoveTo(int x, int y) {
  pos_x_ = x;
  pos_y_ = y;
  dot_phase_ = 0;
}

void Surface::LineTo(int x, int y) {
  if (pen_.width > 1) {
    WideLine(pos_x_, pos_y_, x, y);
  } else {
    ThinLine(pos_x_, pos_y_, x, y);
  }
  pos_x_ = x;
  pos_y_ = y;
}

}  // namespace fsr
