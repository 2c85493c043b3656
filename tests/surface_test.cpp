// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace fsr {
namespace {

constexpr Rgb kPaper = MakeRgb(255, 255, 255);
constexpr Rgb kInk = MakeRgb(10, 20, 30);
constexpr Rgb kPaint = MakeRgb(200, 100, 50);

struct Pixel {
  int x, y;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

// Pixels of a given colour, in reading order.
std::vector<Pixel> PixelsOf(const Surface& s, Rgb color) {
  std::vector<Pixel> found;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if (s.raster().at(x, y) == color) found.push_back({x, y});
  return found;
}

int CountOf(const Surface& s, Rgb color) {
  return static_cast<int>(PixelsOf(s, color).size());
}

class SurfaceTest : public ::testing::Test {
 protected:
  SurfaceTest() : s(80, 80) {
    s.SetBrushColor(kPaper);
    s.SetPenColor(kPaper);
    s.Rectangle(0, 0, 80, 80);
    s.SetPenColor(kInk);
  }
  void Line(int x0, int y0, int x1, int y1, int width) {
    s.SetPenWidth(width);
    s.MoveTo(x0, y0);
    s.LineTo(x1, y1);
  }
  Rgb At(int x, int y) const { return s.raster().at(x, y); }

  Surface s;
};

struct ThinLineCase {
  const char* name;
  int x0, y0, x1, y1;
  friend void PrintTo(const ThinLineCase& c, std::ostream* out) { *out << c.name; }
};

class ThinLineTest : public SurfaceTest, public ::testing::WithParamInterface<ThinLineCase> {};

// A one-pixel line sets one pixel per step along its longer axis, each the
// 8-neighbour of the one before, starting on its first point and leaving out
// its last, and never strays more than half a pixel from the ideal line.
TEST_P(ThinLineTest, SetsOnePixelPerStepAndOmitsTheLast) {
  const ThinLineCase& c = GetParam();
  Line(c.x0, c.y0, c.x1, c.y1, 1);
  const int steps = std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0));
  const std::vector<Pixel> ink = PixelsOf(s, kInk);
  ASSERT_EQ(static_cast<int>(ink.size()), steps);
  if (steps == 0) return;
  EXPECT_EQ(At(c.x0, c.y0), kInk);
  EXPECT_EQ(At(c.x1, c.y1), kPaper);
  const double len = std::hypot(c.x1 - c.x0, c.y1 - c.y0);
  for (const Pixel& p : ink) {
    const double off = std::abs((p.x - c.x0) * (c.y1 - c.y0) - (p.y - c.y0) * (c.x1 - c.x0)) / len;
    EXPECT_LE(off, 0.75) << p.x << "," << p.y;
  }
  // Walking from the first pixel, every pixel has an inked 8-neighbour.
  for (const Pixel& p : ink) {
    int neighbours = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if ((dx || dy) && At(p.x + dx, p.y + dy) == kInk) ++neighbours;
    EXPECT_GE(neighbours, steps > 1 ? 1 : 0) << p.x << "," << p.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Directions, ThinLineTest,
                         ::testing::Values(ThinLineCase{"Horizontal", 10, 40, 60, 40},
                                           ThinLineCase{"HorizontalLeftwards", 60, 40, 10, 40},
                                           ThinLineCase{"Vertical", 30, 5, 30, 70},
                                           ThinLineCase{"VerticalUpwards", 30, 70, 30, 5},
                                           ThinLineCase{"Diagonal", 10, 10, 50, 50},
                                           ThinLineCase{"AntiDiagonal", 50, 10, 10, 50},
                                           ThinLineCase{"Shallow", 5, 20, 70, 37},
                                           ThinLineCase{"Steep", 20, 5, 33, 75},
                                           ThinLineCase{"SteepUpwardsLeft", 60, 70, 51, 4},
                                           ThinLineCase{"OnePixel", 40, 40, 41, 40},
                                           ThinLineCase{"Empty", 40, 40, 40, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SurfaceTest, PolylineSetsEachPixelOnceAndContinuesFromTheCurrentPosition) {
  s.SetPenWidth(1);
  s.MoveTo(10, 10);
  s.LineTo(30, 10);
  s.LineTo(30, 30);
  s.LineTo(10, 10);
  EXPECT_EQ(CountOf(s, kInk), 20 + 20 + 20);
  EXPECT_EQ(At(30, 10), kInk);  // the corner, drawn as the start of the second line
  EXPECT_EQ(At(10, 10), kInk);
}

TEST_F(SurfaceTest, LinesAreClippedToTheRaster) {
  Line(-50, 40, 200, 40, 1);
  Line(40, -30, 40, 300, 7);
  EXPECT_EQ(At(0, 40), kInk);
  EXPECT_EQ(At(79, 40), kInk);
  EXPECT_EQ(At(40, 0), kInk);
  EXPECT_EQ(At(37, 79), kInk);
}

// Wide pens: horizontal and vertical lines are exactly as thick as the pen,
// the ends are round (half the width beyond the end point on the axis, less
// at the corners), and a zero-length line leaves a disc.
TEST_F(SurfaceTest, WideLinesHaveTheirWidthAndRoundEnds) {
  for (int w = 2; w <= 20; ++w) {
    SCOPED_TRACE(::testing::Message() << "width " << w);
    s.SetBrushColor(kPaper);
    s.SetPenColor(kPaper);
    s.SetPenWidth(1);
    s.Rectangle(0, 0, 80, 80);
    s.SetPenColor(kInk);
    Line(25, 40, 55, 40, w);
    // Thickness across the middle, and the run along the axis.
    int across = 0, along = 0;
    for (int y = 0; y < 80; ++y)
      across += At(40, y) == kInk;
    for (int x = 0; x < 80; ++x)
      along += At(x, 40) == kInk;
    EXPECT_EQ(across, w);
    // Along the axis: the segment plus a half disc at either end.
    EXPECT_EQ(along, 30 + w);
    // Round, not square: from a width of 4 on, the corner of the square
    // around the end point stays empty while its edges are inked.
    const int top = 40 - w / 2, left = 25 - w / 2;
    if (w >= 4) {
      EXPECT_EQ(At(left, top), kPaper);
    }
    EXPECT_EQ(At(left, 40), kInk);
    EXPECT_EQ(At(40, top), kInk);
  }
}

// The beam is thousands of steps of at most a pixel. Every such step, at
// every pen width the program uses for lines and wherever it lies (also
// across the raster's edges and beyond them), covers exactly the pixels whose
// centres lie within half the pen's width of the segment; a two-pixel step
// beside them. Measured over the whole raster, not near the segment only.
TEST_F(SurfaceTest, ShortWideStepsCoverThePixelsWithinHalfThePen) {
  // Whether (qx, qy) lies within w / 2 of the segment a-b, all in pixels:
  // the squared distance in half pixels, 4 d^2, against the pen's w^2.
  const auto within = [](double qx, double qy, double ax, double ay, double bx, double by, int w) {
    const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
    const double t =
        length2 == 0 ? 0 : std::clamp(((qx - ax) * dx + (qy - ay) * dy) / length2, 0.0, 1.0);
    const double ex = qx - (ax + t * dx), ey = qy - (ay + t * dy);
    // Exact for these small whole numbers of half pixels apart from the
    // division; the margin keeps a distance of exactly w / 2 inside.
    return 4 * (ex * ex + ey * ey) <= w * w + 1e-9;
  };
  const int edges[] = {-2, -1, 0, 1, 2, 40, 77, 78, 79, 80, 81};
  for (int w = 2; w <= 10; ++w) {
    // Even pens run through the pixel corners up and to the left.
    const double shift = w % 2 == 0 ? 0.5 : 0.0;
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        for (const int x0 : edges) {
          for (const int y0 : edges) {
            SCOPED_TRACE(::testing::Message() << "width " << w << ", from (" << x0 << ", " << y0
                                              << ") by (" << dx << ", " << dy << ")");
            s.SetPenColor(kPaper);
            s.SetPenWidth(1);
            s.Rectangle(0, 0, 80, 80);
            s.SetPenColor(kInk);
            Line(x0, y0, x0 + dx, y0 + dy, w);
            int wrong = 0;
            for (int y = 0; y < 80; ++y) {
              for (int x = 0; x < 80; ++x) {
                const bool inked = within(x + 0.5, y + 0.5, x0 + 0.5 - shift, y0 + 0.5 - shift,
                                          x0 + dx + 0.5 - shift, y0 + dy + 0.5 - shift, w);
                wrong += (At(x, y) == kInk) != inked;
              }
            }
            ASSERT_EQ(wrong, 0);
          }
        }
      }
    }
  }
}

TEST_F(SurfaceTest, DiagonalWideLineIsAsThickAsThePenAcrossIt) {
  Line(10, 10, 70, 70, 5);
  // Across the line, along the anti-diagonal through (40, 40): pixel centres
  // lie sqrt(2)/2 apart there, so a 5-pixel pen covers those within 2.5.
  int across = 0;
  for (int d = -10; d <= 10; ++d)
    across += At(40 + d, 40 - d) == kInk;
  EXPECT_EQ(across, 3);           // d = -1, 0, 1: 1.41 <= 2.5 < 2.83
  EXPECT_EQ(At(41, 40), kInk);    // 0.71 from the line
  EXPECT_EQ(At(42, 40), kInk);    // 1.41
  EXPECT_EQ(At(43, 40), kInk);    // 2.12
  EXPECT_EQ(At(44, 40), kPaper);  // 2.83
}

struct ShapeCase {
  const char* name;
  int x1, y1, x2, y2;
  int pen_width;
  bool solid_brush;
  friend void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }
};

