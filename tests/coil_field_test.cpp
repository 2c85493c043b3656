// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/coil_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "app/frame_pipeline.h"
#include "sim/sim_state.h"

namespace fsr {
namespace {

double Norm(const Vec3& v) {
  return std::sqrt(static_cast<double>(v.x * v.x + v.y * v.y + v.z * v.z));
}

// The elliptic integrals agree with the C++ library's where it has them, and
// with their known values.
TEST(CompleteEllipticIntegrals, AgreeWithTheLibraryAndKnownValues) {
  const CompleteElliptic zero = CompleteEllipticIntegrals(FSR_REAL(0.0));
  EXPECT_NEAR(static_cast<double>(zero.K), std::numbers::pi / 2, 1e-15);
  EXPECT_NEAR(static_cast<double>(zero.E), std::numbers::pi / 2, 1e-15);
  // K(1/sqrt 2) = Gamma(1/4)^2 / (4 sqrt(pi)).
  const double half = 1 / std::sqrt(2.0);
  EXPECT_NEAR(static_cast<double>(CompleteEllipticIntegrals(static_cast<Real>(half)).K),
              std::pow(std::tgamma(0.25), 2) / (4 * std::sqrt(std::numbers::pi)), 1e-14);
#if defined(__GLIBCXX__)
  for (const double k : {0.01, 0.3, 0.7, 0.95, 0.999}) {
    const CompleteElliptic ke = CompleteEllipticIntegrals(static_cast<Real>(k));
    // The library's long double functions: its double ones are a little
    // less accurate near k = 1 than the mean.
    const long double K = std::comp_ellint_1(static_cast<long double>(k));
    const long double E = std::comp_ellint_2(static_cast<long double>(k));
    EXPECT_NEAR(static_cast<double>(ke.K / K), 1, 4e-16) << k;
    EXPECT_NEAR(static_cast<double>(ke.E / E), 1, 4e-16) << k;
  }
#endif
}

// In the middle of a Helmholtz pair the field is (4/5)^(3/2) mu0 n I / R,
// the program's homogeneous field, along +z for a positive current.
TEST(CoilPairField, CentreIsTheHelmholtzValue) {
  const Apparatus a = DesignedApparatus();
  for (const Real amperes : {FSR_REAL(1.1), FSR_REAL(-2.5), FSR_REAL(5.0)}) {
    const Vec3 B = CoilPairField(a, amperes, {});
    const double expected =
        std::pow(0.8, 1.5) * 1.25663706e-6 * 154 * static_cast<double>(amperes) / 0.2;
    EXPECT_NEAR(static_cast<double>(B.z) / expected, 1, 1e-14);
    EXPECT_NEAR(static_cast<double>(B.z / FluxDensity(a, amperes)), 1, 1e-14);
    EXPECT_EQ(B.x, 0);
    EXPECT_EQ(B.y, 0);
  }
}

// On the axis: B(z) = mu0 n I R^2 / 2 (1 / (R^2 + (z - d/2)^2)^(3/2) + 1 / (R^2 + (z +
// d/2)^2)^(3/2)).
TEST(CoilPairField, OnTheAxisFollowsTheClosedFormula) {
  Apparatus a = DesignedApparatus();
  for (const Real spacing : {FSR_REAL(0.2), FSR_REAL(0.15)}) {
    a.coil_spacing = spacing;
    for (const double z : {-0.09, -0.03, 0.0, 0.01, 0.05, 0.12}) {
      const Vec3 B = CoilPairField(a, FSR_REAL(1.0), {0, 0, static_cast<Real>(z)});
      const double R = 0.2, d = static_cast<double>(spacing), n = 154, mu0 = 1.25663706e-6;
      const double expected = mu0 * n * R * R / 2 *
                              (std::pow(R * R + (z - d / 2) * (z - d / 2), -1.5) +
                               std::pow(R * R + (z + d / 2) * (z + d / 2), -1.5));
      EXPECT_NEAR(static_cast<double>(B.z) / expected, 1, 1e-13) << z;
      EXPECT_EQ(Norm({B.x, B.y, 0}), 0);
    }
  }
}

// Off the axis the closed form agrees with the Biot-Savart integral summed
// over the wire: dB = mu0 I / (4 pi) dl x r / |r|^3. The sum over equally
// spaced points of the circle (the trapezoidal rule on a periodic integrand)
// converges faster than any power, so 4096 points leave only rounding.
Vec3 SummedCoilField(double radius, double plane, double ampere_turns, const Vec3& at) {
  constexpr int kPoints = 4096;
  const double x = static_cast<double>(at.x), y = static_cast<double>(at.y),
               z = static_cast<double>(at.z) - plane;
  double bx = 0, by = 0, bz = 0;
  for (int i = 0; i < kPoints; ++i) {
    const double phi = 2 * std::numbers::pi * i / kPoints;
    const double dlx = -radius * std::sin(phi), dly = radius * std::cos(phi);  // per radian
    const double rx = x - radius * std::cos(phi), ry = y - radius * std::sin(phi), rz = z;
    const double r3 = std::pow(rx * rx + ry * ry + rz * rz, 1.5);
    bx += dly * rz / r3;
    by += -dlx * rz / r3;
    bz += (dlx * ry - dly * rx) / r3;
  }
  const double scale =
      1.25663706e-6 * ampere_turns / (4 * std::numbers::pi) * (2 * std::numbers::pi / kPoints);
  return {static_cast<Real>(bx * scale), static_cast<Real>(by * scale),
          static_cast<Real>(bz * scale)};
}

TEST(CoilField, OffTheAxisAgreesWithTheBiotSavartSum) {
  const Vec3 points[] = {{FSR_REAL(0.05), 0, 0},
                         {FSR_REAL(0.03), FSR_REAL(-0.04), FSR_REAL(0.06)},
                         {FSR_REAL(-0.099), FSR_REAL(0.01), FSR_REAL(-0.02)},
                         {0, FSR_REAL(0.12), FSR_REAL(0.095)}};
  for (const Vec3& p : points) {
    const Vec3 closed = CoilField(FSR_REAL(0.2), FSR_REAL(0.1), FSR_REAL(154.0), p);
    const Vec3 summed = SummedCoilField(0.2, 0.1, 154, p);
    const double scale = Norm(summed);
    EXPECT_LT(Norm({closed.x - summed.x, closed.y - summed.y, closed.z - summed.z}) / scale, 1e-9)
        << static_cast<double>(p.x) << " " << static_cast<double>(p.y) << " "
        << static_cast<double>(p.z);
  }
}

// In a homogeneous field the rotating step keeps the speed and the circle:
// over ten revolutions every position lies at m v / (e B) from the centre the
// start predicts, to 1e-9 of the radius, and with the gun turned the
// electron climbs along the field by v_par t.
TEST(StepRotating, KeepsSpeedAndRadiusInAHomogeneousField) {
  const Apparatus a = DesignedApparatus();
  const Real B = FluxDensity(a, FSR_REAL(1.1));
  for (const int tenths : {0, 300}) {
    SimState state;
    app::RefreshApparatus(state.inputs, a, {250, 1100, tenths});
    Electron e = ElectronAtGunExit(a, state.inputs);
    const Electron start = e;
    const double speed = std::sqrt(static_cast<double>(e.vx * e.vx + e.vy * e.vy + e.vz * e.vz));
    const double across = std::sqrt(static_cast<double>(e.vx * e.vx + e.vy * e.vy));
    const double w = static_cast<double>(a.charge / a.mass * B);
    const double radius = across / w;  // m v_perp / (e B)
    // The centre lies a radius to the side that b x v points to.
    const double cx = static_cast<double>(e.x) + (-static_cast<double>(e.vy)) / w;
    const double cy = static_cast<double>(e.y) + static_cast<double>(e.vx) / w;
    const double period = 2 * std::numbers::pi / w;
    const int steps = static_cast<int>(10 * period / static_cast<double>(a.time_step));
    double worst_radius = 0, worst_speed = 0;
    for (int i = 1; i <= steps; ++i) {
      StepRotating(e, {0, 0, B}, a);
      worst_radius = std::max(worst_radius, std::fabs(std::hypot(static_cast<double>(e.x) - cx,
                                                                 static_cast<double>(e.y) - cy) /
                                                          radius -
                                                      1));
      worst_speed = std::max(
          worst_speed,
          std::fabs(
              std::sqrt(static_cast<double>(e.vx * e.vx + e.vy * e.vy + e.vz * e.vz)) / speed - 1));
    }
    EXPECT_LT(worst_radius, 1e-9) << tenths;
    // The speed keeps to rounding: at most an epsilon per step.
    EXPECT_LT(worst_speed, steps * static_cast<double>(std::numeric_limits<Real>::epsilon()))
        << tenths;
    const double climbed = static_cast<double>(e.z - start.z);
    const double expected =
        static_cast<double>(start.vz) * steps * static_cast<double>(a.time_step);
    EXPECT_NEAR(climbed, expected, 1e-12 + 1e-9 * std::fabs(expected)) << tenths;
  }
  // Without a field the electron goes straight on.
  Electron free;
  free.vy = -FSR_REAL(1e7);
  StepRotating(free, {}, a);
  EXPECT_EQ(free.vy, -FSR_REAL(1e7));
  EXPECT_NEAR(static_cast<double>(free.y), -1e7 * 8e-13, 1e-25);
}

// The designed stepping, beside it, widens the circle from turn to turn: its
// speed grows by sqrt(1 + (w dt)^2) every step, as the program explains.
TEST(StepRotating, TheDesignedSteppingGrowsWhereTheRotatingOneDoesNot) {
  const Apparatus a = DesignedApparatus();
  SimState state;
  app::RefreshApparatus(state.inputs, a, {250, 1100, 0});
  Electron designed = ElectronAtGunExit(a, state.inputs), rotating = designed;
  const double speed = std::sqrt(static_cast<double>(designed.vy * designed.vy));
  const double w = static_cast<double>(a.charge / a.mass * state.inputs.B);
  const int steps = 60000;
  for (int i = 0; i < steps; ++i) {
    StepElectron(designed, state.inputs.B, a);
    StepRotating(rotating, {0, 0, state.inputs.B}, a);
  }
  const auto speed_of = [](const Electron& e) {
    return std::sqrt(static_cast<double>(e.vx * e.vx + e.vy * e.vy + e.vz * e.vz));
  };
  const double dt = static_cast<double>(a.time_step);
  EXPECT_NEAR(speed_of(designed) / speed, std::pow(1 + w * dt * w * dt, steps / 2.0), 1e-9);
  EXPECT_NEAR(speed_of(rotating) / speed, 1, 1e-12);
}

// The table the path looks the real field up in agrees with the coils' own
// field to a millionth of its value everywhere inside the bulb, on and off
// the axis, for every tube, the widest bulb in the narrowest coils that a
// tube of one's own may have among them. The strongest field it reports,
// which a path's steps are sized for, is no weaker than any there.
TEST(CoilFieldTable, AgreesWithTheCoilsFieldToAMillionthInsideTheBulb) {
  std::vector<std::string> words;
  for (const TubePreset& preset : TubePresets())
    words.emplace_back(preset.id);
  words.emplace_back("r100-n130-b125-g52.5");
  words.emplace_back("r200-n154-b200-g90");
  for (const std::string& word : words) {
    const Apparatus a = *TubeApparatus(word);
    const CoilFieldTable table(a);
    const double r = static_cast<double>(a.path_limit);
    double worst = 0, strongest = 0;
    const auto off = [](const Vec3& got, const Vec3& exact) {
      const Vec3 d{got.x - exact.x, got.y - exact.y, got.z - exact.z};
      return Norm(d) / Norm(exact);
    };
    // A grid of points through the bulb's ball, the axis and the centre among them.
    for (int i = -10; i <= 10; ++i) {
      for (int j = -10; j <= 10; ++j) {
        for (int k = -10; k <= 10; ++k) {
          const Vec3 at{static_cast<Real>(r * i / 10), static_cast<Real>(r * j / 10 * 0.7),
                        static_cast<Real>(r * k / 10)};
          if (i * i + j * j * 0.49 + k * k > 100) continue;
          const Vec3 exact = CoilPairField(a, FSR_REAL(1.7), at);
          worst = std::max(worst, off(table.At(FSR_REAL(1.7), at), exact));
          strongest = std::max(strongest, static_cast<double>(Norm(exact)) / 1.7);
        }
      }
    }
    EXPECT_LT(worst, 1e-6) << word;
    EXPECT_GT(worst, 0) << word << ": a table, not the field itself";
    EXPECT_LE(strongest, table.StrongestPerAmpere() * (1 + 1e-6)) << word;
    EXPECT_GT(strongest, table.StrongestPerAmpere() * 0.98) << word;
  }
}

}  // namespace
}  // namespace fsr
