// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/frame_pipeline.h"
#include "scene/scene_geometry.h"
#include "scene/view_transform.h"
#include "tests/test_support.h"

namespace fsr {
namespace {

// Whether the pixel (x, y) lies inside the polygon, or within `slack` pixels
// of its edges.
bool InsidePolygon(const std::vector<RasterPoint>& polygon, int x, int y, double slack) {
  bool inside = false;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const double xi = polygon[i].X, yi = polygon[i].Y, xj = polygon[j].X, yj = polygon[j].Y;
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    const double dx = xj - xi, dy = yj - yi, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((x - xi) * dx + (y - yi) * dy) / len2, 0.0, 1.0) : 0;
    if (std::hypot(x - (xi + t * dx), y - (yi + t * dy)) <= slack) return true;
  }
  return inside;
}

// The state of the window after start-up, drawn into a plain raster.
class FrameTest : public ::testing::Test {
 protected:
  FrameTest() {
    BuildStaticScene(*world);
    Rebuild(app::DesignedSettings().apparatus);
  }

  void Rebuild(const app::ApparatusSliders& sliders) {
    app::RefreshApparatus(world->state.inputs, world->apparatus, sliders);
    app::RecomputeApparatus(*world);
  }
  void Draw(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      DrawScene(*world, offscreen, view, target);
  }
  // The frame at the start-up voltage and gun angle for a current and view.
  void DrawArrowCase(int current_milliamps, int rot_x_degrees, int rot_y_degrees) {
    Rebuild({250, current_milliamps, 0});
    view.rot_x_degrees = rot_x_degrees;
    view.rot_y_degrees = rot_y_degrees;
    Draw();
  }
  Rgb At(int x, int y) const { return target.raster.at(x, y); }
  Rgb At(const TPoint3& rotated) const {
    const RasterPoint r = ProjectPoint(rotated);
    return At(r.X, r.Y);
  }
  int Count(Rgb color) const {
    int n = 0;
    for (int y = 0; y < kFrameSize; ++y)
      for (int x = 0; x < kFrameSize; ++x)
        n += At(x, y) == color;
    return n;
  }
  std::uint64_t Hash() const {
    test::Hasher h;
    for (int y = 0; y < kFrameSize; ++y)
      for (int x = 0; x < kFrameSize; ++x)
        h.Add(static_cast<std::int32_t>(At(x, y)));
    return h.value();
  }

  std::unique_ptr<World> world = test::MakeWorld();
  Surface offscreen{kFrameSize, kFrameSize};
  RasterTarget target;
  ViewControls view = app::DesignedSettings().view;  // coils hidden, all axis boxes ticked
};

TEST_F(FrameTest, StartUpFrameShowsBulbGunArrowAndBeam) {
  Draw();
  EXPECT_EQ(At(300, 300), kArrowFill);  // the arrow through the centre, filled
  EXPECT_GT(Count(kRed), 0);
  for (int k = 1; k <= world->state.run.SampleCount; ++k) {
    ASSERT_EQ(At(world->BeamRot[k]), kBlue) << "sample " << k;
  }
  // The bulb's rings, read downwards below the centre.
  const struct {
    int y;
    Rgb color;
  } bulb[] = {{480, kBulbFill}, {494, kRim2}, {496, kRim1},
              {498, kRim3},     {499, kGrey}, {502, kBackground}};
  for (const auto& ring : bulb)
    EXPECT_EQ(At(300, ring.y), ring.color) << "y = " << ring.y;
  // Gun: a black holder rod ending in a blue barrel.
  EXPECT_EQ(At(world->HolderRot[1]), kBlack);
  EXPECT_EQ(At(world->BarrelRot[1]), kBlue);
  EXPECT_GT(Count(kCubeGrey), 0);
}

