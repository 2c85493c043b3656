// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "app/form_design.h"
#include "app/frame_pipeline.h"

namespace fsr {
namespace {

// Textbook value of the Helmholtz field in double precision, to check the
// extended evaluation against: B = mu0 (4/5)^(3/2) n I / R.
double TextbookFluxDensity(double amperes) {
  // Per ampere this is 1.25663706e-6 * 0.7155 * 154 / 0.2, about 0.692e-3 T, so 1.1 A makes about
  // 0.762e-3 T, the figure the StartUp case carries.
  return 1.25663706e-6 * std::pow(0.8, 1.5) * 154 * amperes / 0.2;
}

// GoogleTest finds PrintTo by argument-dependent lookup and shows the case's name in a failure
// instead of its raw bytes.
struct FieldCase {
  const char* name;
  friend void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }
  int current_milliamps;
  double tesla_about;
};

class FluxDensityTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FluxDensityTest, FollowsTheHelmholtzFormula) {
  const FieldCase& c = GetParam();
  SimState state;
  SetCurrent(state.inputs, DesignedApparatus(), app::Amperes(c.current_milliamps));
  // Exact equality needs both sides divided as Real: 1.1 has no finite binary form, and a quotient
  // taken in double would differ where Real is wider.
  EXPECT_EQ(state.inputs.I, c.current_milliamps / FSR_REAL(1000.0));
  // The tolerance is 0.2 percent of the expected value, which absorbs its three or four digits.
  // For the Zero case it shrinks to 0, so there the field must be exactly 0.
  EXPECT_NEAR(static_cast<double>(state.inputs.B), c.tesla_about, std::abs(c.tesla_about) * 0.002);
  EXPECT_NEAR(static_cast<double>(state.inputs.B),
              TextbookFluxDensity(c.current_milliamps / 1000.0), 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Currents, FluxDensityTest,
                         ::testing::Values(FieldCase{"Zero", 0, 0.0},
                                           FieldCase{"StartUp", 1100, 0.762e-3},
                                           FieldCase{"PlusFiveAmperes", 5000, 3.462e-3},
                                           FieldCase{"MinusFiveAmperes", -5000, -3.462e-3},
                                           FieldCase{"OneMilliampere", 1, 0.000692e-3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FluxDensity, IsExactlyZeroWithoutCurrentAndOddInTheCurrent) {
  EXPECT_EQ(FluxDensity(DesignedApparatus(), FSR_REAL(0.0)), FSR_REAL(0.0));
  for (int mA : {1, 14, 1100, 2345, 5000}) {
    SimState plus, minus;
    SetCurrent(plus.inputs, DesignedApparatus(), app::Amperes(mA));
    SetCurrent(minus.inputs, DesignedApparatus(), app::Amperes(-mA));
    EXPECT_GT(plus.inputs.B, FSR_REAL(0.0)) << mA;
    EXPECT_EQ(minus.inputs.B, -plus.inputs.B) << mA;
  }
}

TEST(ApparatusRefresh, TakesAllThreeSliders) {
  SimState state;
  app::RefreshApparatus(
      state.inputs, DesignedApparatus(),
      {.voltage_volts = 250, .current_milliamps = 1100, .angle_tenth_degrees = 0});
  EXPECT_EQ(state.inputs.U, 250);
  EXPECT_EQ(state.inputs.I, 1100 / FSR_REAL(1000.0));
  EXPECT_EQ(state.inputs.Theta, FSR_REAL(0.0));
  EXPECT_NEAR(static_cast<double>(state.inputs.B), 0.762e-3, 0.001e-3);

  // The same state is refreshed again with other values, so that a field left over from the first
  // call would show. The angle goes from 0 to -900 tenths, that is -90 degrees or -pi/2.
  app::RefreshApparatus(
      state.inputs, DesignedApparatus(),
      {.voltage_volts = 10, .current_milliamps = -5000, .angle_tenth_degrees = -900});
  EXPECT_EQ(state.inputs.U, 10);
  EXPECT_EQ(state.inputs.I, -FSR_REAL(5.0));
  EXPECT_LT(state.inputs.B, FSR_REAL(0.0));
  EXPECT_NEAR(static_cast<double>(state.inputs.Theta), -M_PI / 2, 1e-15);
}

TEST(ApparatusRefresh, LeavesEverythingElseAlone) {
  SimState state;
  state.switches.BeamWidth = 5;
  state.switches.AxesVisible = true;
  state.run.SampleCount = 17;
  app::RefreshApparatus(state.inputs, DesignedApparatus(), {});
  // GunOffset and Zoom were not set above, so these two lines also fix their start values; the
  // other three must keep what the test gave them.
  EXPECT_EQ(state.GunOffset, 160);
  EXPECT_EQ(state.switches.Zoom, 1);
  EXPECT_EQ(state.switches.BeamWidth, 5);
  EXPECT_TRUE(state.switches.AxesVisible);
  EXPECT_EQ(state.run.SampleCount, 17);
}

std::string Shown(Real value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.15Lg", static_cast<long double>(value));
  return text;
}

// One slider step is a tenth of a degree, and the angle shown to the user,
// (Theta * 180) / pi to 15 significant digits, is the slider position / 10
// at every one of the 1801 positions.
TEST(GunAngle, ShowsTheSliderPositionInDegreesAtEveryPosition) {
  const app::ScrollRange& angle = app::Design("ScrollBar5").range;
  for (int position = angle.min; position <= angle.max; ++position) {
    SimState state;
    SetGunAngle(state.inputs, app::Radians(position));
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.15g", position / 10.0);
    // The texts are compared, not the numbers, so a rounding error that reaches the 15th digit
    // fails, and so does "-0" at position 0. ASSERT stops at the first bad position instead of
    // reporting up to 1801.
    ASSERT_EQ(Shown(GunAngleDegrees(state.inputs)), expected) << "position " << position;
  }
}

}  // namespace
}  // namespace fsr
