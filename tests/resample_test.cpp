// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture shown at another scale: lines keep their weight everywhere.
#include "render/resample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace fsr {
namespace {

constexpr Rgb kGround = MakeRgb(200, 200, 200);

// A 600 x 600 frame of ground with one-pixel black lines: a row at y = 300
// and columns every 20 pixels from x = 160 (like the axis and its ticks).
Raster AxisFrame() {
  Raster frame(600, 600);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 600; ++x)
      frame.row(y)[x] = y == 300 || (x >= 160 && x % 20 == 0) ? MakeRgb(0, 0, 0) : kGround;
  }
  return frame;
}

// How dark a column (or a row) of the result is in total, in pixels of black.
double Ink(const std::vector<std::uint8_t>& rgba, int size, int index, bool column, int from,
           int to) {
  double ink = 0;
  for (int i = from; i < to; ++i) {
    const int x = column ? index : i;
    const int y = column ? i : index;
    ink += (200.0 - rgba[(static_cast<std::size_t>(y) * size + x) * 4]) / 200;
  }
  return ink;
}

// A canvas takes R, G, B, A bytes; the raster holds 0xffRRGGBB words.
TEST(CanvasBytes, AreRedGreenBlueAndOpaqueInRasterOrder) {
  Raster frame(3, 2);
  const Rgb colours[] = {
      MakeRgb(1, 2, 3),      MakeRgb(255, 0, 0), MakeRgb(0, 255, 0), MakeRgb(0, 0, 255),
      MakeRgb(200, 100, 50), 0x00123456u};  // no alpha: the canvas still gets an opaque pixel
  for (int i = 0; i < 6; ++i)
    frame.row(i / 3)[i % 3] = colours[i];
  std::vector<std::uint8_t> bytes(3 * 2 * 4, 0);
  CopyAsCanvasBytes(frame, bytes.data());
  const std::vector<std::uint8_t> expected = {1,   2,   3,  255, 255,  0,    0,    255,
                                              0,   255, 0,  255, 0,    0,    255,  255,
                                              200, 100, 50, 255, 0x12, 0x34, 0x56, 255};
  EXPECT_EQ(bytes, expected);
}

TEST(AreaResampler, LinesKeepTheirWeightAtEveryScale) {
  const Raster frame = AxisFrame();
  AreaResampler resampler;
  for (const int size : {372, 472, 517, 551, 849, 1698}) {
    const double f = size / 600.0;
    const std::vector<std::uint8_t>& rgba = resampler.Resample(frame, size);
    ASSERT_EQ(rgba.size(), static_cast<std::size_t>(size) * size * 4);
    // The row at 300: the same weight f in every column between the ticks.
    for (int x = static_cast<int>(165 * f); x < static_cast<int>(175 * f); ++x) {
      EXPECT_NEAR(Ink(rgba, size, x, true, static_cast<int>(290 * f), static_cast<int>(310 * f)), f,
                  0.01)
          << size << " at column " << x;
    }
    // Every tick column: the weight f across the rows above the axis.
    for (int t = 160; t < 600; t += 20) {
      double ink = 0;
      for (int x = static_cast<int>((t - 3) * f); x <= static_cast<int>((t + 3) * f); ++x)
        ink += Ink(rgba, size, x, true, static_cast<int>(100 * f), static_cast<int>(200 * f));
      EXPECT_NEAR(ink / (static_cast<int>(200 * f) - static_cast<int>(100 * f)), f, 0.02)
          << size << " at tick " << t;
    }
    // The ground stays exactly the ground.
    EXPECT_EQ(rgba[(static_cast<std::size_t>(10) * size + 10) * 4], 200) << size;
    EXPECT_EQ(rgba[(static_cast<std::size_t>(10) * size + 10) * 4 + 3], 255) << size;
  }
}

TEST(AreaResampler, WholeMultiplesRepeatEveryPixel) {
  const Raster frame = AxisFrame();
  AreaResampler resampler;
  const std::vector<std::uint8_t>& same = resampler.Resample(frame, 600);
  for (int y = 295; y < 305; ++y) {
    for (int x = 155; x < 185; ++x) {
      const Rgb c = frame.at(x, y);
      EXPECT_EQ(same[(static_cast<std::size_t>(y) * 600 + x) * 4 + 1], GreenOf(c));
    }
  }
  const std::vector<std::uint8_t> twice = resampler.Resample(frame, 1200);
  for (int y = 590; y < 610; ++y) {
    for (int x = 310; x < 370; ++x) {
      const Rgb c = frame.at(x / 2, y / 2);
      EXPECT_EQ(twice[(static_cast<std::size_t>(y) * 1200 + x) * 4], RedOf(c)) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace fsr

namespace fsr {
namespace {

// A frame that changes here and there from one call to the next (an
// electron moving, a corner, a single pixel, nothing at all) is resampled to
// the same bytes as a new resampler makes of it, at every kind of scale.
TEST(AreaResampler, OnlyTheChangedPartIsRedoneToTheSameBytes) {
  struct Change {
    const char* what;
    int left, top, right, bottom;  // inclusive; right < left: nothing changes
  };
  const Change changes[] = {
      {"a dot with its arrows", 280, 120, 351, 190},
      {"the dot gone again", 280, 120, 351, 190},
      {"the top left corner", 0, 0, 12, 7},
      {"the bottom right corner", 590, 596, 599, 599},
      {"one pixel", 301, 77, 301, 77},
      {"nothing", 1, 0, 0, 0},
      {"a whole row", 0, 333, 599, 333},
  };
  const Raster ground = AxisFrame();
  for (const int size : {25, 450, 599, 600, 601, 900, 1200}) {  // 25: 25 rows under a pixel
    Raster frame = AxisFrame();
    AreaResampler kept;
    kept.Resample(frame, size);
    int shade = 0;
    for (const Change& c : changes) {
      for (int y = c.top; y <= c.bottom; ++y) {
        for (int x = c.left; x <= c.right; ++x) {
          frame.row(y)[x] =
              c.what == std::string("the dot gone again")
                  ? ground.at(x, y)
                  : MakeRgb((x * 7 + shade) % 256, (y * 3) % 256, (x + y + shade) % 256);
        }
      }
      shade += 40;
      AreaResampler fresh;
      EXPECT_EQ(kept.Resample(frame, size), fresh.Resample(frame, size)) << size << ", " << c.what;
    }
  }
}

}  // namespace
}  // namespace fsr
