// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace fsr {

// A colour as stored in a raster, one 32-bit word with an opaque alpha.
//
// Natively 0xffRRGGBB, the layout of a 32-bit RGB image on little-endian
// machines, so that a window can show the raster's memory as it is. In the
// browser edition (FSR_CANVAS_PIXELS) the bytes R, G, B, A in memory, as a
// canvas's image data holds them, so that a frame goes to the canvas without
// a conversion. Code reads and makes colours only through these functions.
using Rgb = std::uint32_t;

#if defined(FSR_CANVAS_PIXELS) && FSR_CANVAS_PIXELS
inline constexpr bool kCanvasPixels = true;
constexpr Rgb MakeRgb(int r, int g, int b) {
  return 0xff000000u | static_cast<Rgb>(b) << 16 | static_cast<Rgb>(g) << 8 | static_cast<Rgb>(r);
}
constexpr int RedOf(Rgb c) {
  return static_cast<int>(c & 0xffu);
}
constexpr int BlueOf(Rgb c) {
  return static_cast<int>(c >> 16 & 0xffu);
}
#else
inline constexpr bool kCanvasPixels = false;
constexpr Rgb MakeRgb(int r, int g, int b) {
  return 0xff000000u | static_cast<Rgb>(r) << 16 | static_cast<Rgb>(g) << 8 | static_cast<Rgb>(b);
}
constexpr int RedOf(Rgb c) {
  return static_cast<int>(c >> 16 & 0xffu);
}
constexpr int BlueOf(Rgb c) {
  return static_cast<int>(c & 0xffu);
}
#endif
constexpr int GreenOf(Rgb c) {
  return static_cast<int>(c >> 8 & 0xffu);
}

// The colour as a canvas takes it, the bytes R, G, B, A, read as one
// little-endian word: the stored word itself in the browser edition,
// otherwise with red and blue changing places.
constexpr std::uint32_t CanvasWord(Rgb c) {
  return kCanvasPixels ? c
                       : 0xff000000u | (c & 0x0000ff00u) | (c >> 16 & 0xffu) | (c & 0xffu) << 16;
}

// A rectangle of pixels, left and top inclusive, right and bottom exclusive.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool Empty() const { return right <= left || bottom <= top; }
};

// A block of 32-bit RGB pixels, rows top to bottom without padding. The
// memory is allocated once, when the raster is made.
class Raster {
 public:
  Raster(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  PixelBox bounds() const { return {0, 0, width_, height_}; }
  std::size_t bytes_per_line() const { return static_cast<std::size_t>(width_) * sizeof(Rgb); }

  Rgb* row(int y) { return pixels_.get() + static_cast<std::ptrdiff_t>(y) * width_; }
  const Rgb* row(int y) const { return pixels_.get() + static_cast<std::ptrdiff_t>(y) * width_; }
  Rgb at(int x, int y) const { return row(y)[x]; }
  Rgb* data() { return pixels_.get(); }
  const Rgb* data() const { return pixels_.get(); }

  // Copies the top-left corner of `source` that fits onto this raster, with
  // its top-left corner at (0, 0).
  void CopyFrom(const Raster& source);

 private:
  int width_;
  int height_;
  std::unique_ptr<Rgb[]> pixels_;
};

// The raster as a canvas's RGBA bytes, width * height * 4 of them at `out`.
void CopyAsCanvasBytes(const Raster& raster, std::uint8_t* out);

}  // namespace fsr