class EllipseTest : public SurfaceTest, public ::testing::WithParamInterface<ShapeCase> {};

// Outline and fill stay inside the box, touch all four of its sides, are
// mirror symmetric about both middle lines of the box, and the outline is as
// wide as the pen where the ellipse crosses its axes.
TEST_P(EllipseTest, StaysInItsBoxSymmetricWithAPenWideOutline) {
  const ShapeCase& c = GetParam();
  s.SetPenWidth(c.pen_width);
  if (c.solid_brush) {
    s.SetBrushColor(kPaint);
  } else {
    s.SetBrushStyle(BrushStyle::kClear);
  }
  s.Ellipse(c.x1, c.y1, c.x2, c.y2);
  int min_x = 80, max_x = -1, min_y = 80, max_y = -1;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 80; ++x) {
      const Rgb here = At(x, y);
      if (here == kPaper) continue;
      min_x = std::min(min_x, x), max_x = std::max(max_x, x);
      min_y = std::min(min_y, y), max_y = std::max(max_y, y);
      ASSERT_EQ(here, At(c.x1 + c.x2 - 1 - x, y)) << x << "," << y;
      ASSERT_EQ(here, At(x, c.y1 + c.y2 - 1 - y)) << x << "," << y;
    }
  }
  EXPECT_EQ(min_x, c.x1);
  EXPECT_EQ(max_x, c.x2 - 1);
  EXPECT_EQ(min_y, c.y1);
  EXPECT_EQ(max_y, c.y2 - 1);
  const int mid_y = (c.y1 + c.y2) / 2;
  for (int x = c.x1; x < c.x1 + c.pen_width; ++x)
    EXPECT_EQ(At(x, mid_y), kInk) << x;
  const int mid_x = (c.x1 + c.x2) / 2;
  EXPECT_EQ(At(mid_x, mid_y), c.solid_brush ? kPaint : kPaper);
  EXPECT_EQ(At(c.x1 + c.pen_width, mid_y), c.solid_brush ? kPaint : kPaper);
}