// The one-pixel outline of the background keeps the pen colour the frame
// before ended with: black on the very first frame, then blue (the beam) or,
// after a frame with coils, red (the near coil).
TEST_F(FrameTest, OutlineShowsThePenColourOfThePreviousFrame) {
  const auto outline = [this] {
    const Rgb c = At(0, 0);
    EXPECT_EQ(At(599, 0), c);
    EXPECT_EQ(At(0, 599), c);
    EXPECT_EQ(At(599, 300), c);
    EXPECT_EQ(At(1, 1), kBackground);
    return c;
  };
  Draw();
  EXPECT_EQ(outline(), kBlack);
  Draw();
  EXPECT_EQ(outline(), kBlue);
  view.coils = true;
  Draw();
  EXPECT_EQ(outline(), kBlue);  // still the colour of the frame without coils
  Draw();
  EXPECT_EQ(outline(), kRed);
  view.coils = false;
  Draw();
  EXPECT_EQ(outline(), kRed);
  Draw();
  EXPECT_EQ(outline(), kBlue);
}

TEST_F(FrameTest, NoCurrentMeansNoArrowAndAStraightBeam) {
  Rebuild({400, 0, 0});
  view.rot_x_degrees = 0;
  view.rot_y_degrees = 0;
  Draw();
  EXPECT_EQ(Count(kArrowFill), 0);
  EXPECT_EQ(Count(kRed), 0);
  // Straight up from the gun exit at x = -160: pixel column 140.
  for (int k = 1; k <= world->state.run.SampleCount; ++k) {
    const RasterPoint p = ProjectPoint(world->BeamRot[k]);
    ASSERT_EQ(p.X, 140) << k;
    ASSERT_EQ(At(p.X, p.Y), kBlue) << k;
  }
}

struct ArrowViewCase {
  const char* name;
  int current_milliamps;
  int rot_x_degrees, rot_y_degrees;
  friend void PrintTo(const ArrowViewCase& c, std::ostream* out) { *out << c.name; }
};

class UnfilledArrowTest : public FrameTest, public ::testing::WithParamInterface<ArrowViewCase> {};

// Where the outline runs through the centre (a bare head at small currents,
// the arrow plane seen edge-on) the fill starts on red and nothing is pink.
TEST_P(UnfilledArrowTest, LeavesTheOutlineRedAndUnfilled) {
  const ArrowViewCase& c = GetParam();
  DrawArrowCase(c.current_milliamps, c.rot_x_degrees, c.rot_y_degrees);
  EXPECT_EQ(At(300, 300), kRed);
  EXPECT_GT(Count(kRed), 0);
  EXPECT_EQ(Count(kArrowFill), 0);
}

