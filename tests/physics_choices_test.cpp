// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The path under the physics a teacher can choose: the stepping that keeps
// the speed, the earth's field, the real field of the coils. Numbers a reader
// can check: r = m v / (e B) for a circle, the helix about the vector sum of
// the fields, and the designed path untouched by the new choices.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "app/frame_pipeline.h"
#include "sim/apparatus.h"
#include "sim/coil_field.h"
#include "sim/sim_state.h"
#include "sim/trajectory.h"

namespace fsr {
namespace {

struct V {
  double x, y, z;
};
V Minus(V a, V b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double Dot(V a, V b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
V Cross(V a, V b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
V Scaled(V a, double s) {
  return {a.x * s, a.y * s, a.z * s};
}
double Length(V a) {
  return std::sqrt(Dot(a, a));
}
V Of(const Vec3& v) {
  return {static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z)};
}

struct FollowedPath {
  SimState state;
  std::vector<PathSample> path;
};

FollowedPath Follow(const Apparatus& apparatus, app::ApparatusSliders sliders) {
  FollowedPath run;
  auto beam = std::make_unique<BeamTable>();
  app::RunPath(apparatus, run.state, *beam, sliders, {.path = &run.path});
  return run;
}

// The electron's distance from the line through `centre` along `axis` (a unit
// vector), for every point of the path, relative to `radius`: the largest
// deviation.
double LargestDeviation(const std::vector<PathSample>& path, V centre, V axis, double radius) {
  double worst = 0;
  for (const PathSample& p : path) {
    const V from = Minus({p.x, p.y, p.z}, centre);
    const V across = Minus(from, Scaled(axis, Dot(from, axis)));
    worst = std::max(worst, std::abs(Length(across) / radius - 1));
  }
  return worst;
}

Apparatus Exact() {
  Apparatus a = DesignedApparatus();
  a.physics.integrator = Integrator::kExact;
  return a;
}

// With the stepping that keeps the speed, the circle in the homogeneous field
// has the radius m v / (e B) on every one of more than ten turns, about the
// centre the force points to from the gun (+x for an electron going up).
TEST(PhysicsChoices, TheExactSteppingGivesTheCircleOfRadiusMvOverEB) {
  const Apparatus a = Exact();
  const FollowedPath run = Follow(a, {250, 2000, 0});
  const double e = static_cast<double>(a.charge), m = static_cast<double>(a.mass);
  const double B = static_cast<double>(run.state.inputs.B);
  const double v = std::sqrt(2 * e * 250 / m);
  const double r = m * v / (e * B);
  ASSERT_GT(run.path.size(), 100u);
  const double period = 2 * std::numbers::pi * m / (e * B);
  EXPECT_GT(run.path.back().t, 10 * period) << "fewer than ten turns";
  const V centre{static_cast<double>(a.gun_exit_x) + r, 0, 0};
  EXPECT_LT(LargestDeviation(run.path, centre, {0, 0, 1}, r), 1e-9);
  // The designed stepping's circle widens: the same check fails by far.
  const FollowedPath designed = Follow(DesignedApparatus(), {250, 2000, 0});
  EXPECT_GT(LargestDeviation(designed.path, centre, {0, 0, 1}, r), 1e-4);
}

// The earth's field, in the scene's axes: 49 microtesla dipping 66 degrees;
// its horizontal part along +x at heading 0, along +z at heading 90.
TEST(PhysicsChoices, TheEarthsFieldPointsNorthAndDown) {
  EarthField earth;
  EXPECT_EQ(Length(Of(EarthFieldInTube(earth))), 0) << "off by default";
  earth.on = true;
  const double b = 49e-6, dip = 66 * std::numbers::pi / 180;
  for (const auto& [heading, x, z] :
       {std::tuple{0.0, 1.0, 0.0}, {90.0, 0.0, 1.0}, {180.0, -1.0, 0.0}, {30.0, 0.866025, 0.5}}) {
    earth.heading_degrees = static_cast<Real>(heading);
    const V field = Of(EarthFieldInTube(earth));
    EXPECT_NEAR(field.x, b * std::cos(dip) * x, 1e-11) << heading;
    EXPECT_NEAR(field.y, b * std::sin(dip), 1e-11) << heading;  // +y is down
    EXPECT_NEAR(field.z, b * std::cos(dip) * z, 1e-11) << heading;
  }
}

// With the earth's field the electron turns about the vector sum of the two
// fields: a helix whose radius is m v_perp / (e |B|) about the axis through
// the guiding centre x0 - m (v0 x B) / (e B^2), to 1e-9; that centre lies
// away from the circle's without the earth's field by as much as the sum
// predicts.
TEST(PhysicsChoices, WithTheEarthsFieldTheElectronCirclesTheSumOfTheFields) {
  Apparatus a = Exact();
  a.physics.earth.on = true;
  a.physics.earth.heading_degrees = FSR_REAL(30.0);
  const FollowedPath run = Follow(a, {250, 1100, 0});
  const double e = static_cast<double>(a.charge), m = static_cast<double>(a.mass);
  const V B = Minus(Of(EarthFieldInTube(a.physics.earth)),
                    {0, 0, -static_cast<double>(run.state.inputs.B)});
  const double field = Length(B);
  const V axis = Scaled(B, 1 / field);
  const V x0{static_cast<double>(a.gun_exit_x), 0, 0};
  const double speed = std::sqrt(2 * e * 250 / m);
  const V v0{0, -speed, 0};
  const V guiding = Minus(x0, Scaled(Cross(v0, B), m / (e * field * field)));
  const double v_perp = Length(Minus(v0, Scaled(axis, Dot(v0, axis))));
  EXPECT_LT(LargestDeviation(run.path, guiding, axis, m * v_perp / (e * field)), 1e-9);
  // Without it, the centre is r = m v / (e B) to the right of the gun.
  const double alone = static_cast<double>(run.state.inputs.B);
  const V centre{x0.x + m * speed / (e * alone), 0, 0};
  const V shift = Minus(guiding, centre);
  EXPECT_GT(Length(shift), 1e-4) << "the earth's field moves the circle by millimetres";
  EXPECT_LT(Length(shift), 5e-3);
}

// In the coils' real field the path leaves the homogeneous circle where the
// field is weaker, away from the centre; near the centre the two agree
// closely. The designed physics ignores all of this: its path is exactly
// that of the homogeneous field, sample for sample.
TEST(PhysicsChoices, TheRealFieldBendsThePathLessFarFromTheCentre) {
  Apparatus real = Exact();
  real.physics.field = FieldModel::kCoils;
  const FollowedPath inside = Follow(real, {250, 2000, 0});
  const FollowedPath ideal = Follow(Exact(), {250, 2000, 0});
  ASSERT_GT(inside.path.size(), 10u);
  // A quarter turn: within a few parts in a thousand of the ideal place.
  const std::size_t quarter = inside.path.size() / 40;
  const PathSample& p = inside.path[quarter];
  const PathSample& q = ideal.path[quarter];
  EXPECT_LT(Length(Minus({p.x, p.y, p.z}, {q.x, q.y, q.z})), 2e-3);
  EXPECT_GT(Length(Minus({p.x, p.y, p.z}, {q.x, q.y, q.z})), 0);
  // At 8 cm from the centre a Helmholtz pair's field along its plane is
  // weaker than in the middle: the circle there is wider.
  const Vec3 middle = CoilPairField(real, FSR_REAL(2.0), {});
  const Vec3 out = CoilPairField(real, FSR_REAL(2.0), {FSR_REAL(-0.08), 0, 0});
  EXPECT_LT(out.z, middle.z);

  const Apparatus designed = DesignedApparatus();
  auto beam = std::make_unique<BeamTable>();
  auto again = std::make_unique<BeamTable>();
  SimState s1, s2;
  std::vector<PathSample> path;
  app::RunPath(designed, s1, *beam, {250, 1100, 0});
  app::RunPath(designed, s2, *again, {250, 1100, 0}, {.path = &path});
  ASSERT_EQ(s1.run.SampleCount, s2.run.SampleCount);
  ASSERT_EQ(path.size(), static_cast<std::size_t>(s1.run.SampleCount) + 1);
  for (int i = 1; i <= s1.run.SampleCount; ++i) {
    EXPECT_EQ((*beam)[i].x, (*again)[i].x);
    EXPECT_EQ((*beam)[i].y, (*again)[i].y);
    EXPECT_EQ((*beam)[i].z, (*again)[i].z);
    EXPECT_NEAR(path[static_cast<std::size_t>(i)].x * 2000, (*beam)[i].x, 0.5);
  }
}

// Each sample of a path through the real field carries how much weaker the
// coils' field is there than in the middle, as the coils' own field gives it.
// Paths through the real field that share their tube's table are the paths
// that make their own, sample for sample, also when the tube changes in
// between (the cache makes the new tube's table) and back.
TEST(PhysicsChoices, PathsShareTheirTubesFieldTable) {
  Apparatus school = *TubeApparatus("r150-n130");
  Apparatus other = *TubeApparatus("r147-n124");
  school.physics.field = other.physics.field = FieldModel::kCoils;
  school.physics.integrator = Integrator::kExact;
  CoilFieldCache cache;
  const CoilFieldTable* first = &cache.For(school);
  EXPECT_EQ(&cache.For(school), first) << "the same tube keeps its table";
  for (const Apparatus* a : {&school, &other, &school}) {
    SimState state;
    app::RefreshApparatus(state.inputs, *a, {200, 900, 300});
    auto own = std::make_unique<BeamTable>();
    auto shared = std::make_unique<BeamTable>();
    std::vector<PathSample> own_path, shared_path;
    const int n = ComputeTrajectory(*a, state.inputs, *own, {.path = &own_path});
    ASSERT_EQ(ComputeTrajectory(*a, state.inputs, *shared, {.path = &shared_path}, &cache), n);
    ASSERT_GT(n, 100);
    for (int i = 1; i <= n; ++i)
      ASSERT_EQ((*own)[i], (*shared)[i]) << i;
    ASSERT_EQ(own_path.size(), shared_path.size());
    for (std::size_t i = 0; i < own_path.size(); ++i) {
      ASSERT_EQ(own_path[i].x, shared_path[i].x) << i;
      ASSERT_EQ(own_path[i].y, shared_path[i].y) << i;
      ASSERT_EQ(own_path[i].z, shared_path[i].z) << i;
    }
  }
}

TEST(PhysicsChoices, EachSampleKnowsTheFieldsDeviationThere) {
  Apparatus real = *TubeApparatus("r150-n130");
  real.physics.field = FieldModel::kCoils;
  SimState state;
  auto beam = std::make_unique<BeamTable>();
  auto deviation = std::make_unique<FieldDeviationTable>();
  std::vector<PathSample> path;
  app::RunPath(real, state, *beam, {200, 900, 0}, {.path = &path, .deviation = deviation.get()});
  ASSERT_EQ(path.size(), static_cast<std::size_t>(state.run.SampleCount) + 1);
  const double middle = Length(Of(CoilPairField(real, FSR_REAL(0.9), {})));
  double weakest = 0;
  for (int i = 1; i <= state.run.SampleCount; ++i) {
    const PathSample& p = path[static_cast<std::size_t>(i)];
    const Vec3 at{static_cast<Real>(p.x), static_cast<Real>(p.y), static_cast<Real>(p.z)};
    const double expected = Length(Of(CoilPairField(real, FSR_REAL(0.9), at))) / middle - 1;
    EXPECT_NEAR((*deviation)[i], expected, 2e-6) << "sample " << i;
    weakest = std::min(weakest, static_cast<double>((*deviation)[i]));
  }
  // The path reaches the glass, where the field is some percent weaker.
  EXPECT_LT(weakest, -0.02);
}

// The exact motion in a uniform field comes from the helix's formula, not
// from steps: it is the path the exact stepping gives (each of its steps is
// an arc of the same helix), sample for sample to a part in 1e9 of the
// radius and with the same samples up to the glass, for each tube, with the
// earth's field at two headings, and turned into a helix.
TEST(PhysicsChoices, TheExactPathInAUniformFieldIsTheSteppedOneInClosedForm) {
  struct Case {
    const char* tube;
    bool earth;
    int heading;
    app::ApparatusSliders sliders;
  };
  const Case cases[] = {
      {"designed", false, 0, {250, 2000, 0}}, {"designed", true, 0, {250, 1100, 0}},
      {"designed", true, 90, {250, 1100, 0}}, {"designed", false, 0, {300, 1500, 300}},
      {"r150-n130", false, 0, {200, 900, 0}}, {"r147-n124", true, 90, {150, -700, -150}},
      {"designed", false, 0, {250, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tube) + " " + std::to_string(c.sliders.current_milliamps));
    Apparatus a = *TubeApparatus(c.tube);
    a.physics.integrator = Integrator::kExact;
    a.physics.earth.on = c.earth;
    a.physics.earth.heading_degrees = static_cast<Real>(c.heading);
    const FollowedPath run = Follow(a, c.sliders);
    // The steps as the exact stepping takes them, each an arc about the
    // field, every 60th kept, until the glass or the step limit.
    const Vec3 earth = EarthFieldInTube(a.physics.earth);
    const Vec3 field{earth.x, earth.y, run.state.inputs.B + earth.z};
    const Rotation<double> turn =
        RotationFor(Triple<double>{static_cast<double>(field.x), static_cast<double>(field.y),
                                   static_cast<double>(field.z)},
                    static_cast<double>(a.charge / a.mass), static_cast<double>(a.time_step));
    const Electron gun = ElectronAtGunExit(a, run.state.inputs);
    Motion<double> m{static_cast<double>(gun.x),  static_cast<double>(gun.y),
                     static_cast<double>(gun.z),  static_cast<double>(gun.vx),
                     static_cast<double>(gun.vy), static_cast<double>(gun.vz)};
    const double limit = static_cast<double>(a.path_limit);
    std::vector<V> stepped;
    for (int step = 1; step <= a.step_limit; ++step) {
      Rotate(m, turn);
      if (step % a.steps_per_sample == 0) stepped.push_back({m.x, m.y, m.z});
      if (std::sqrt(m.x * m.x + m.y * m.y + m.z * m.z) >= limit) break;
    }
    ASSERT_EQ(run.path.size(), stepped.size() + 1);
    const double speed =
        std::sqrt(static_cast<double>(2 * a.charge / a.mass) * c.sliders.voltage_volts);
    const double field_size = Length(Of(field));
    const double radius =
        field_size > 0 ? speed / (static_cast<double>(a.charge / a.mass) * field_size) : limit;
    double worst = 0;
    for (std::size_t i = 0; i < stepped.size(); ++i) {
      const PathSample& p = run.path[i + 1];
      worst = std::max(worst, Length(Minus({p.x, p.y, p.z}, stepped[i])) / radius);
    }
    EXPECT_LT(worst, 1e-9);
  }
}

// The field a reference path meets: the tube's table and the earth's, or
// the uniform field with the earth's.
struct ReferenceField {
  const CoilFieldTable* table;
  double current;
  V earth;
  double homogeneous;
  V At(V p) const {
    if (!table) return {earth.x, earth.y, homogeneous + earth.z};
    const Triple<double> c = table->At(current, p.x, p.y, p.z);
    return {c.x + earth.x, c.y + earth.y, c.z + earth.z};
  }
};

// A reference path's places at every step of the stepping's grid (time step
// dt, divided as the program divides it) up to the first that reaches the
// glass or the step limit.
struct ReferencePath {
  std::vector<V> at_samples;
  int samples = 0;
};

// The designed stepping, one step after another: the semi-implicit Euler
// step with the field at the place before it.
ReferencePath SteppedPath(const Apparatus& a, int steps_per_sample, int step_limit, double dt,
                          const ReferenceField& field, const Electron& gun) {
  Motion<double> m{static_cast<double>(gun.x),  static_cast<double>(gun.y),
                   static_cast<double>(gun.z),  static_cast<double>(gun.vx),
                   static_cast<double>(gun.vy), static_cast<double>(gun.vz)};
  const double minus_e_over_m = -static_cast<double>(a.charge / a.mass);
  const double limit = static_cast<double>(a.path_limit);
  ReferencePath r;
  for (int step = 1; step <= step_limit; ++step) {
    const V B = field.At({m.x, m.y, m.z});
    StepSemiImplicit(m, Triple<double>{B.x, B.y, B.z}, minus_e_over_m, dt);
    if (step % steps_per_sample == 0) r.at_samples.push_back({m.x, m.y, m.z});
    if (std::sqrt(m.x * m.x + m.y * m.y + m.z * m.z) >= limit) break;
  }
  r.samples = static_cast<int>(r.at_samples.size());
  return r;
}

// The true motion, dv/dt = (e/m) B x v, converged: the classic Runge-Kutta
// method in steps of three of the stepping's (twenty times shorter than the
// program's, whose error shrinks with the step's fourth power), each step
// of the grid between them from the cubic through their ends.
ReferencePath ConvergedPath(const Apparatus& a, int steps_per_sample, int step_limit, double dt,
                            const ReferenceField& field, const Electron& gun) {
  struct S {
    V p, v;
  };
  const double k = static_cast<double>(a.charge / a.mass);
  const auto rate = [&](const S& s) {
    const V B = field.At(s.p);
    return S{s.v, Scaled(Cross(B, s.v), k)};
  };
  const auto plus = [](const S& s, double h, const S& d) {
    return S{{s.p.x + h * d.p.x, s.p.y + h * d.p.y, s.p.z + h * d.p.z},
             {s.v.x + h * d.v.x, s.v.y + h * d.v.y, s.v.z + h * d.v.z}};
  };
  constexpr int kGrid = 3;
  const double h = kGrid * dt;
  const double limit = static_cast<double>(a.path_limit);
  S s{{static_cast<double>(gun.x), static_cast<double>(gun.y), static_cast<double>(gun.z)},
      {static_cast<double>(gun.vx), static_cast<double>(gun.vy), static_cast<double>(gun.vz)}};
  ReferencePath r;
  for (int step = 0; step < step_limit; step += kGrid) {
    const S k1 = rate(s), k2 = rate(plus(s, h / 2, k1)), k3 = rate(plus(s, h / 2, k2)),
            k4 = rate(plus(s, h, k3));
    S next = s;
    for (const auto& [w, d] : {std::pair{1.0, k1}, {2.0, k2}, {2.0, k3}, {1.0, k4}})
      next = plus(next, h / 6 * w, d);
    for (int j = 1; j <= kGrid; ++j) {
      const double t = static_cast<double>(j) / kGrid, t2 = t * t, t3 = t2 * t;
      const auto cubic = [&](double p0, double v0, double p1, double v1) {
        return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * h * v0 + (3 * t2 - 2 * t3) * p1 +
               (t3 - t2) * h * v1;
      };
      const V p{cubic(s.p.x, s.v.x, next.p.x, next.v.x), cubic(s.p.y, s.v.y, next.p.y, next.v.y),
                cubic(s.p.z, s.v.z, next.p.z, next.v.z)};
      if ((step + j) % steps_per_sample == 0) r.at_samples.push_back(p);
      if (Length(p) >= limit || step + j >= step_limit) {
        r.samples = static_cast<int>(r.at_samples.size());
        return r;
      }
    }
    s = next;
  }
  r.samples = static_cast<int>(r.at_samples.size());
  return r;
}

// Every path that is not stepped one step after another (the coils' real
// field with either stepping, the designed stepping with the earth's field)
// is the path the steps give, or, for the exact motion, the converged path,
// to a millionth of its radius at every sample, and has the same samples up
// to the glass: for each tube, in the real field and with the earth's at two
// headings, as a helix, and in coils whose strong field divides the step.
TEST(PhysicsChoices, EveryPathInAFieldIsTheReferencePathToAMillionthOfItsRadius) {
  struct Case {
    const char* tube;
    FieldModel field;
    Integrator integrator;
    bool earth;
    int heading;
    app::ApparatusSliders sliders;
  };
  constexpr FieldModel kReal = FieldModel::kCoils, kUniform = FieldModel::kHomogeneous;
  constexpr Integrator kExact = Integrator::kExact, kDesigned = Integrator::kDesigned;
  const Case cases[] = {
      {"designed", kReal, kExact, false, 0, {250, 1100, 0}},
      {"designed", kReal, kDesigned, false, 0, {250, 1100, 0}},
      {"r150-n130", kReal, kExact, false, 0, {200, 1200, 0}},
      {"r150-n130", kReal, kDesigned, true, 90, {300, 1500, 0}},
      {"r147-n124", kReal, kExact, true, 0, {150, -700, 0}},
      {"r147-n124", kReal, kDesigned, false, 0, {250, 2000, 0}},
      {"designed", kUniform, kDesigned, true, 0, {250, 1100, 0}},
      {"designed", kUniform, kDesigned, true, 90, {400, -5000, 0}},
      {"designed", kReal, kExact, true, 90, {300, 1500, 300}},
      {"r150-n130", kReal, kDesigned, false, 0, {250, 1000, -200}},
      {"r100-n1000-b120-g50", kReal, kExact, false, 0, {300, 2000, 0}},
      {"r100-n1000-b120-g50", kReal, kDesigned, false, 0, {300, 2000, 0}},
  };
  for (const Case& c : cases) {
    Apparatus a = *TubeApparatus(c.tube);
    a.physics.field = c.field;
    a.physics.integrator = c.integrator;
    a.physics.earth.on = c.earth;
    a.physics.earth.heading_degrees = static_cast<Real>(c.heading);
    SCOPED_TRACE(std::string(c.tube) + (c.field == kReal ? " real" : " uniform") +
                 (c.integrator == kExact ? " exact " : " designed ") +
                 std::to_string(c.sliders.current_milliamps));
    const FollowedPath run = Follow(a, c.sliders);
    const CoilFieldTable table(a);
    const ReferenceField field{
        c.field == kReal ? &table : nullptr, static_cast<double>(run.state.inputs.I),
        Of(EarthFieldInTube(a.physics.earth)), static_cast<double>(run.state.inputs.B)};
    const int parts = StepDivision(a, run.state.inputs);
    const double dt = static_cast<double>(a.time_step) / parts;
    const Electron gun = ElectronAtGunExit(a, run.state.inputs);
    const int per_sample = a.steps_per_sample * parts, step_limit = a.step_limit * parts;
    const ReferencePath reference = c.integrator == kExact
                                        ? ConvergedPath(a, per_sample, step_limit, dt, field, gun)
                                        : SteppedPath(a, per_sample, step_limit, dt, field, gun);
    ASSERT_EQ(run.path.size(), static_cast<std::size_t>(reference.samples) + 1);
    const double speed = Length(Of({gun.vx, gun.vy, gun.vz}));
    const double radius = speed / (static_cast<double>(a.charge / a.mass) * Length(field.At({})));
    double worst = 0;
    for (int i = 0; i < reference.samples; ++i) {
      const PathSample& p = run.path[static_cast<std::size_t>(i) + 1];
      worst = std::max(worst, Length(Minus({p.x, p.y, p.z}, reference.at_samples[i])) / radius);
    }
    EXPECT_LT(worst, 1e-6);
  }
}

}  // namespace
}  // namespace fsr