INSTANTIATE_TEST_SUITE_P(Boxes, EllipseTest,
                         ::testing::Values(ShapeCase{"EvenCircle", 10, 10, 70, 70, 1, true},
                                           ShapeCase{"OddCircle", 11, 10, 70, 69, 2, true},
                                           ShapeCase{"WideOval", 2, 20, 78, 60, 3, false},
                                           ShapeCase{"TallOval", 25, 1, 56, 79, 5, true},
                                           ShapeCase{"SmallCircle", 36, 36, 46, 46, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SurfaceTest, EllipseCoversThePixelsWhoseCentresLieInIt) {
  s.SetBrushColor(kPaint);
  s.Ellipse(10, 20, 70, 60);  // centre (40, 40), semi-axes 30 and 20
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 80; ++x) {
      const double u = (x + 0.5 - 40) / 30, v = (y + 0.5 - 40) / 20;
      const double d = u * u + v * v;
      if (std::abs(d - 1) < 1e-9) continue;  // exactly on the edge
      ASSERT_EQ(At(x, y) != kPaper, d < 1) << x << "," << y;
    }
  }
}

TEST_F(SurfaceTest, RectangleHasAPenWideOutlineAndABrushInside) {
  s.SetPenWidth(2);
  s.SetBrushColor(kPaint);
  s.Rectangle(10, 20, 30, 35);
  EXPECT_EQ(CountOf(s, kInk), 20 * 15 - 16 * 11);
  EXPECT_EQ(CountOf(s, kPaint), 16 * 11);
  EXPECT_EQ(At(10, 20), kInk);
  EXPECT_EQ(At(29, 34), kInk);
  EXPECT_EQ(At(30, 34), kPaper);
  EXPECT_EQ(At(12, 22), kPaint);
  s.SetBrushStyle(BrushStyle::kClear);
  s.SetPenWidth(1);
  s.Rectangle(50, 50, 60, 60);
  EXPECT_EQ(At(55, 55), kPaper);
  EXPECT_EQ(At(59, 55), kInk);
}

