// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/raster.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace fsr {

Raster::Raster(int width, int height)
    : width_(width),
      height_(height),
      pixels_(new Rgb[static_cast<std::size_t>(width) * static_cast<std::size_t>(height)]) {
  std::fill_n(pixels_.get(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
              MakeRgb(255, 255, 255));
}

void Raster::CopyFrom(const Raster& source) {
  const int w = std::min(width_, source.width_);
  const int h = std::min(height_, source.height_);
  if (width_ == source.width_) {
    // Rows of the same width lie back to back: one copy. (In WebAssembly
    // each copy goes out to the browser's own, for a fixed price per call.)
    std::copy_n(source.data(), static_cast<std::size_t>(w) * static_cast<std::size_t>(h),
                pixels_.get());
    return;
  }
  for (int y = 0; y < h; ++y)
    std::copy_n(source.row(y), w, row(y));
}

// Word by word, which the compiler turns into a few vector shuffles per
// row; byte by byte took five times as long.
void CopyAsCanvasBytes(const Raster& raster, std::uint8_t* out) {
  static_assert(std::endian::native == std::endian::little, "canvas words are little-endian");
  const Rgb* in = raster.data();
  const std::size_t count = static_cast<std::size_t>(raster.width()) * raster.height();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t word = CanvasWord(in[i]);
    std::memcpy(out + 4 * i, &word, sizeof word);
  }
}

}  // namespace fsr
