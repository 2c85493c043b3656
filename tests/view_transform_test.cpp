// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/view_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/frame_pipeline.h"
#include "scene/scene_geometry.h"
#include "tests/test_support.h"

namespace fsr {

// It stands in fsr, outside the anonymous namespace below, because GoogleTest looks for PrintTo by
// argument-dependent lookup in the namespace of the printed type. A failed comparison then shows
// the pixel as (x, y).
void PrintTo(const RasterPoint& p, std::ostream* out) {
  *out << "(" << p.X << ", " << p.Y << ")";
}

namespace {

// SetViewAngles takes slider positions in degrees, stores radians in state.view and changes the
// sign of the horizontal one.
TEST(ViewAngles, ComeFromTheSlidersInDegrees) {
  SimState state;
  SetViewAngles(state, 7, -16);  // start-up view
  EXPECT_DOUBLE_EQ(state.view.RotX, 7 * M_PI / 180);
  EXPECT_DOUBLE_EQ(state.view.RotY, 16 * M_PI / 180);  // the horizontal slider is inverted
  // Both end stops give -pi: the vertical slider directly, the horizontal one through its sign
  // change. The angles are stored as they come, not folded into a half-open range.
  SetViewAngles(state, -180, 180);
  EXPECT_DOUBLE_EQ(state.view.RotX, -M_PI);
  EXPECT_DOUBLE_EQ(state.view.RotY, -M_PI);
}

// One row of the table below: a view, a scene point and what must come out of each of the two
// stages, rotation and projection.
struct CornerCase {
  const char* name;
  // As a friend defined in the class it is found by argument-dependent lookup, so GoogleTest shows
  // the case by its name instead of its bytes.
  friend void PrintTo(const CornerCase& c, std::ostream* out) { *out << c.name; }
  // Slider positions as given to SetViewAngles, so the angle about y has the opposite sign: -90
  // here is a RotY of +90 degrees.
  int rot_x_degrees, rot_y_degrees;
  TPoint3 corner;
  TPoint3 rotated;
  RasterPoint raster;
};

class CubeCornerTest : public ::testing::TestWithParam<CornerCase> {};

// Checks the two stages separately, so a failure tells whether the rotation or the projection went
// wrong.
TEST_P(CubeCornerTest, RotatesAndProjects) {
  const CornerCase& c = GetParam();
  SimState state;
  SetViewAngles(state, c.rot_x_degrees, c.rot_y_degrees);
  // The projection gets the already rounded point, so the expected pixel contains both roundings.
  // FrontTopLeft: 3500 * -199 / 3301 = -211.0, which gives pixel 300 - 211 = 89.
  const TPoint3 rotated = RotatePoint(c.corner, state.view.RotX, state.view.RotY);
  EXPECT_EQ(rotated, c.rotated);
  EXPECT_EQ(ProjectPoint(rotated), c.raster);
}

// Unrotated, a corner at depth z projects to 300 + Round(3500 x / (z + 3500)):
// nearer corners (z = -199) spread further from the centre than far ones.
INSTANTIATE_TEST_SUITE_P(
    Views, CubeCornerTest,
    ::testing::Values(
        CornerCase{"FrontTopLeft", 0, 0, {-199, -199, -199}, {-199, -199, -199}, {89, 89}},
        CornerCase{"FrontBottomLeft", 0, 0, {-199, 200, -199}, {-199, 200, -199}, {89, 512}},
        CornerCase{"FrontBottomRight", 0, 0, {200, 200, -199}, {200, 200, -199}, {512, 512}},
        CornerCase{"FrontTopRight", 0, 0, {200, -199, -199}, {200, -199, -199}, {512, 89}},
        CornerCase{"BackTopRight", 0, 0, {200, -199, 200}, {200, -199, 200}, {489, 112}},
        CornerCase{"BackBottomRight", 0, 0, {200, 200, 200}, {200, 200, 200}, {489, 489}},
        CornerCase{"BackBottomLeft", 0, 0, {-199, 200, 200}, {-199, 200, 200}, {112, 489}},
        CornerCase{"BackTopLeft", 0, 0, {-199, -199, 200}, {-199, -199, 200}, {112, 112}},
        // Turned 90 degrees about x: the y axis becomes the depth direction.
        CornerCase{"QuarterTurnAboutX", 90, 0, {-199, -199, -199}, {-199, 199, -199}, {89, 511}},
        CornerCase{"QuarterTurnAboutXBack", 90, 0, {200, 200, 200}, {200, -200, 200}, {489, 111}},
        // Turned about y: the horizontal slider at -90 turns x into +z.
        CornerCase{"QuarterTurnAboutY", 0, -90, {200, 0, 0}, {0, 0, -200}, {300, 300}},
        CornerCase{"HalfTurnAboutY", 0, 180, {200, 200, 200}, {-200, 200, -200}, {88, 512}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Projection, KeepsTheOriginAtTheCentreAndScalesWithDepth) {
  // With x and y zero the depth has no influence: the origin and the point behind it share the
  // centre pixel.
  EXPECT_EQ(ProjectPoint({0, 0, 0}), (RasterPoint{300, 300}));
  EXPECT_EQ(ProjectPoint({0, 0, 350}), (RasterPoint{300, 300}));
  // At depth 0 the scale is 3500 / 3500 = 1, so scene units are pixels, and a negative y gives a
  // smaller row number.
  EXPECT_EQ(ProjectPoint({100, -100, 0}), (RasterPoint{400, 200}));
  // 3500 * 35 / 3500 = 35; 3500 * 35 / 3850 = 31.8; 3500 * 35 / 3150 = 38.9
  EXPECT_EQ(ProjectPoint({35, 35, 350}), (RasterPoint{332, 332}));
  EXPECT_EQ(ProjectPoint({35, 35, -350}), (RasterPoint{339, 339}));
  // Exact halves go to the even pixel: 3500 * 1 / 7000 = 0.5 and 3 * 3500 / 7000 = 1.5.
  EXPECT_EQ(ProjectPoint({1, 3, 3500}), (RasterPoint{300, 302}));
  // Negative halves mirror the positive ones: -0.5 becomes 0 and -1.5 becomes -2. Rounding halves
  // upwards would give 299 instead of 298.
  EXPECT_EQ(ProjectPoint({-1, -3, 3500}), (RasterPoint{300, 298}));
}

// A rotation about the origin keeps lengths whatever the angles are, so this needs no table of
// expected points. It cannot detect a wrong direction of turning; the corner cases above do that.
TEST(Rotation, KeepsDistancesFromTheOrigin) {
  const TPoint3 points[] = {{200, 200, 200}, {-199, 37, 150}, {0, -290, 160}, {-160, 0, 0}};
  // Both ends are included, so each slider takes 25 positions and the pair 625 views, among them
  // the quarter turns where a sine or cosine vanishes.
  for (int rx = -180; rx <= 180; rx += 15) {
    for (int ry = -180; ry <= 180; ry += 15) {
      SimState state;
      SetViewAngles(state, rx, ry);
      for (const TPoint3& p : points) {
        const TPoint3 q = RotatePoint(p, state.view.RotX, state.view.RotY);
        // Rounding each coordinate moves the point by at most sqrt(3) / 2.
        ASSERT_NEAR(std::hypot(q.x, q.y, q.z), std::hypot(p.x, p.y, p.z), 0.87) << rx << ", " << ry;
      }
    }
  }
}

// Samples are counted from 1 to SampleCount; entries of BeamRot beyond that must keep what they
// held.
TEST(RotateBeam, RotatesTheValidSamplesOnly) {
  auto world = test::MakeWorld();
  world->Beam[1] = {10, 20, 30};
  world->Beam[2] = {-40, 50, 60};
  world->Beam[3] = {70, 80, 90};
  // A value that none of the rotations below yields, so an entry that still holds it was not
  // written.
  const TPoint3 marker{1, 2, 3};
  world->BeamRot[1] = marker;
  world->BeamRot[3] = marker;

  // An empty run must not touch even the first entry, although Beam[1] holds a point.
  world->state.run.SampleCount = 0;
  RotateBeam(*world, 0.3, -0.2);
  EXPECT_EQ(world->BeamRot[1], marker);

  // With two samples the third is stale: Beam[3] has a point, but BeamRot[3] must stay the marker.
  // The half turn about y negates x and z and leaves y alone.
  world->state.run.SampleCount = 2;
  RotateBeam(*world, 0.0, M_PI);
  EXPECT_EQ(world->BeamRot[1], (TPoint3{-10, 20, -30}));
  EXPECT_EQ(world->BeamRot[2], (TPoint3{40, 50, -60}));
  EXPECT_EQ(world->BeamRot[3], marker);
}

TEST(RotateScene, TurnsEveryTableAndTheCoilsOnlyWhenShown) {
  auto world = test::MakeWorld();
  BuildStaticScene(*world);
  // 1100 is a slider position in thousandths of an ampere, that is 1.1 A. The current is set
  // before BuildDynamicScene so that the scene is built with it.
  SetCurrent(world->state.inputs, DesignedApparatus(), app::Amperes(1100));
  BuildDynamicScene(*world);
  const TPoint3 marker{1, 2, 3};
  world->Coil1Rot[1] = marker;
  world->Coil2Rot[2000] = marker;
  // This entry lies beyond kAxesInUse and must survive the rotation, as the two coil entries must
  // while the coils are hidden.
  world->AxesRot[112] = marker;

  const double half_turn_about_y = M_PI;
  RotateScene(*world, 0.0, half_turn_about_y, /*coils_visible=*/false);
  // The expected result of a half turn about y. It can be compared exactly because the tiny sine
  // of M_PI disappears when coordinates are rounded.
  const auto turned = [](const TPoint3& p) { return TPoint3{-p.x, p.y, -p.z}; };
  for (int i = 1; i <= 8; ++i)
    EXPECT_EQ(world->CubeRot[i], turned(world->Cube[i]));
  for (int i = 1; i <= 2; ++i)
    EXPECT_EQ(world->BarrelRot[i], turned(world->Barrel[i]));
  for (int i = 1; i <= 2; ++i)
    EXPECT_EQ(world->HolderRot[i], turned(world->Holder[i]));
  for (int i = 1; i <= 7; ++i)
    EXPECT_EQ(world->ArrowRot[i], turned(world->Arrow[i]));
  for (int i = 1; i <= kAxesInUse; ++i)
    EXPECT_EQ(world->AxesRot[i], turned(world->Axes[i]));
  EXPECT_EQ(world->AxesRot[112], marker);
  EXPECT_EQ(world->Coil1Rot[1], marker);
  EXPECT_EQ(world->Coil2Rot[2000], marker);

  // The same view once more, now with the coils: this call has to replace the markers in both coil
  // tables.
  RotateScene(*world, 0.0, half_turn_about_y, /*coils_visible=*/true);
  for (int i = 1; i <= kCoilPoints; ++i) {
    // ASSERT stops at the first wrong point; a broken coil would otherwise report every point of
    // the table.
    ASSERT_EQ(world->Coil1Rot[i], turned(world->Coil1[i])) << i;
    ASSERT_EQ(world->Coil2Rot[i], turned(world->Coil2[i])) << i;
  }
}

// The whole start-up picture in scene and raster coordinates, pinned as one
// number per table: the coils (phase carried in a double), the beam and every
// scene table, rotated to the start-up view and projected.
TEST(StartUpView, RepeatsPointForPoint) {
  auto world = test::MakeWorld();
  BuildStaticScene(*world);
  // The start positions of voltage (250) and current (1100). The run fills Beam and SampleCount,
  // so it has to come before RotateBeam.
  app::RunPath(world->apparatus, world->state, world->Beam, {250, 1100, 0});
  BuildDynamicScene(*world);
  SetViewAngles(world->state, 7, -16);
  RotateBeam(*world, world->state.view.RotX, world->state.view.RotY);
  // The coils have to be visible here, or Coil1Rot and Coil2Rot would not be filled for the hashes
  // below.
  RotateScene(*world, world->state.view.RotX, world->state.view.RotY, /*coils_visible=*/true);

  // Hashes a table as pixels: first the count, then X, Y and a constant 0 for each point. A
  // changed length, order or single pixel therefore changes the number.
  const auto projected = [](const auto& table, int count) {
    test::Hasher hasher;
    hasher.Add(count);
    for (const TPoint3* q = table.begin(); q != table.begin() + count; ++q) {
      const RasterPoint p = ProjectPoint(*q);
      hasher.Add(p.X);
      hasher.Add(p.Y);
      hasher.Add(0);
    }
    return hasher.value();
  };
  const int n = world->state.run.SampleCount;
  // The hashes are computed while this array is initialised, so the scene must be built and
  // rotated completely before it.
  const struct {
    const char* table;
    std::uint64_t hash;
    std::uint64_t expected;
  } cases[] = {
      {"Coil1", test::HashPoints(world->Coil1, kCoilPoints), 0x426e120a292ee578ull},
      {"Coil2", test::HashPoints(world->Coil2, kCoilPoints), 0xbe7e599ea063b6a8ull},
      {"BeamRot", test::HashPoints(world->BeamRot, n), 0x4c26793ee8e699ddull},
      {"Coil1Rot", test::HashPoints(world->Coil1Rot, kCoilPoints), 0xbb17ac976cab0772ull},
      {"AxesRot", test::HashPoints(world->AxesRot, kAxesInUse), 0xd91638652d48f131ull},
      {"projected BeamRot", projected(world->BeamRot, n), 0x6aeb01c9763ba9c3ull},
      {"projected Coil2Rot", projected(world->Coil2Rot, kCoilPoints), 0x8a8d524c0ceda043ull},
      {"projected AxesRot", projected(world->AxesRot, kAxesInUse), 0x6a01054ca53bf576ull},
      {"projected CubeRot", projected(world->CubeRot, 8), 0x43f539dac71b9292ull},
      {"projected ArrowRot", projected(world->ArrowRot, 7), 0xf68c0ee5a0c1b293ull},
  };
  // EXPECT with the table's name lets all tables report, which shows whether a change began in the
  // scene, the rotation or the projection.
  for (const auto& c : cases)
    EXPECT_EQ(c.hash, c.expected) << c.table;
}

}  // namespace
}  // namespace fsr