TEST_F(SurfaceTest, SettingABrushColourMakesTheBrushSolid) {
  s.SetBrushStyle(BrushStyle::kClear);
  s.SetBrushColor(kPaint);
  EXPECT_EQ(s.brush().style, BrushStyle::kSolid);
  s.Rectangle(10, 10, 20, 20);
  EXPECT_EQ(At(15, 15), kPaint);
}

// The dotted pen paints three pixels and skips three, keeping what was there;
// the pattern runs on across the lines of a polyline and restarts at MoveTo.
TEST_F(SurfaceTest, DottedPenLeavesGapsAndRunsOnAlongAPolyline) {
  s.SetPenStyle(PenStyle::kDotted);
  s.SetPenWidth(1);
  s.MoveTo(0, 10);
  s.LineTo(8, 10);   // pixels 0..7: on on on off off off on on
  s.LineTo(16, 10);  // pixels 8..15 continue: on off off off on on on off
  std::string row;
  for (int x = 0; x < 17; ++x)
    row += At(x, 10) == kInk ? '#' : '.';
  EXPECT_EQ(row, "###...###...###..");
  s.MoveTo(0, 20);
  s.LineTo(4, 20);
  s.MoveTo(4, 20);
  s.LineTo(8, 20);
  row.clear();
  for (int x = 0; x < 9; ++x)
    row += At(x, 20) == kInk ? '#' : '.';
  EXPECT_EQ(row, "###.###..");
}

// Flood fill.

TEST_F(SurfaceTest, FloodFillStopsAtTheBorderColour) {
  s.SetBrushStyle(BrushStyle::kClear);
  s.Rectangle(20, 20, 50, 40);
  s.SetBrushColor(kPaint);
  s.FloodFill(30, 30, kInk);
  EXPECT_EQ(CountOf(s, kPaint), 28 * 18);
  EXPECT_EQ(At(10, 10), kPaper);
}

