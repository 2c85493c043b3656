// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/trajectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/frame_pipeline.h"
#include "tests/test_support.h"

namespace fsr {
namespace {

struct TrajectoryCase {
  const char* name;
  friend void PrintTo(const TrajectoryCase& c, std::ostream* out) { *out << c.name; }
  app::ApparatusSliders sliders;
  int samples;
  TPoint3 first;
  TPoint3 last;
};

class TrajectoryTest : public ::testing::TestWithParam<TrajectoryCase> {};

// The first sample is the position after 60 steps: about one scene unit along
// the gun's direction (0.9 units at 250 V, 1.1 at 400 V, 0.2 at 10 V).
TEST_P(TrajectoryTest, MatchesTheReferenceRun) {
  const TrajectoryCase& c = GetParam();
  auto world = test::MakeWorld();
  app::RunPath(world->apparatus, world->state, world->Beam, c.sliders);
  ASSERT_EQ(world->state.run.SampleCount, c.samples);
  EXPECT_EQ(world->Beam[1], c.first);
  EXPECT_EQ(world->Beam[c.samples], c.last);
}

INSTANTIATE_TEST_SUITE_P(
    ReferenceRuns, TrajectoryTest,
    ::testing::Values(
        // A closed orbit of about 7 cm radius that never reaches the bulb limit.
        TrajectoryCase{"StartUp", {250, 1100, 0}, 6666, {-160, -1, 0}, {-79, 127, 0}},
        // No field: straight upwards until the bulb limit, 6147 steps.
        TrajectoryCase{"NoCurrent400V", {400, 0, 0}, 102, {-160, -1, 0}, {-160, -116, 0}},
        // Reversed field bends the path to the left, out after 5386 steps.
        TrajectoryCase{"ReversedCurrent", {250, -1100, 0}, 89, {-160, -1, 0}, {-182, -76, 0}},
        // Velocity parallel to the field: a straight line towards -z, 7775 steps.
        TrajectoryCase{"GunAlongTheField", {250, 1100, 900}, 129, {-160, 0, -1}, {-160, 0, -116}},
        // Helix drifting towards the viewer, out after 23277 steps.
        TrajectoryCase{"Helix30Degrees", {250, 1100, 300}, 387, {-160, -1, 0}, {58, -74, -174}},
        // A 3 mm circle that runs all 400000 steps.
        TrajectoryCase{"TightCircle", {10, 5000, 0}, 6666, {-160, 0, 0}, {-160, 0, 0}},
        // The shortest run: bent outwards on a 2 cm circle, out after 2973 steps.
        TrajectoryCase{"ShortestRun", {400, -5000, 0}, 49, {-160, -1, 0}, {-194, -39, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every sample of two whole runs, pinned as one number each. The sample count
// and the end points above do not see, for example, ay being formed from the
// updated vx (which would keep the circle from widening by 0.3 units).
TEST(Trajectory, RepeatsTheReferenceRunsSampleForSample) {
  auto world = test::MakeWorld();
  app::RunPath(world->apparatus, world->state, world->Beam, {250, 1100, 0});
  EXPECT_EQ(test::HashPoints(world->Beam, world->state.run.SampleCount), 0x65cba8a6ddbaf225ull);
  app::RunPath(world->apparatus, world->state, world->Beam, {250, 1100, 300});
  EXPECT_EQ(test::HashPoints(world->Beam, world->state.run.SampleCount), 0x9816a27752a0b9b0ull);
}

// The stop test compares squared distances; the bound must split the squares
// exactly where the extended square root crosses the limit.
TEST(SquaredDistanceLimit, SplitsTheSquaresWhereTheRootReachesTheLimit) {
  for (Real limit : {DesignedApparatus().path_limit, FSR_REAL(0.08), FSR_REAL(0.5), FSR_REAL(1.0),
                     FSR_REAL(3.0), FSR_REAL(1234.5678)}) {
    const Real bound = SquaredDistanceLimit(limit);
    const Real below = std::nextafter(bound, FSR_REAL(0.0));
    EXPECT_GE(std::sqrt(bound), limit) << static_cast<double>(limit);
    EXPECT_LT(std::sqrt(below), limit) << static_cast<double>(limit);
    EXPECT_NEAR(static_cast<double>(bound), static_cast<double>(limit * limit),
                1e-15 * static_cast<double>(limit * limit));
  }
  EXPECT_EQ(SquaredDistanceLimit(FSR_REAL(0.5)), FSR_REAL(0.25));
}

TEST(Trajectory, StaysInTheBeamPlaneWithTheGunUpright) {
  auto world = test::MakeWorld();
  for (int mA : {-5000, -1100, 0, 1100, 5000}) {
    app::RunPath(world->apparatus, world->state, world->Beam, {250, mA, 0});
    for (int k = 1; k <= world->state.run.SampleCount; ++k) {
      ASSERT_EQ(world->Beam[k].z, 0) << mA << " mA, sample " << k;
    }
  }
}

TEST(Trajectory, RefreshesTheApparatusValues) {
  auto world = test::MakeWorld();
  world->state.inputs.U = 1;
  app::RunPath(world->apparatus, world->state, world->Beam, {321, -2500, 450});
  EXPECT_EQ(world->state.inputs.U, 321);
  EXPECT_EQ(world->state.inputs.I, -FSR_REAL(2.5));
  EXPECT_LT(world->state.inputs.B, FSR_REAL(0.0));
  EXPECT_NEAR(static_cast<double>(world->state.inputs.Theta), M_PI / 4, 1e-15);
}

TEST(Trajectory, LeavesEntriesBeyondTheSampleCountAlone) {
  auto world = test::MakeWorld();
  app::RunPath(world->apparatus, world->state, world->Beam, {250, 1100, 0});
  const TPoint3 old_last = world->Beam[6666];
  app::RunPath(world->apparatus, world->state, world->Beam, {400, -5000, 0});
  ASSERT_LT(world->state.run.SampleCount, 100);
  EXPECT_EQ(world->Beam[6666], old_last);
  EXPECT_EQ(world->Beam[6667], TPoint3{});
}

// The run written as plainly as it is described: the square root of every
// step, the stop test on every step. The program's run skips tests whose
// answer is certain and compares squares; the samples must not change.
int PlainRun(const app::ApparatusSliders& sliders, BeamTable& Beam) {
  SimState state;
  app::RefreshApparatus(state.inputs, DesignedApparatus(), sliders);
  const Real v_start = std::sqrt(state.inputs.U * FSR_REAL(351648351648.3516484));
  Real vx = 0, vy = -v_start * Cos(state.inputs.Theta), vz = -v_start * Sin(state.inputs.Theta);
  Real x = -FSR_REAL(0.08), y = 0, z = 0;
  int samples = 0;
  for (int step = 1;; ++step) {
    const Real ax = ((-FSR_REAL(1.6e-19) * vy) * state.inputs.B) / FSR_REAL(9.1e-31);
    const Real ay = ((FSR_REAL(1.6e-19) * vx) * state.inputs.B) / FSR_REAL(9.1e-31);
    vx = vx + ax * FSR_REAL(8e-13);
    vy = vy + ay * FSR_REAL(8e-13);
    x = x + vx * FSR_REAL(8e-13);
    y = y + vy * FSR_REAL(8e-13);
    z = z + vz * FSR_REAL(8e-13);
    if (step % 60 == 0) {
      Beam[++samples] = {Round(x * 2000), Round(y * 2000), Round(z * 2000)};
    }
    if (step >= 400000) break;
    if (!(std::sqrt((x * x + y * y) + z * z) < FSR_REAL(0.099))) break;
  }
  return samples;
}

// Over a coarse grid of the whole slider space: the run yields between 33
// samples (leaving the 0.08 m start radius for the 0.099 m limit takes at
// least 2000 steps) and 6666 (400000 steps), no sample lies beyond the bulb
// limit by more than one step of the electron plus the rounding, and every
// sample is the one of the plain run.
TEST(Trajectory, StaysInsideTheBulbOverTheSliderSpace) {
  auto world = test::MakeWorld();
  auto plain = std::make_unique<BeamTable>();
  for (int volts : {10, 40, 100, 250, 400}) {
    // Largest speed after 400000 steps grows by at most 5 % at 5 A.
    const double step_units = 1.05 * std::sqrt(volts * 351648351648.35) * 8e-13 * 2000;
    const double limit = 198.0 + step_units + std::sqrt(3.0) / 2;
    for (int mA : {-5000, -2000, -1100, -300, -14, 0, 7, 500, 1100, 3000, 5000}) {
      for (int tenths : {-900, -450, -1, 0, 300, 750, 900}) {
        app::RunPath(world->apparatus, world->state, world->Beam, {volts, mA, tenths});
        const int n = world->state.run.SampleCount;
        SCOPED_TRACE(::testing::Message() << volts << " V, " << mA << " mA, " << tenths);
        ASSERT_GE(n, 33);
        ASSERT_LE(n, 6666);
        ASSERT_EQ(PlainRun({volts, mA, tenths}, *plain), n);
        for (int k = 1; k <= n; ++k) {
          const TPoint3 p = world->Beam[k];
          ASSERT_LE(std::hypot(p.x, p.y, p.z), limit) << "sample " << k;
          ASSERT_EQ(p, (*plain)[k]) << "sample " << k;
        }
      }
    }
  }
}

}  // namespace
}  // namespace fsr
