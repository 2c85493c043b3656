// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/apparatus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "app/catalogue.h"
#include "app/frame_pipeline.h"
#include "app/measurement_log.h"
#include "render/frame.h"
#include "scene/scene_geometry.h"
#include "sim/trajectory.h"
#include "tests/test_support.h"

namespace fsr {
namespace {

// The designed values as every result of the program rests on them; the
// reference pictures and hashes are made with exactly these.
TEST(Apparatus, DesignedValuesAreThoseOfTheReference) {
  constexpr Apparatus a = DesignedApparatus();
  EXPECT_EQ(a.charge, FSR_REAL(1.6e-19));
  EXPECT_EQ(a.mass, FSR_REAL(9.1e-31));
  EXPECT_EQ(a.turns_per_coil, 154);
  EXPECT_EQ(a.coil_radius, FSR_REAL(0.2));
  EXPECT_EQ(a.gun_exit_x, -FSR_REAL(0.08));
  EXPECT_EQ(a.path_limit, FSR_REAL(0.099));
  EXPECT_EQ(a.time_step, FSR_REAL(8e-13));
  EXPECT_EQ(a.steps_per_sample, 60);
  EXPECT_EQ(a.step_limit, 400000);
  EXPECT_EQ(a.scene_units_per_metre, 2000);
  // What follows from them in the picture and the log.
  static_assert(GunOffsetUnits(a) == 160);
  static_assert(UnitsPerCentimetre(a) == 20);
  static_assert(MaxSamples(a) == 6666);
  EXPECT_EQ(SceneUnits(a, a.bulb_radius), 200);
  EXPECT_EQ(BulbDiameterCm(a), 20);
  EXPECT_EQ(SimState{}.GunOffset, GunOffsetUnits(a));
  // The log's value of the program is the double quotient of the literals.
  EXPECT_EQ(SpecificCharge(a), 1.6e-19 / 9.1e-31);
}

TEST(Apparatus, TwoEOverMIsTheQuotientOfChargeAndMass) {
  const Apparatus a = DesignedApparatus();
  const Real quotient = 2 * a.charge / a.mass;
  const Real ulp = std::nextafter(quotient, std::numeric_limits<Real>::infinity()) - quotient;
  EXPECT_LE(std::fabs(a.two_charge_over_mass - quotient), ulp);
  EXPECT_NEAR(static_cast<double>(a.two_charge_over_mass), 2 * 1.6e-19 / 9.1e-31, 1e-4);
}

// A smaller tube with other coils: every layer that uses a value of the
// apparatus must take it from the World's, not from a constant of its own.
Apparatus SmallTube() {
  Apparatus a = DesignedApparatus();
  a.turns_per_coil = 130;
  a.coil_radius = FSR_REAL(0.15);
  a.gun_exit_x = -FSR_REAL(0.05);
  a.bulb_radius = FSR_REAL(0.075);
  a.path_limit = FSR_REAL(0.074);
  return a;
}

TEST(Apparatus, FieldAndPathFollowTheWorldsTube) {
  auto world = test::MakeWorld();
  world->apparatus = SmallTube();
  const Real designed = FluxDensity(DesignedApparatus(), FSR_REAL(1.0));
  // B grows with n / R.
  EXPECT_NEAR(static_cast<double>(FluxDensity(world->apparatus, FSR_REAL(1.0)) / designed),
              (130 / 0.15) / (154 / 0.2), 1e-15);

  // No field: a straight line from the gun exit that stops at the bulb.
  app::RunPath(world->apparatus, world->state, world->Beam, {250, 0, 0});
  ASSERT_GT(world->state.run.SampleCount, 0);
  EXPECT_EQ(world->Beam[1].x, -100);  // -0.05 m
  const TPoint3 last = world->Beam[world->state.run.SampleCount];
  const double reach = std::hypot(last.x, last.y) / 2000;
  EXPECT_GT(reach, 0.074 - 0.002);
  EXPECT_LT(reach, 0.074 + 0.003);
}

// The distance from the frame's centre of the outermost pixel of the bulb's
// grey edge on the diagonal towards the lower left, where nothing else is
// drawn at the start-up view.
double BulbEdgeRadius(const Apparatus& apparatus) {
  auto world = test::MakeWorld();
  world->apparatus = apparatus;
  world->state.GunOffset = GunOffsetUnits(apparatus);
  BuildStaticScene(*world);
  app::RefreshApparatus(world->state.inputs, world->apparatus, {250, 1100, 0});
  app::RecomputeApparatus(*world);
  Surface offscreen(kFrameSize, kFrameSize);
  RasterTarget target;
  DrawScene(*world, offscreen, ViewControls{}, target);
  int outermost = 0;
  for (int d = 0; d < kFrameSize / 2; ++d)
    if (target.raster.at(kFrameSize / 2 - d, kFrameSize / 2 + d) == kGrey) outermost = d;
  return outermost * std::sqrt(2.0);
}

TEST(Apparatus, PictureDrawsTheWorldsBulbAndGun) {
  EXPECT_NEAR(BulbEdgeRadius(DesignedApparatus()), 200, 1.5);
  EXPECT_NEAR(BulbEdgeRadius(SmallTube()), 150, 1.5);

  auto world = test::MakeWorld();
  world->apparatus = SmallTube();
  world->state.GunOffset = GunOffsetUnits(world->apparatus);
  app::RefreshApparatus(world->state.inputs, world->apparatus, {250, 1100, 0});
  app::RecomputeApparatus(*world);
  EXPECT_EQ(world->Barrel[2].x, -100);  // the gun's exit, 5 cm left of the centre
}

TEST(Apparatus, LogBoundsDiametersByTheBulb) {
  const Apparatus small = SmallTube();
  const app::DiameterInput refused = app::ParseDiameter("16", small);
  EXPECT_FALSE(refused.accepted);
  EXPECT_NE(refused.message.find("höchstens 15 cm"), std::string::npos) << refused.message;
  EXPECT_TRUE(app::ParseDiameter("15", small).accepted);

  // Kept rows are bounded by the bulb of the tube each was taken with, not
  // by the tube the log is set to now: a row of the designed tube (20 cm)
  // comes back into a log of a small tube, one of a 15 cm bulb does not
  // bring 16 cm.
  app::MeasurementLog log(small);
  EXPECT_TRUE(log.AddKept("250 1100 0 0.0007616 18 -\n"));
  EXPECT_FALSE(log.AddKept("250 1100 0 0.0008572 16 - r150-n130-b150-g50 -\n"));
  EXPECT_TRUE(log.AddKept("250 1100 0 0.0008572 15 - r150-n130-b150-g50 -\n"));
  EXPECT_EQ(log.rows().back().tube, "r150-n130-b150-g50");
}

TEST(Apparatus, EvaluationNamesTheParticleOfTheApparatus) {
  Apparatus heavy = DesignedApparatus();
  heavy.mass = FSR_REAL(1.8e-30);
  const auto lines = app::EvaluationLines({}, heavy, {}, ",");
  bool named = false;
  for (const std::string& line : lines)
    named =
        named || line.find("1,6·10⁻¹⁹ C / 1,8·10⁻³⁰ kg = 0,88889·10¹¹ C/kg") != std::string::npos;
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace fsr
