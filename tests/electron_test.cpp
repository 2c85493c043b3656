// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The electron on its path: the dot at the sample of its time, the Lorentz
// force at right angles to the velocity and the field and towards the
// circle's centre, the speed along the path, the arrows where the view puts
// them, and every frame as before when the electron is not shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "app/electron_motion.h"
#include "app/form1_model.h"
#include "app/number_format.h"
#include "render/frame.h"
#include "scene/electron.h"
#include "scene/view_transform.h"
#include "sim/coil_field.h"

namespace fsr {
namespace {

using app::Id;

double Dot(const Direction& a, const Direction& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

std::vector<Rgb> Pixels(const app::Form1Model& m) {
  const Raster& frame = m.frame();
  return {frame.data(), frame.data() + frame.width() * frame.height()};
}

// A model at the start-up settings with the stepping that keeps the speed.
struct ExactCircle : ::testing::Test {
  ExactCircle() {
    model.WindowActivated();
    Physics exact;
    exact.integrator = Integrator::kExact;
    model.experiment().SetPhysics(exact);
  }
  app::Form1Model model{","};
};

TEST_F(ExactCircle, TheDotIsAtTheSampleOfItsTime) {
  const World& w = model.world();
  const double per_sample = SampleTimeNs(w.apparatus, 1);
  EXPECT_NEAR(per_sample, 0.048, 1e-15);  // 60 steps of 0.8 ps
  for (const double ns : {0.0, 0.02, 12.0, 23.5, 47.1, 1e6}) {
    model.electron().ShowAt(ns);
    const int k = std::min(static_cast<int>(std::lrint(ns / per_sample)), w.state.run.SampleCount);
    ASSERT_EQ(w.state.switches.ElectronSample, k) << ns;
    const ElectronView e = ElectronAt(w);
    const TPoint3 expected = k == 0 ? TPoint3{-w.state.GunOffset, 0, 0} : w.Beam[k];
    EXPECT_EQ(e.at.x, expected.x) << ns;
    EXPECT_EQ(e.at.y, expected.y) << ns;
    // The dot's centre in the picture: black there and on its rim.
    const RasterPoint c =
        ProjectPoint(RotatePoint(e.at, MakeViewRotation(w.state.view.RotX, w.state.view.RotY)), 1);
    const Raster& frame = model.frame();
    EXPECT_EQ(frame.at(c.X, c.Y), kElectron) << ns;
    EXPECT_EQ(frame.at(c.X + kElectronRadius - 1, c.Y), kElectron) << ns;
  }
  EXPECT_DOUBLE_EQ(model.electron().path_ns(), w.state.run.SampleCount * per_sample);
}

// F = -e v x B: at right angles to v and to B, and on a circle towards its
// centre, which lies a radius m v / (e B) from the gun exit along x.
TEST_F(ExactCircle, TheForcePointsToTheCentreAtRightAnglesToVelocityAndField) {
  const World& w = model.world();
  const Apparatus& a = w.apparatus;
  const double em = static_cast<double>(a.charge / a.mass);
  const double v = std::sqrt(2 * 250 * em);
  const double r = v / (em * static_cast<double>(w.state.inputs.B)) * a.scene_units_per_metre;
  const double centre_x = -w.state.GunOffset + r;
  for (int k = 1; k <= w.state.run.SampleCount; k += 97) {
    model.electron().ShowAt(SampleTimeNs(a, k));
    const ElectronView e = ElectronAt(w);
    ASSERT_TRUE(e.velocity.exists && e.force.exists && e.field.exists);
    EXPECT_NEAR(Dot(e.force, e.velocity), 0, 1e-6) << k;
    EXPECT_NEAR(Dot(e.force, e.field), 0, 1e-12) << k;
    const double to_x = centre_x - e.at.x, to_y = -e.at.y;
    const double to_centre = std::hypot(to_x, to_y);
    EXPECT_NEAR((e.force.x * to_x + e.force.y * to_y) / to_centre, 1, 1e-4) << k;
  }
}

// The speed along the path: the exact stepping keeps it; the designed one
// lets it grow by sqrt(1 + (omega dt)^2) per step, as known.
TEST(Electron, TheSpeedAlongThePathIsTheSteppingsOwn) {
  for (const Integrator integrator : {Integrator::kExact, Integrator::kDesigned}) {
    app::Form1Model model;
    model.WindowActivated();
    Physics p;
    p.integrator = integrator;
    model.experiment().SetPhysics(p);
    const World& w = model.world();
    const Apparatus& a = w.apparatus;
    const double em = static_cast<double>(a.charge / a.mass);
    const double v0 = std::sqrt(2 * 250 * em);
    const double w_dt =
        em * static_cast<double>(w.state.inputs.B) * static_cast<double>(a.time_step);
    for (int k = 1; k <= w.state.run.SampleCount; k += 500) {
      const SampleVelocity& s = w.BeamVelocity[k];
      const double speed = std::sqrt(double{s.x} * s.x + double{s.y} * s.y + double{s.z} * s.z);
      const double growth = integrator == Integrator::kExact
                                ? 1
                                : std::pow(1 + w_dt * w_dt, 0.5 * k * a.steps_per_sample);
      EXPECT_NEAR(speed / (v0 * growth), 1, 2e-6) << k;
    }
  }
}

// The arrows lie where the view puts them: each arrow's colour along the
// projected line from the dot, in its direction.
TEST_F(ExactCircle, TheArrowsAreDrawnWhereProjected) {
  const World& w = model.world();
  model.electron().ShowAt(12);
  model.electron().SetArrows(kArrowVelocity | kArrowForce);
  const ElectronView e = ElectronAt(w);
  const ViewRotation rotation = MakeViewRotation(w.state.view.RotX, w.state.view.RotY);
  for (const auto& [direction, colour] :
       {std::pair{e.velocity, kVelocityArrow}, std::pair{e.force, kForceArrow}}) {
    const auto at = [&](double units) {
      const TPoint3 p{e.at.x + static_cast<std::int32_t>(std::lrint(direction.x * units)),
                      e.at.y + static_cast<std::int32_t>(std::lrint(direction.y * units)),
                      e.at.z + static_cast<std::int32_t>(std::lrint(direction.z * units))};
      return ProjectPoint(RotatePoint(p, rotation), 1);
    };
    // Halfway along, between the dot and the head.
    const RasterPoint middle = at(kElectronArrowLength * 0.5);
    EXPECT_EQ(model.frame().at(middle.X, middle.Y), colour);
  }
  // Without arrows, none of their colours.
  model.electron().SetArrows(0);
  const std::vector<Rgb> plain = Pixels(model);
  EXPECT_EQ(std::count(plain.begin(), plain.end(), kVelocityArrow), 0);
  EXPECT_EQ(std::count(plain.begin(), plain.end(), kForceArrow), 0);
}

// Shown and hidden again, the frame is the one without the electron, and
// so is every frame after it; the path is not computed again.
TEST_F(ExactCircle, HiddenTheFrameIsAsBefore) {
  const std::vector<Rgb> before = Pixels(model);
  const int runs = model.trajectory_runs();
  model.electron().SetArrows(kArrowVelocity | kArrowForce | kArrowField);
  EXPECT_EQ(Pixels(model), before) << "arrows without the electron draw nothing";
  model.electron().ShowAt(30);
  EXPECT_NE(Pixels(model), before);
  model.electron().ShowAt(31);
  model.electron().Hide();
  EXPECT_EQ(Pixels(model), before);
  model.MoveScrollBar(Id::RotYSlider, 30);
  model.MoveScrollBar(Id::RotYSlider, -16);
  EXPECT_EQ(Pixels(model), before);
  EXPECT_EQ(model.trajectory_runs(), runs);
}

// The slow-motion clock as a face drives it: play, the wall clock's
// milliseconds, single steps, the speed, the path's end, hiding.
TEST_F(ExactCircle, TheClockPlaysStepsAndStartsAgainAtTheGun) {
  struct Case {
    const char* what;
    std::function<void(app::Form1Model&)> act;
    bool playing;
    double ns;
  } cases[] = {
      {"play", [](auto& m) { m.electron().Play(true); }, true, 0},
      {"100 ms at 10 ns/s", [](auto& m) { m.electron().Advance(100); }, true, 1},
      {"a step on pauses", [](auto& m) { m.electron().Step(1); }, false, 1.5},
      {"paused, the clock does nothing", [](auto& m) { m.electron().Advance(500); }, false, 1.5},
      {"a step back", [](auto& m) { m.electron().Step(-1); }, false, 1},
      {"faster",
       [](auto& m) { m.electron().SetSpeed(3), m.electron().Play(true), m.electron().Advance(50); },
       true, 2},
      {"past the end: from the gun again",
       [](auto& m) { m.electron().Advance(1000 * m.electron().path_ns() / 20); }, true, 0},
      {"not below the gun", [](auto& m) { m.electron().Step(-1); }, false, 0},
      {"the log closed, it stops", [](auto& m) { m.electron().Play(true), m.CloseLog(); }, false,
       0},
      {"less motion: steps, no playing",
       [](auto& m) {
         m.electron().SetReducedMotion(true), m.electron().Play(true), m.electron().Step(1);
       },
       false, 0.5},
      {"asked for less motion while playing, it stops",
       [](auto& m) {
         m.electron().SetReducedMotion(false), m.electron().Play(true),
             m.electron().SetReducedMotion(true);
       },
       false, 0.5},
      {"hidden, it stops", [](auto& m) { m.electron().Play(true), m.electron().Hide(); }, false,
       0.5},
  };
  for (const Case& c : cases) {
    c.act(model);
    EXPECT_EQ(model.electron().playing(), c.playing) << c.what;
    EXPECT_NEAR(model.electron().asked_ns(), c.ns, 1e-9) << c.what;
  }
  EXPECT_FALSE(model.electron().shown());
}

// The numbers beside it are those of the path: the circle's radius and the
// time of one revolution as the exact stepping draws them.
TEST_F(ExactCircle, TheNumbersAreThoseOfThePath) {
  const std::vector<PathSample> path = model.experiment().Path();
  double left = 1, right = -1;
  for (const PathSample& p : path)
    left = std::min(left, p.x), right = std::max(right, p.x);
  // The first return to the gun's exit: one period.
  double period = 0;
  for (std::size_t i = 2; i < path.size() && period == 0; ++i)
    if (path[i].y <= 0 && path[i - 1].y > 0) period = path[i].t;
  const std::vector<std::string> lines =
      app::ElectronNumbers(model.world(), 11.75, app::German(), ",");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "|v| = 9,38·10⁶ m/s, die Kraft ändert nur die Richtung von v");
  EXPECT_EQ(lines[1],
            "r = m·v/(e·B) = " + app::FormatFixed((right - left) / 2 * 100, 2, ",") + " cm");
  EXPECT_EQ(lines[2], "T = 2π·m/(e·B) = " + app::FormatFixed(period * 1e9, 1, ",") + " ns");
  EXPECT_EQ(lines[3], "t = 11,8 ns, " + app::FormatFixed(11.75e-9 / period, 2, ",") + " Umläufe");
  // A turned gun gives a helix and its pitch.
  model.MoveScrollBar(Id::AngleSlider, 200);
  const auto helix = app::ElectronNumbers(model.world(), 0, app::German(), ",");
  ASSERT_EQ(helix.size(), 6u);
  const double v = std::sqrt(250 *
                             static_cast<double>(model.world().apparatus.two_charge_over_mass)),
               angle = 20 * std::numbers::pi / 180;
  EXPECT_EQ(helix[3], "v∥ = " + app::FormatScientific(v * std::sin(angle), 3, ",") +
                          " m/s längs B, v⊥ = " +
                          app::FormatScientific(v * std::cos(angle), 3, ",") + " m/s quer");
  EXPECT_EQ(helix[4].rfind("Ganghöhe h = v∥·T = ", 0), 0u) << helix[4];
  EXPECT_NE(app::ElectronSpoken(model.world(), app::German()).find("Schraubenbahn"),
            std::string::npos);
}

TEST(Electron, ArrowListsAreWordsOfVFAndB) {
  EXPECT_EQ(ArrowsWord(kArrowVelocity | kArrowForce | kArrowField), "v,F,B");
  EXPECT_EQ(ArrowsWord(kArrowField | kArrowVelocity), "v,B");
  EXPECT_EQ(ArrowsWord(kArrowToScale | kArrowVelocityParts | kArrowVelocity), "v,split,scale");
  EXPECT_EQ(ArrowsFromWord("B,v"), kArrowVelocity | kArrowField);
  EXPECT_EQ(ArrowsFromWord("F"), kArrowForce);
  EXPECT_EQ(ArrowsFromWord("scale,split"), kArrowToScale | kArrowVelocityParts);
  for (const char* word : {"", "v,", ",v", "v,v", "f", "V", "v F", "v,F,B,x", "spli", "splitv"})
    EXPECT_FALSE(ArrowsFromWord(word)) << word;
}

// With the gun turned the velocity splits into a part along B, which stays
// as the gun gave it (v sin of the angle), and a part across it, which turns;
// together they are v again. Drawn, each part is its share of the velocity
// arrow, along its own direction, in the velocity's colour.
TEST_F(ExactCircle, TheVelocitySplitsAlongAndAcrossTheField) {
  const World& w = model.world();
  model.MoveScrollBar(Id::AngleSlider, 300);  // 30 degrees: a helix
  const double angle = 30 * std::numbers::pi / 180;
  for (const double ns : {0.0, 7.3, 21.0, 40.0}) {
    model.electron().ShowAt(ns);
    const ElectronView e = ElectronAt(w);
    ASSERT_TRUE(e.along.exists && e.across.exists) << ns;
    EXPECT_NEAR(std::fabs(Dot(e.along, e.field)), 1, 1e-12) << ns;
    EXPECT_NEAR(Dot(e.across, e.field), 0, 1e-12) << ns;
    EXPECT_NEAR(e.speed_along / e.speed, std::sin(angle), 1e-7) << ns;  // kept as floats
    EXPECT_NEAR(std::hypot(e.speed_along, e.speed_across) / e.speed, 1, 1e-12) << ns;
    // along + across = v.
    for (const auto& [part_a, part_c, whole] : {std::tuple{e.along.x, e.across.x, e.velocity.x},
                                                std::tuple{e.along.y, e.across.y, e.velocity.y},
                                                std::tuple{e.along.z, e.across.z, e.velocity.z}})
      EXPECT_NEAR(part_a * e.speed_along + part_c * e.speed_across, whole * e.speed, 1e-3) << ns;
  }
  // Seen from aside, so that the part along the coils' axis shows its length.
  model.MoveScrollBar(Id::RotYSlider, 60);
  model.electron().ShowAt(7.3);
  model.electron().SetArrows(kArrowVelocity);
  const std::vector<Rgb> whole = Pixels(model);
  model.electron().SetArrows(kArrowVelocity | kArrowVelocityParts);
  const std::vector<Rgb> split = Pixels(model);
  const ElectronView e = ElectronAt(w);
  const ViewRotation rotation = MakeViewRotation(w.state.view.RotX, w.state.view.RotY);
  for (const auto& [direction, size] :
       {std::pair{e.along, e.speed_along}, std::pair{e.across, e.speed_across}}) {
    const double half = 0.5 * kElectronArrowLength * size / e.speed;
    const TPoint3 p{e.at.x + static_cast<std::int32_t>(std::lrint(direction.x * half)),
                    e.at.y + static_cast<std::int32_t>(std::lrint(direction.y * half)),
                    e.at.z + static_cast<std::int32_t>(std::lrint(direction.z * half))};
    const RasterPoint middle = ProjectPoint(RotatePoint(p, rotation), 1);
    EXPECT_EQ(model.frame().at(middle.X, middle.Y), kVelocityArrow);
  }
  EXPECT_GT(std::count(split.begin(), split.end(), kVelocityArrow),
            std::count(whole.begin(), whole.end(), kVelocityArrow) + 40);
}

// To scale, the velocity arrow is the way the electron goes in a few
// nanoseconds: longer at a higher voltage; of one length otherwise.
TEST_F(ExactCircle, ToScaleTheVelocityGrowsWithTheVoltage) {
  const auto arrow_pixels = [this](int volts, std::uint8_t arrows) {
    model.MoveScrollBar(Id::VoltageSlider, volts);
    model.MoveScrollBar(Id::CurrentSlider, 0);  // a straight line: the arrow lies clear of it
    model.electron().ShowAt(2);
    model.electron().SetArrows(arrows);
    const std::vector<Rgb> p = Pixels(model);
    return std::count(p.begin(), p.end(), kVelocityArrow);
  };
  const long fixed_low = arrow_pixels(100, kArrowVelocity);
  const long fixed_high = arrow_pixels(400, kArrowVelocity);
  EXPECT_NEAR(fixed_low, fixed_high, 6);
  const long scaled_low = arrow_pixels(100, kArrowVelocity | kArrowToScale);
  const long scaled_high = arrow_pixels(400, kArrowVelocity | kArrowToScale);
  // v grows with the root of U: twice as fast at four times the voltage,
  // 5.93e6 m/s * 5 ns = 29.6 mm (59 scene units) at 100 V, 59.3 mm at 400 V,
  // where the fixed arrow is 70 units long.
  EXPECT_GT(scaled_high, scaled_low * 3 / 2);
  EXPECT_LT(scaled_low, fixed_low);
}

}  // namespace
}  // namespace fsr
