// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>

#include "render/raster.h"

namespace fsr {

inline constexpr Rgb kBlack = MakeRgb(0, 0, 0);
inline constexpr Rgb kWhite = MakeRgb(255, 255, 255);

enum class PenStyle { kSolid, kDotted };

// What a limited flood fill does when its region reaches the edge of the
// limit: stop there, or paint nothing because the region was not enclosed.
enum class AtLimit { kStop, kFillNothing };
enum class BrushStyle { kSolid, kClear };

struct Pen {
  Rgb color = kBlack;
  int width = 1;  // pixels
  PenStyle style = PenStyle::kSolid;
};

struct Brush {
  Rgb color = kWhite;
  BrushStyle style = BrushStyle::kSolid;
};

// A raster with a drawing surface: a pen, a brush and a current position that
// keep their settings from one drawing to the next, as on a canvas.
//
// Pixel rules. Pixel (x, y) covers the unit square from (x, y) to (x + 1,
// y + 1); its centre is (x + 0.5, y + 0.5). Everything is clipped to the
// raster.
// - Rectangle and Ellipse take a bounding box whose right and bottom edges
//   are exclusive, so (0, 0, 600, 600) covers a 600 x 600 raster exactly. The
//   outline is a band pen-width pixels wide along the inside of the shape's
//   edge; the brush fills what lies inside that band. Outline and fill never
//   leave the box, and a shape with an even-sized box is mirror symmetric.
//   An ellipse pixel is inside when its centre lies in the ellipse inscribed
//   in the box; the band is the part not inside the ellipse inscribed in the
//   box shrunk by the pen width on every side. Outlines are always solid.
// - LineTo draws from the current position to (x, y) and makes (x, y) the
//   new current position. A one-pixel line is a Bresenham line that omits its
//   last pixel, so that a polyline sets each of its pixels once. The dotted
//   pen paints three pixels and leaves three unpainted (the gaps keep what
//   was there); the pattern runs on along a polyline and starts afresh at
//   MoveTo. A wider pen is a disc of that diameter swept along the segment:
//   every pixel whose centre lies within half the width of the segment is
//   painted, which gives round ends and round joins. For even widths the
//   segment runs through pixel corners, half a pixel up and to the left of the
//   pixel centres, so that a horizontal or vertical line is exactly as many
//   pixels thick as the pen is wide. Wide pens are always solid.
// - FloodFill paints, with the brush colour, every pixel 4-connected to the
//   start pixel that does not have the border colour; nothing when the start
//   pixel has it or the brush is clear. A limiting box keeps the fill inside
//   it; on request the fill paints nothing at all when its region reaches the
//   edge of the box. The fill uses its own fixed stack, so even a fill of the
//   whole raster needs no recursion and no allocation.
class Surface {
 public:
  Surface(int width, int height);

  Raster& raster() { return raster_; }
  const Raster& raster() const { return raster_; }
  int width() const { return raster_.width(); }
  int height() const { return raster_.height(); }

  const Pen& pen() const { return pen_; }
  void SetPenColor(Rgb color) { pen_.color = color; }
  void SetPenWidth(int width) { pen_.width = width < 1 ? 1 : width; }
  void SetPenStyle(PenStyle style) { pen_.style = style; }

  const Brush& brush() const { return brush_; }
  // Choosing a brush colour also makes the brush solid.
  void SetBrushColor(Rgb color) { brush_ = {color, BrushStyle::kSolid}; }
  void SetBrushStyle(BrushStyle style) { brush_.style = style; }

  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);

  void MoveTo(int x, int y);
  void LineTo(int x, int y);

  // Both return whether anything was painted.
  bool FloodFill(int x, int y, Rgb border) { return FloodFill(x, y, border, raster_.bounds()); }
  bool FloodFill(int x, int y, Rgb border, PixelBox limit, AtLimit at_limit = AtLimit::kStop);

  // Copies the raster onto another one, top-left corner at (0, 0).
  void CopyTo(Raster& target) const { target.CopyFrom(raster_); }

  // A copy of the raster kept beside it, for what every frame starts with:
  // Keep stores the raster under `key` (the first time it allocates the
  // copy), Recall puts it back if it was kept under the same key and says
  // whether it did. Pen and brush are not part of it.
  void Keep(std::int64_t key);
  bool Recall(std::int64_t key);

 private:
  void FillSpan(int y, int x_from, int x_to, Rgb color);  // inclusive, clipped
  void ThinLine(int x0, int y0, int x1, int y1);
  void WideLine(int x0, int y0, int x1, int y1);

  Raster raster_;
  std::unique_ptr<Raster> kept_;
  std::int64_t kept_key_ = 0;
  Pen pen_;
  Brush brush_;
  int pos_x_ = 0;
  int pos_y_ = 0;
  int dot_phase_ = 0;  // pixels of the dotted pattern drawn since MoveTo

  // Scratch of the flood fill, allocated with the surface.
  std::unique_ptr<std::uint8_t[]> filled_;
  std::unique_ptr<std::uint32_t[]> seeds_;
  std::size_t seed_capacity_;
};

}  // namespace fsr