INSTANTIATE_TEST_SUITE_P(Views, UnfilledArrowTest,
                         ::testing::Values(ArrowViewCase{"EdgeOn", 1100, 0, 0},
                                           ArrowViewCase{"EdgeOnReversed", -2500, 0, 0},
                                           ArrowViewCase{"BareHead", 7, 7, -16},
                                           ArrowViewCase{"BareHeadReversed", -14, 7, -16},
                                           ArrowViewCase{"BareHeadTurned", 1, 60, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

// Seen end-on, the field's arrow is a sliver; a circle of 14 pixels round the
// centre with a cross says the field points away from the viewer (a positive
// current, head-on), with a dot that it points towards the viewer. In the
// start-up view, 17 degrees off end-on, the arrow shows itself.
TEST_F(FrameTest, TheFieldSeenEndOnIsACircleWithACrossOrADot) {
  struct Case {
    int milliamps, rot_x, rot_y;
    bool symbol, dot;
  };
  const Case cases[] = {
      {1100, 0, 0, true, false},  {-2500, 0, 0, true, true},    {1100, 0, 180, true, true},
      {1100, 5, -5, true, false}, {1100, 7, -16, false, false}, {1100, 90, 0, false, false},
  };
  for (const Case& c : cases) {
    DrawArrowCase(c.milliamps, c.rot_x, c.rot_y);
    const std::string name = std::to_string(c.milliamps) + " mA, view " + std::to_string(c.rot_x) +
                             "/" + std::to_string(c.rot_y);
    // The ring: left and right of the centre at the circle's radius.
    EXPECT_EQ(At(300 - 14, 300) == kRed && At(300 + 14, 300) == kRed, c.symbol) << name;
    if (!c.symbol) continue;
    // A dot fills the middle; a cross leaves the middle's sides free.
    EXPECT_EQ(At(300 + 3, 300) == kRed && At(300, 300 + 3) == kRed, c.dot) << name;
    EXPECT_EQ(At(300 + 7, 300 + 7) == kRed && At(300 - 7, 300 + 7) == kRed, !c.dot) << name;
  }
}

// Views found by a sweep in which the outline neither encloses nor covers the
// centre: unlimited, the fill would run from there over the whole picture.
// The arrow stays an unfilled outline instead.
class OpenArrowTest : public FrameTest, public ::testing::WithParamInterface<ArrowViewCase> {};

TEST_P(OpenArrowTest, PaintsNoPinkAnywhere) {
  const ArrowViewCase& c = GetParam();
  DrawArrowCase(c.current_milliamps, c.rot_x_degrees, c.rot_y_degrees);
  EXPECT_EQ(Count(kArrowFill), 0);
  EXPECT_GT(Count(kRed), 0);
  // The fault this guards against: the same fill without its limit: from
  // the centre, which the open outline does not enclose, it floods the
  // picture.
  ASSERT_NE(offscreen.raster().at(300, 300), kRed);
  offscreen.SetBrushColor(kArrowFill);
  offscreen.FloodFill(300, 300, kRed);
  offscreen.CopyTo(target.raster);
  EXPECT_GT(Count(kArrowFill), 300000);
}

INSTANTIATE_TEST_SUITE_P(Views, OpenArrowTest,
                         ::testing::Values(ArrowViewCase{"Weak", 15, 155, 15},
                                           ArrowViewCase{"WeakReversed", -15, -155, -15},
                                           ArrowViewCase{"Twenty", 20, -15, 155},
                                           ArrowViewCase{"ReversedNearlyEdgeOn", -300, 35, -150}),
                         [](const auto& info) { return std::string(info.param.name); });

// Over a grid of views and currents, every pink pixel lies inside the arrow:
// within its projected outline (a pixel's slack for the rounding of the pen).
TEST_F(FrameTest, PinkNeverLeavesTheArrow) {
  for (int mA : {-5000, -1100, -300, -15, 7, 15, 20, 100, 1100, 5000}) {
    Rebuild({250, mA, 0});
    for (int rx = -180; rx < 180; rx += 45) {
      for (int ry = -180; ry < 180; ry += 45) {
        view.rot_x_degrees = rx;
        view.rot_y_degrees = ry;
        Draw();
        std::vector<RasterPoint> outline;
        for (int i = 1; i <= 7; ++i)
          outline.push_back(ProjectPoint(world->ArrowRot[i]));
        for (int y = 0; y < kFrameSize; ++y) {
          for (int x = 0; x < kFrameSize; ++x) {
            if (At(x, y) != kArrowFill) continue;
            ASSERT_TRUE(InsidePolygon(outline, x, y, 1.0))
                << mA << " mA, view " << rx << "/" << ry << ", pixel " << x << "," << y;
          }
        }
      }
    }
  }
}

TEST_F(FrameTest, AxesFollowTheirBoxes) {
  Draw(2);  // past the first frame's black outline
  const std::uint64_t without = Hash();
  world->state.switches.AxesVisible = true;
  view.x_axis = view.y_axis = view.z_axis = false;
  Draw();
  EXPECT_EQ(Hash(), without);  // switched on, but no axis ticked

  view.x_axis = true;
  Draw();
  const int x_only = Count(kBlack);
  // Along the x axis, halfway from its start to its tip (clear of the gun).
  const TPoint3 a = world->AxesRot[1], b = world->AxesRot[2];
  EXPECT_EQ(At(TPoint3{(a.x + 3 * b.x) / 4, (a.y + 3 * b.y) / 4, (a.z + 3 * b.z) / 4}), kBlack);
  view.y_axis = true;
  Draw();
  EXPECT_GT(Count(kBlack), x_only);
  EXPECT_EQ(At(world->AxesRot[13]), kBlack);  // the letter y
  view.z_axis = true;
  Draw();
  EXPECT_EQ(At(world->AxesRot[25]), kBlack);  // the letter z
}

// Measured across a vertical beam (no current, both view sliders at 0): as
// many pixels as the chosen width.
TEST_F(FrameTest, BeamIsAsWideAsChosen) {
  Rebuild({400, 0, 0});
  view.rot_x_degrees = view.rot_y_degrees = 0;
  for (int width = 1; width <= 5; ++width) {
    world->state.switches.BeamWidth = static_cast<std::uint8_t>(width);
    Draw();
    int across = 0;
    for (int x = 120; x < 160; ++x)
      across += At(x, 240) == kBlue;
    EXPECT_EQ(across, width);
  }
}

// With the coils shown, the far coil is drawn before the beam and the near
// coil after it, in every view.
TEST_F(FrameTest, NearCoilCoversTheBeamAndTheBeamCoversTheFarCoil) {
  // Masks of the two coils and the beam, each drawn alone with its pen.
  const auto mask = [this](const auto& table, int count, int width) {
    auto s = std::make_unique<Surface>(kFrameSize, kFrameSize);
    s->SetPenColor(kWhite);
    s->SetBrushColor(kWhite);
    s->Rectangle(0, 0, kFrameSize, kFrameSize);
    s->SetPenColor(kBlack);
    s->SetPenWidth(width);
    const RasterPoint first = ProjectPoint(table[1]);
    s->MoveTo(first.X, first.Y);
    for (int i = 1; i <= count; ++i) {
      const RasterPoint p = ProjectPoint(table[i]);
      s->LineTo(p.X, p.Y);
    }
    return s;
  };
  // Views in which the start-up orbit crosses both coils.
  const struct { int rot_x, rot_y; } views[] = {{0, 60}, {-60, -30}, {30, -60}};
  for (const auto& v : views) {
    SCOPED_TRACE(::testing::Message() << "view " << v.rot_x << "/" << v.rot_y);
    view = {v.rot_x, v.rot_y, true, true, true, /*coils=*/true};
    Draw();
    const auto far = mask(world->Coil1Rot, kCoilPoints, 3);
    const auto near = mask(world->Coil2Rot, kCoilPoints, 3);
    const auto beam =
        mask(world->BeamRot, world->state.run.SampleCount, world->state.switches.BeamWidth);
    int over = 0, under = 0;
    for (int y = 0; y < kFrameSize; ++y) {
      for (int x = 0; x < kFrameSize; ++x) {
        if (beam->raster().at(x, y) != kBlack) continue;
        if (near->raster().at(x, y) == kBlack) {
          ++over;
          ASSERT_EQ(At(x, y), kRed) << x << "," << y;
        } else if (far->raster().at(x, y) == kBlack) {
          ++under;
          ASSERT_EQ(At(x, y), kBlue) << x << "," << y;
        }
      }
    }
    EXPECT_GT(over, 0);
    EXPECT_GT(under, 0);
  }
}

// The whole start-up picture, pinned: the first frame (black outline) and the
// second (blue outline).
// Where a rotated coordinate lands on an exact half in one arithmetic and
// beside it in the other, the two paths draw some pixels differently (about
// 1 in 200 random settings; the beam itself agreed in every one of 20000).
// Each path's frame is pinned.
TEST_F(FrameTest, EachArithmeticsFrameIsPinnedWhereTheyDiffer) {
  Rebuild({178, 2187, 22});
  view.rot_x_degrees = 60;
  view.rot_y_degrees = -90;
  Draw(2);
  EXPECT_EQ(Hash(), kCoreIsDouble ? 0x800bbd7d4632d830ull : 0x8cc8864d9a85e1f8ull);
}

TEST_F(FrameTest, StartUpFramesArePinned) {
  Draw();
  EXPECT_EQ(Hash(), 0x9a8f24b05ef8fcb4ull);
  Draw();
  EXPECT_EQ(Hash(), 0xd97d8a601b733de8ull);
}

}  // namespace
}  // namespace fsr