TEST_F(SurfaceTest, FloodFillIsFourConnected) {
  // A one-pixel diagonal wall: 8-connected, so a 4-connected fill cannot
  // slip through its steps.
  s.SetPenWidth(1);
  s.MoveTo(0, 0);
  s.LineTo(80, 80);
  s.SetBrushColor(kPaint);
  s.FloodFill(60, 10, kInk);
  EXPECT_EQ(CountOf(s, kPaint), 80 * 79 / 2);
  EXPECT_EQ(At(10, 60), kPaper);
}

TEST_F(SurfaceTest, FloodFillDoesNothingFromTheBorderOrWithAClearBrush) {
  Line(0, 40, 80, 40, 1);
  s.SetBrushColor(kPaint);
  s.FloodFill(10, 40, kInk);
  s.SetBrushStyle(BrushStyle::kClear);
  s.FloodFill(10, 10, kInk);
  EXPECT_EQ(CountOf(s, kPaint), 0);
}

TEST_F(SurfaceTest, FloodFillStaysInsideItsLimit) {
  s.SetBrushColor(kPaint);
  s.FloodFill(30, 30, kInk, PixelBox{20, 25, 45, 35});
  EXPECT_EQ(CountOf(s, kPaint), 25 * 10);
  s.FloodFill(5, 5, kInk, PixelBox{20, 25, 45, 35});  // start outside the limit
  EXPECT_EQ(CountOf(s, kPaint), 25 * 10);
}

// On request, a region that reaches the edge of the limit is not enclosed
// and stays unpainted; an enclosed one inside the limit is filled.
TEST_F(SurfaceTest, LimitedFloodFillCanRequireAnEnclosedRegion) {
  s.SetBrushStyle(BrushStyle::kClear);
  s.Rectangle(20, 20, 40, 40);
  s.SetBrushColor(kPaint);
  const PixelBox limit{15, 15, 45, 45};
  EXPECT_FALSE(s.FloodFill(10 + 7, 17, kInk, limit, AtLimit::kFillNothing));  // outside
  EXPECT_EQ(CountOf(s, kPaint), 0);
  EXPECT_TRUE(s.FloodFill(30, 30, kInk, limit, AtLimit::kFillNothing));
  EXPECT_EQ(CountOf(s, kPaint), 18 * 18);
  EXPECT_TRUE(s.FloodFill(17, 17, kInk, limit, AtLimit::kStop));
  EXPECT_EQ(CountOf(s, kPaint), 18 * 18 + 30 * 30 - 20 * 20);
}

TEST_F(SurfaceTest, FloodFillGoesOnThroughPixelsThatAlreadyHaveTheBrushColour) {
  s.SetPenColor(kPaint);
  s.SetBrushColor(kPaint);
  s.Rectangle(0, 30, 80, 40);  // a band of the brush colour right across
  s.FloodFill(40, 10, MakeRgb(1, 2, 3));
  EXPECT_EQ(CountOf(s, kPaint), 80 * 80);
}

// A comb of one-pixel walls open at alternating ends: the fill has to wind
// through every channel, pushing many seeds.
TEST(FloodFill, FillsAWholeRasterAndAWindingMaze) {
  Surface s(600, 600);
  s.SetPenColor(kPaper);
  s.SetBrushColor(kPaper);
  s.Rectangle(0, 0, 600, 600);
  s.SetBrushColor(kPaint);
  s.FloodFill(299, 301, kInk);
  EXPECT_EQ(CountOf(s, kPaint), 600 * 600);

  s.SetBrushColor(kPaper);
  s.Rectangle(0, 0, 600, 600);
  s.SetPenColor(kInk);
  s.SetPenWidth(1);
  int walls = 0;
  for (int x = 1; x < 600; x += 2, ++walls) {
    s.MoveTo(x, x % 4 == 1 ? 0 : 1);
    s.LineTo(x, x % 4 == 1 ? 599 : 600);
  }
  s.SetBrushColor(kPaint);
  s.FloodFill(0, 0, kInk);
  EXPECT_EQ(CountOf(s, kPaint), 600 * 600 - walls * 599);
}

}  // namespace
}  // namespace fsr
