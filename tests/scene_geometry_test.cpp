// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/scene_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "app/frame_pipeline.h"
#include "sim/trajectory.h"
#include "tests/test_support.h"

namespace fsr {
namespace {

struct HalfLengthCase {
  int current_milliamps;
  int half_length;
};

// P * 0.035 in extended precision: at odd multiples of 100 mA the product is
// an exact half and goes to the even integer.
TEST(ArrowHalfLength, RoundsExactHalvesToEven) {
  const HalfLengthCase cases[] = {{1100, 38}, {-1100, -38}, {100, 4},  {300, 10},  {500, 18},
                                  {700, 24},  {-700, -24},  {900, 32}, {4900, 172}};
  for (const auto& c : cases) {
    EXPECT_EQ(ArrowHalfLength(app::Amperes(c.current_milliamps)), c.half_length)
        << c.current_milliamps;
  }
  // The start-up case is the one where precision shows: a double product lands
  // just above 38.5.
  EXPECT_EQ(std::lrint(1100 * 0.035), 39);
}

TEST(ArrowHalfLength, FollowsTheCurrentEverywhere) {
  const HalfLengthCase cases[] = {{0, 0},      {1, 0},        {14, 0},    {-14, 0},
                                  {15, 1},     {-15, -1},     {1000, 35}, {2000, 70},
                                  {5000, 175}, {-5000, -175}, {1234, 43}, {-3333, -117}};
  for (const auto& c : cases) {
    EXPECT_EQ(ArrowHalfLength(app::Amperes(c.current_milliamps)), c.half_length)
        << c.current_milliamps;
  }
}

struct ArrowCase {
  const char* name;
  friend void PrintTo(const ArrowCase& c, std::ostream* out) { *out << c.name; }
  int current_milliamps;
  int shaft_half;  // |z| of entries 1..3, 6, 7
  int tip_z;       // z of entry 5
};

class ArrowTest : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowTest, HeadPointsAlongTheField) {
  const ArrowCase& c = GetParam();
  // Odd multiples of 100 mA land on an exact half only in x87 extended.
  if (c.current_milliamps % 200 != 0 && c.current_milliamps % 100 == 0) {
  }
  auto world = test::MakeWorld();
  SetCurrent(world->state.inputs, DesignedApparatus(), app::Amperes(c.current_milliamps));
  BuildDynamicScene(*world);
  const int p = c.shaft_half;
  const TPoint3 expected[7] = {{-10, -10, -p},  {10, 10, -p},  {10, 10, p},  {20, 20, p},
                               {0, 0, c.tip_z}, {-20, -20, p}, {-10, -10, p}};
  for (int i = 1; i <= 7; ++i)
    EXPECT_EQ(world->Arrow[i], expected[i - 1]) << "entry " << i;
}

INSTANTIATE_TEST_SUITE_P(Currents, ArrowTest,
                         ::testing::Values(ArrowCase{"StartUp", 1100, 38, 98},
                                           ArrowCase{"Reversed", -1100, -38, -98},
                                           ArrowCase{"HeadOnlyPositive", 7, 0, 60},
                                           ArrowCase{"HeadOnlyNegative", -14, 0, -60},
                                           ArrowCase{"Strongest", 5000, 175, 235},
                                           ArrowCase{"StrongestReversed", -5000, -175, -235}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GunCase {
  const char* name;
  friend void PrintTo(const GunCase& c, std::ostream* out) { *out << c.name; }
  int angle_tenth_degrees;
  TPoint3 barrel_end;
};

class GunTest : public ::testing::TestWithParam<GunCase> {};

TEST_P(GunTest, BarrelPointsAgainstTheFlight) {
  const GunCase& c = GetParam();
  auto world = test::MakeWorld();
  SetGunAngle(world->state.inputs, app::Radians(c.angle_tenth_degrees));
  BuildDynamicScene(*world);
  EXPECT_EQ(world->Barrel[1], c.barrel_end);
  EXPECT_EQ(world->Barrel[2], (TPoint3{-160, 0, 0}));
  EXPECT_EQ(world->Holder[1], (TPoint3{-220, 0, 0}));
  EXPECT_EQ(world->Holder[2], (TPoint3{-156, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Angles, GunTest,
                         ::testing::Values(GunCase{"Upright", 0, {-160, 30, 0}},
                                           GunCase{"AlongTheField", 900, {-160, 0, 30}},
                                           GunCase{"AgainstTheField", -900, {-160, 0, -30}},
                                           GunCase{"Thirty", 300, {-160, 26, 15}},
                                           GunCase{"MinusFortyFive", -450, {-160, 21, -21}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cube, RunsFromMinus199To200) {
  auto world = test::MakeWorld();
  BuildDynamicScene(*world);
  const TPoint3 corners[8] = {{-199, -199, -199}, {-199, 200, -199}, {200, 200, -199},
                              {200, -199, -199},  {200, -199, 200},  {200, 200, 200},
                              {-199, 200, 200},   {-199, -199, 200}};
  for (int i = 1; i <= 8; ++i)
    EXPECT_EQ(world->Cube[i], corners[i - 1]) << "corner " << i;
}

TEST(Coils, WindFourTurnsBetweenTheirEndPlanes) {
  auto world = test::MakeWorld();
  BuildStaticScene(*world);
  EXPECT_EQ(world->Coil1[1].z, 160);
  EXPECT_EQ(world->Coil1[2000].z, 144);
  EXPECT_EQ(world->Coil2[1].z, -160);
  EXPECT_EQ(world->Coil2[2000].z, -144);
  // The phase starts at 0, a quarter turn is 125 points, and it runs on into
  // the second coil, which starts after eight full turns.
  EXPECT_EQ(world->Coil1[1], (TPoint3{290, 0, 160}));
  EXPECT_EQ(world->Coil1[126].x, 0);
  EXPECT_EQ(world->Coil1[126].y, 290);
  EXPECT_EQ(world->Coil1[251].x, -290);
  EXPECT_EQ(world->Coil2[1].x, 290);
  EXPECT_EQ(world->Coil2[1].y, 0);
  for (const CoilTable* coil : {&world->Coil1, &world->Coil2}) {
    for (int i = 1; i <= kCoilPoints; ++i) {
      const TPoint3 p = (*coil)[i];
      ASSERT_NEAR(std::hypot(p.x, p.y), 290.0, 0.75) << "point " << i;
      if (i > 1) {
        ASSERT_LE(std::abs(p.z - (*coil)[i - 1].z), 1) << "point " << i;
      }
    }
  }
}

TEST(Axes, HaveTheirLinesLettersAndTicks) {
  auto world = test::MakeWorld();
  world->state.GunOffset = 160;
  BuildStaticScene(*world);
  const struct {
    int entry;
    TPoint3 point;
  } cases[] = {
      {1, {-180, 0, 0}},
      {2, {200, 0, 0}},
      {5, {212, -6, 0}},
      {9, {-160, 200, 0}},
      {10, {-160, -200, 0}},
      {14, {-154, -220, 0}},
      {17, {-160, 0, -200}},
      {18, {-160, 0, 200}},
      {19, {-160, 3, -194}},  // the z arrow's head at the near end
      {26, {-160, 0, -215}},
      // x ticks, without the gun offset: t = 1, 19 and 21.
      {27, {-180, 5, 0}},
      {28, {-180, -5, 0}},
      {63, {180, 5, 0}},
      {68, {220, -5, 0}},
      // Entry 69 is never written.
      {69, {0, 0, 0}},
      // z ticks on the axis through the gun exit: t = 1 and 21.
      {70, {-160, -5, -180}},
      {71, {-160, 5, -180}},
      {110, {-160, -5, 220}},
      {111, {-160, 5, 220}},
      {112, {0, 0, 0}},
      {120, {0, 0, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(world->Axes[c.entry], c.point) << "entry " << c.entry;
}

// The axes as labelled (each from its far end to the end with the arrow
// head) form a right-handed system: x to the right, y upwards, z towards the
// viewer. In it a student's F = q v x B, with q = -e, the electron leaving
// the gun along +y and the field of a positive current (along the scene's
// +z, away from the viewer: along -z as labelled), points along +x, to the
// bulb's centre, where the path bends.
TEST(Axes, TheLabelledSystemIsRightHandedAndTheForceBendsTheBeamAsDrawn) {
  auto world = test::MakeWorld();
  world->state.GunOffset = 160;
  BuildStaticScene(*world);
  using V = std::array<double, 3>;
  const auto point = [&](int entry) {
    const TPoint3& p = world->Axes[entry];
    return V{double(p.x), double(p.y), double(p.z)};
  };
  const auto minus = [](V a, V b) { return V{a[0] - b[0], a[1] - b[1], a[2] - b[2]}; };
  const auto dot = [](V a, V b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
  const auto cross = [](V a, V b) {
    return V{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  };
  // Of an axis's two ends, the one beside its arrow head.
  const auto labelled = [&](int end1, int end2, int head) {
    const V a = point(end1), b = point(end2), h = point(head);
    const V to_a = minus(a, h), to_b = minus(b, h);
    return dot(to_a, to_a) < dot(to_b, to_b) ? minus(a, b) : minus(b, a);
  };
  const V x = labelled(1, 2, 3), y = labelled(9, 10, 11), z = labelled(17, 18, 19);
  EXPECT_GT(x[0], 0);  // to the right
  EXPECT_LT(y[1], 0);  // upwards (the scene's y runs down)
  EXPECT_LT(z[2], 0);  // towards the viewer
  EXPECT_GT(dot(cross(x, y), z), 0);

  // v and B in the labelled system (unit axes), F = -e v x B, back in the scene.
  const auto unit = [&](V a) {
    const double n = std::sqrt(dot(a, a));
    return V{a[0] / n, a[1] / n, a[2] / n};
  };
  const V ex = unit(x), ey = unit(y), ez = unit(z);
  const V v_scene{0, -1, 0}, b_scene{0, 0, 1};
  const V v{dot(v_scene, ex), dot(v_scene, ey), dot(v_scene, ez)};
  const V b{dot(b_scene, ex), dot(b_scene, ey), dot(b_scene, ez)};
  const V f = cross(v, b);
  const V force{-(f[0] * ex[0] + f[1] * ey[0] + f[2] * ez[0]),
                -(f[0] * ex[1] + f[1] * ey[1] + f[2] * ez[1]),
                -(f[0] * ex[2] + f[1] * ey[2] + f[2] * ez[2])};
  EXPECT_NEAR(force[0], 1, 1e-12);  // along the scene's +x, the labelled +x
  app::RunPath(world->apparatus, world->state, world->Beam, {250, 1100, 0});
  EXPECT_GT(world->Beam[40].x, -world->state.GunOffset);  // the beam bends that way
}

}  // namespace
}  // namespace fsr
