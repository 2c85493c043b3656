// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/trajectory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "sim/coil_field.h"
#include "sim/real.h"

namespace fsr {

namespace {

TPoint3 ToSceneUnits(const Electron& e, int units_per_metre) {
  return {Round(e.x * units_per_metre), Round(e.y * units_per_metre), Round(e.z * units_per_metre)};
}

// Whether the electron could come within reach of the bulb limit during the
// next sample's 60 steps. It moves at most 60 |v| dt in that time, and |v| grows by
// less than a part in ten thousand over 60 steps even at 5 A; the margins
// are far larger than any rounding. While it cannot, the stop test of those
// steps would certainly say "go on" and is skipped: the run spends its time
// on the chain of each step, not on a test whose answer is known.
bool MayReachLimitWithinSample(const Apparatus& a, const Electron& e) {
  const Real distance = std::sqrt((e.x * e.x + e.y * e.y) + e.z * e.z);
  const Real speed = std::sqrt((e.vx * e.vx + e.vy * e.vy) + e.vz * e.vz);
  const Real reach = a.steps_per_sample * speed * a.time_step * FSR_REAL(1.001) + FSR_REAL(1e-9);
  return !(distance + reach < a.path_limit);
}

// n steps with nothing between them. The chain of each step reads only
// locals, which the compiled loop keeps in registers; read through the
// references it loaded them from memory at every step (in WebAssembly a
// fifth of the run's time).
void StepFreely(Electron& e, Real B, const Apparatus& a, std::int32_t n) {
  Electron m = e;
  const Real charge = a.charge;
  const Real mass = a.mass;
  const Real time_step = a.time_step;
  for (std::int32_t k = 0; k < n; ++k)
    StepElectron(m, B, charge, mass, time_step);
  e = m;
}

}  // namespace

Real SquaredDistanceLimit(Real limit_metres) {
  // limit^2 lies within an ulp or two of the answer: step down while the
  // next lower square still reaches the limit, then up until this one does.
  // The walks are bounded so that a poor square root cannot hang a run.
  constexpr int kMaxSteps = 16;
  constexpr Real kUp = std::numeric_limits<Real>::infinity();
  Real bound = limit_metres * limit_metres;
  for (int i = 0; i < kMaxSteps && std::sqrt(std::nextafter(bound, FSR_REAL(0.0))) >= limit_metres;
       ++i) {
    bound = std::nextafter(bound, FSR_REAL(0.0));
  }
  for (int i = 0; i < kMaxSteps && std::sqrt(bound) < limit_metres; ++i) {
    bound = std::nextafter(bound, kUp);
  }
  return bound;
}

Electron ElectronAtGunExit(const Apparatus& apparatus, const PhysicsInputs& inputs) {
  const Real v_start = std::sqrt(inputs.U * apparatus.two_charge_over_mass);  // m/s
  Electron e;
  e.x = apparatus.gun_exit_x;
  e.vy = -v_start * Cos(inputs.Theta);
  e.vz = -v_start * Sin(inputs.Theta);
  return e;
}

namespace {

PathSample Sampled(const Electron& e, std::int32_t step, Real time_step) {
  return {static_cast<double>(step * time_step), static_cast<double>(e.x), static_cast<double>(e.y),
          static_cast<double>(e.z)};
}

// The exact motion in a uniform field in closed form: a helix about the
// field's direction, x(t) = x0 + v_par t + v_perp sin(wt) / w + (b x v0)
// (1 - cos(wt)) / w, what the exact stepping gives step by step (each of
// its steps is this arc), without the steps. The samples come from the
// formula at their times; where the bulb's edge may come within a sample,
// every step's place is found from it too, so that the run ends at the same
// step the stepping would, with the same samples.
class Helix {
 public:
  Helix(const Motion<double>& start, const Triple<double>& field, double e_over_m) : start_(start) {
    const double size = std::sqrt(field.x * field.x + field.y * field.y + field.z * field.z);
    if (size == 0) return;
    w_ = e_over_m * size;
    const Triple<double> b{field.x / size, field.y / size, field.z / size};
    const double along = start.vx * b.x + start.vy * b.y + start.vz * b.z;
    par_ = {along * b.x, along * b.y, along * b.z};
    perp_ = {start.vx - par_.x, start.vy - par_.y, start.vz - par_.z};
    turn_ = {b.y * perp_.z - b.z * perp_.y, b.z * perp_.x - b.x * perp_.z,
             b.x * perp_.y - b.y * perp_.x};  // b x v, a quarter turn ahead
  }

  Motion<double> At(double t) const {
    const Motion<double>& o = start_;
    if (w_ == 0) return {o.x + o.vx * t, o.y + o.vy * t, o.z + o.vz * t, o.vx, o.vy, o.vz};
    // sin and 1 - cos from the half angle's, which keep their digits near 0.
    const double half = w_ * t / 2;
    const double sh = std::sin(half), ch = std::cos(half);
    const double s = 2 * sh * ch;
    const double c1 = 2 * sh * sh;
    const double ahead = s / w_, aside = c1 / w_;
    return {o.x + par_.x * t + perp_.x * ahead + turn_.x * aside,
            o.y + par_.y * t + perp_.y * ahead + turn_.y * aside,
            o.z + par_.z * t + perp_.z * ahead + turn_.z * aside,
            par_.x + perp_.x * (1 - c1) + turn_.x * s,
            par_.y + perp_.y * (1 - c1) + turn_.y * s,
            par_.z + perp_.z * (1 - c1) + turn_.z * s};
  }

 private:
  Motion<double> start_;
  double w_ = 0;
  Triple<double> par_{}, perp_{}, turn_{};
};

std::int32_t FollowHelix(const Apparatus& a, const PhysicsInputs& inputs, BeamTable& Beam,
                         std::int32_t step_limit, const PathRecord& record) {
  const Vec3 earth = EarthFieldInTube(a.physics.earth);
  const Triple<double> field{static_cast<double>(earth.x), static_cast<double>(earth.y),
                             static_cast<double>(inputs.B) + static_cast<double>(earth.z)};
  const Electron start = ElectronAtGunExit(a, inputs);
  const Helix helix(
      {static_cast<double>(start.x), static_cast<double>(start.y), static_cast<double>(start.z),
       static_cast<double>(start.vx), static_cast<double>(start.vy), static_cast<double>(start.vz)},
      field, static_cast<double>(a.charge / a.mass));
  const double limit = static_cast<double>(SquaredDistanceLimit(a.path_limit));
  const double dt = static_cast<double>(a.time_step);
  const auto electron = [](const Motion<double>& m) {
    return Electron{m.x, m.y, m.z, m.vx, m.vy, m.vz};
  };
  const auto outside = [&](std::int32_t step) {
    const Motion<double> m = helix.At(step * dt);
    return !((m.x * m.x + m.y * m.y) + m.z * m.z < limit);
  };
  if (record.path) record.path->push_back(Sampled(start, 0, a.time_step));
  const std::int32_t per_sample = a.steps_per_sample;
  // How far the electron may get in a sample's steps, as the stepping
  // reckons it (its speed stays).
  const double speed = std::sqrt(static_cast<double>(inputs.U * a.two_charge_over_mass));
  const double reach = per_sample * speed * dt * 1.001 + 1e-9;
  const double path_limit = static_cast<double>(a.path_limit);
  std::int32_t samples = 0;
  Motion<double> at_begin = helix.At(0);
  for (std::int32_t begin = 0;; begin += per_sample) {
    const double distance =
        std::sqrt((at_begin.x * at_begin.x + at_begin.y * at_begin.y) + at_begin.z * at_begin.z);
    const bool near_limit = !(distance + reach < path_limit);
    const std::int32_t end = begin + per_sample;
    // The steps before the sample's, each tested as the stepping tests it;
    // away from the glass only the step limit can end them.
    if (!near_limit) {
      if (end - 1 >= step_limit && begin + 1 < end) return samples;
    } else {
      for (std::int32_t step = begin + 1; step < end; ++step) {
        if (step >= step_limit || outside(step)) return samples;
      }
    }
    const Motion<double> m = helix.At(end * dt);
    ++samples;
    Beam[samples] = ToSceneUnits(electron(m), a.scene_units_per_metre);
    if (record.path) record.path->push_back(Sampled(electron(m), end, a.time_step));
    if (record.velocity) {
      (*record.velocity)[samples] = {static_cast<float>(m.vx), static_cast<float>(m.vy),
                                     static_cast<float>(m.vz)};
    }
    if (record.deviation) (*record.deviation)[samples] = 0;
    if (end >= step_limit) break;
    if (near_limit && !((m.x * m.x + m.y * m.y) + m.z * m.z < limit)) break;
    at_begin = m;
  }
  return samples;
}

// The field a path through the coils' real field, or through a uniform one,
// meets at a place: the coils' from the tube's table, scaled by the current,
// with the earth's added.
class FieldOnPath {
 public:
  FieldOnPath(const CoilFieldTable* table, double current, const Triple<double>& earth,
              double homogeneous)
      : table_(table),
        current_(current),
        earth_(earth),
        uniform_{earth.x, earth.y, homogeneous + earth.z} {}
  Triple<double> At(const Triple<double>& p) const {
    if (!table_) return uniform_;
    const Triple<double> c = table_->At(current_, p.x, p.y, p.z);
    return {c.x + earth_.x, c.y + earth_.y, c.z + earth_.z};
  }

 private:
  const CoilFieldTable* table_;
  double current_;
  Triple<double> earth_, uniform_;
};

Triple<double> Cross(const Triple<double>& a, const Triple<double>& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(const Triple<double>& a, const Triple<double>& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
Triple<double> Plus(const Triple<double>& a, double s, const Triple<double>& b) {
  return {a.x + s * b.x, a.y + s * b.y, a.z + s * b.z};
}

// How the velocity changes in the field B. The true motion turns it about
// the field at w = (e/m) |B|: dv/dt = (e/m) B x v. The designed stepping
// does on average what its steps do: each turns the velocity's part across
// the field by atan(w dt), a little less than w dt, and lengthens it by
// sqrt(1 + (w dt)^2) (its force comes from the velocity before the step),
// so over many steps that part turns at atan(w dt) / dt and grows at
// ln(1 + (w dt)^2) / (2 dt). In a field that stays the same over a step
// this is exactly the steps' velocity, step after step.
class VelocityLaw {
 public:
  VelocityLaw(double e_over_m, bool designed, double dt)
      : e_over_m_(e_over_m), designed_(designed), dt2_(dt * dt), per_2dt_(1 / (2 * dt)) {}

  Triple<double> Rate(const Triple<double>& B, const Triple<double>& v) const {
    const Triple<double> w{e_over_m_ * B.x, e_over_m_ * B.y, e_over_m_ * B.z};
    const Triple<double> turn = Cross(w, v);
    if (!designed_) return turn;
    const double w2 = Dot(w, w);
    if (w2 == 0) return {};
    const double q = w2 * dt2_;  // (w dt)^2
    // atan(w dt) / (w dt) and ln(1 + q) by their series, exact in double
    // for the turn of a step that the stepping allows (q <= 2.5e-7).
    double turning, growth;
    if (q < 1e-4) {
      turning = 1 - q * (1.0 / 3 - q * (1.0 / 5 - q / 7));
      growth = q * (1 - q * (0.5 - q / 3)) * per_2dt_;
    } else {
      const double wdt = std::sqrt(q);
      turning = std::atan(wdt) / wdt;
      growth = std::log1p(q) * per_2dt_;
    }
    const double along = Dot(w, v) / w2;
    return {turning * turn.x + growth * (v.x - along * w.x),
            turning * turn.y + growth * (v.y - along * w.y),
            turning * turn.z + growth * (v.z - along * w.z)};
  }

 private:
  double e_over_m_;
  bool designed_;
  double dt2_, per_2dt_;
};

// The state a path is integrated in: a place and the velocity there.
struct PlaceAndVelocity {
  Triple<double> p, v;
};

// One step of h seconds by the classic fourth-order Runge-Kutta method: its
// error in a circle's phase is (w h)^5 / 120 a step, 2 pi (w h)^4 / 120 a
// revolution.
PlaceAndVelocity RungeKuttaStep(const PlaceAndVelocity& s, double h, const FieldOnPath& field,
                                const VelocityLaw& law) {
  const Triple<double> a1 = law.Rate(field.At(s.p), s.v);
  const Triple<double> v2 = Plus(s.v, h / 2, a1);
  const Triple<double> a2 = law.Rate(field.At(Plus(s.p, h / 2, s.v)), v2);
  const Triple<double> v3 = Plus(s.v, h / 2, a2);
  const Triple<double> a3 = law.Rate(field.At(Plus(s.p, h / 2, v2)), v3);
  const Triple<double> v4 = Plus(s.v, h, a3);
  const Triple<double> a4 = law.Rate(field.At(Plus(s.p, h, v3)), v4);
  const double sixth = h / 6;
  return {{s.p.x + sixth * (s.v.x + 2 * (v2.x + v3.x) + v4.x),
           s.p.y + sixth * (s.v.y + 2 * (v2.y + v3.y) + v4.y),
           s.p.z + sixth * (s.v.z + 2 * (v2.z + v3.z) + v4.z)},
          {s.v.x + sixth * (a1.x + 2 * (a2.x + a3.x) + a4.x),
           s.v.y + sixth * (a1.y + 2 * (a2.y + a3.y) + a4.y),
           s.v.z + sixth * (a1.z + 2 * (a2.z + a3.z) + a4.z)}};
}

// The largest turn of the velocity in one step of the integration, w h: a
// circle's phase then errs by 5e-10 a revolution, and by less than a
// millionth over the 160 revolutions of the strongest coils' longest path.
constexpr double kLargestTurnPerIntegrationStep = 0.01;
// The most integration steps a sample's time is cut into.
constexpr int kMostStepsPerSample = 12;

// Into how many integration steps a sample's time is cut: the fewest that
// divide its steps evenly and turn the velocity by at most
// kLargestTurnPerIntegrationStep where the field is strongest.
int IntegrationStepsPerSample(std::int32_t per_sample, double sample_time, double largest_w) {
  const double needed = largest_w * sample_time / kLargestTurnPerIntegrationStep;
  for (int k = 1; k <= kMostStepsPerSample; ++k) {
    if (per_sample % k == 0 && k >= needed) return k;
  }
  // (A sample's steps are a multiple of 60, which twelve divides: no path
  // that StepDivision allows comes here.)
  int most = 1;
  for (int k = 1; k <= kMostStepsPerSample; ++k)
    if (per_sample % k == 0) most = k;
  return most;
}

// The path through the field the apparatus's physics asks for, where it has
// no closed form: the coils' real field with either stepping, and the
// designed stepping in a uniform field with the earth's. Not step by step:
// the equations of motion (the velocity as the stepping changes it) are
// integrated from sample to sample in one or two steps of the fourth-order
// Runge-Kutta method, on the samples' own times; tests hold every such path
// within a millionth of its radius of the path the steps give. The
// stepping's steps stay the grid of the run: where the glass comes within
// reach, the place of each of them comes from the cubic through the
// integration step's ends, and the run ends at the first that reaches the
// glass, as the stepping would.
//
// The designed stepping sets each place from the velocity after its step:
// x_n = x_0 + dt (v_1 + ... + v_n), which is the integral of the velocity
// plus dt / 2 (v_n - v_0) (the trapezoid rule's end terms; what is left,
// (w dt)^2 / 12 of the radius, is 2e-8 at most), and each step takes the field at the
// place before it, half a step behind the middle of its time. Both come
// out of integrating y = x - dt / 2 v_0 (dy/dt = v) with the field taken
// at y and showing the place y + dt / 2 v.
//
// The exact stepping keeps the speed: each integration step ends with the
// velocity scaled back to the speed the electron left the gun with.
// Followed in double on every machine (the designed path alone keeps the
// extended format).
std::int32_t FollowInField(const Apparatus& a, const PhysicsInputs& inputs, BeamTable& Beam,
                           std::int32_t step_limit, const PathRecord& record,
                           CoilFieldCache* fields) {
  const Vec3 earth_field = EarthFieldInTube(a.physics.earth);
  const Triple<double> earth{static_cast<double>(earth_field.x), static_cast<double>(earth_field.y),
                             static_cast<double>(earth_field.z)};
  const bool designed = a.physics.integrator == Integrator::kDesigned;
  const double e_over_m = static_cast<double>(a.charge / a.mass);
  const double dt = static_cast<double>(a.time_step);
  const double current = static_cast<double>(inputs.I);
  // The coils' real field from the tube's table (the cache's, or one made
  // for this run).
  std::optional<CoilFieldTable> own;
  const CoilFieldTable* table = nullptr;
  if (a.physics.field == FieldModel::kCoils) table = fields ? &fields->For(a) : &own.emplace(a);
  const FieldOnPath field(table, current, earth, static_cast<double>(inputs.B));
  const VelocityLaw law(e_over_m, designed, dt);
  // The coils' field in the middle, which the deviations are measured from.
  const double middle = table ? std::fabs(table->At(current, 0, 0, 0).z) : 0;
  const double strongest = (table ? table->StrongestPerAmpere() * std::fabs(current)
                                  : std::fabs(static_cast<double>(inputs.B))) +
                           std::sqrt(Dot(earth, earth));

  const std::int32_t per_sample = a.steps_per_sample;
  const int parts = IntegrationStepsPerSample(per_sample, per_sample * dt, e_over_m * strongest);
  const std::int32_t steps_per_part = per_sample / parts;
  const double h = steps_per_part * dt;
  // Where the place shown is ahead of the place integrated (the designed
  // stepping's dt / 2 v).
  const double lead = designed ? dt / 2 : 0;

  const Electron start = ElectronAtGunExit(a, inputs);
  const Triple<double> v0{static_cast<double>(start.vx), static_cast<double>(start.vy),
                          static_cast<double>(start.vz)};
  const Triple<double> x0{static_cast<double>(start.x), static_cast<double>(start.y),
                          static_cast<double>(start.z)};
  const double speed = std::sqrt(Dot(v0, v0));
  const auto shown = [lead](const PlaceAndVelocity& s) { return Plus(s.p, lead, s.v); };
  const double limit = static_cast<double>(SquaredDistanceLimit(a.path_limit));
  const double path_limit = static_cast<double>(a.path_limit);
  const auto outside = [limit](const Triple<double>& x) { return !(Dot(x, x) < limit); };
  if (record.path) record.path->push_back(Sampled(start, 0, a.time_step));

  // The integration steps of one sample: ends[0] its start, ends[parts] the sample.
  PlaceAndVelocity ends[kMostStepsPerSample + 1];
  ends[0] = {Plus(x0, -lead, v0), v0};
  // The stepping's place after `step` steps into the sample (0 < step < per_sample).
  const auto between = [&](std::int32_t step) {
    const int k = step / steps_per_part;
    const PlaceAndVelocity& l = ends[k];
    const PlaceAndVelocity& r = ends[k + 1];
    const double s = static_cast<double>(step - k * steps_per_part) / steps_per_part;
    const double s2 = s * s, s3 = s2 * s;
    const double h00 = 2 * s3 - 3 * s2 + 1, h10 = (s3 - 2 * s2 + s) * h;
    const double h01 = 3 * s2 - 2 * s3, h11 = (s3 - s2) * h;
    const auto at = [&](double lp, double lv, double rp, double rv) {
      return h00 * lp + h10 * lv + h01 * rp + h11 * rv + lead * (lv + s * (rv - lv));
    };
    return Triple<double>{at(l.p.x, l.v.x, r.p.x, r.v.x), at(l.p.y, l.v.y, r.p.y, r.v.y),
                          at(l.p.z, l.v.z, r.p.z, r.v.z)};
  };

  std::int32_t samples = 0;
  for (std::int32_t begin = 0;; begin += per_sample) {
    // How far the electron may get in the sample's steps (its speed grows
    // by far less than a part in a thousand in them).
    const Triple<double> from = shown(ends[0]);
    const double reach = per_sample * std::sqrt(Dot(ends[0].v, ends[0].v)) * dt * 1.001 + 1e-9;
    const bool near_limit = !(std::sqrt(Dot(from, from)) + reach < path_limit);
    const std::int32_t end = begin + per_sample;
    for (int k = 0; k < parts; ++k) {
      ends[k + 1] = RungeKuttaStep(ends[k], h, field, law);
      if (!designed) {
        PlaceAndVelocity& e = ends[k + 1];
        const double scale = speed / std::sqrt(Dot(e.v, e.v));
        e.v = {e.v.x * scale, e.v.y * scale, e.v.z * scale};
      }
    }
    // The steps before the sample's, each tested as the stepping tests it;
    // away from the glass only the step limit can end them.
    if (!near_limit) {
      if (end - 1 >= step_limit && begin + 1 < end) return samples;
    } else {
      for (std::int32_t step = begin + 1; step < end; ++step) {
        if (step >= step_limit || outside(between(step - begin))) return samples;
      }
    }
    const PlaceAndVelocity& m = ends[parts];
    const Triple<double> x = shown(m);
    const Electron e{x.x, x.y, x.z, m.v.x, m.v.y, m.v.z};
    ++samples;
    Beam[samples] = ToSceneUnits(e, a.scene_units_per_metre);
    if (record.path) record.path->push_back(Sampled(e, end, a.time_step));
    if (record.velocity) {
      (*record.velocity)[samples] = {static_cast<float>(m.v.x), static_cast<float>(m.v.y),
                                     static_cast<float>(m.v.z)};
    }
    if (record.deviation) {
      float off = 0;
      if (middle > 0) {
        const Triple<double> B = table->At(current, x.x, x.y, x.z);
        off = static_cast<float>(std::sqrt(Dot(B, B)) / middle - 1);
      }
      (*record.deviation)[samples] = off;
    }
    if (end >= step_limit) break;
    if (near_limit && outside(x)) break;
    ends[0] = m;
  }
  return samples;
}

}  // namespace

int StepDivision(const Apparatus& a, const PhysicsInputs& inputs) {
  const double field = std::fabs(static_cast<double>(inputs.B)) +
                       (a.physics.earth.on ? static_cast<double>(a.physics.earth.magnitude) : 0);
  const double turn = SpecificCharge(a) * field * static_cast<double>(a.time_step);
  const double parts = std::ceil(turn / kLargestTurnPerStep);
  // A step limit of 400000 times the division must stay an int32.
  return static_cast<int>(std::clamp(parts, 1.0, 1000.0));
}

std::int32_t ComputeTrajectory(const Apparatus& apparatus, const PhysicsInputs& inputs,
                               BeamTable& Beam, const PathRecord& record, CoilFieldCache* fields) {
  std::vector<PathSample>* const path = record.path;
  // A copy on the stack: the loop reads its values from registers and local
  // memory, never through a reference the compiler must assume may change.
  // Its step divided where this path's field needs it.
  Apparatus a = apparatus;
  if (const int parts = StepDivision(apparatus, inputs); parts > 1) {
    a.time_step /= parts;
    a.steps_per_sample *= parts;
    a.step_limit *= parts;
  }
  const Real B = inputs.B;
  const Real squared_limit = SquaredDistanceLimit(a.path_limit);
  const std::int32_t per_sample = a.steps_per_sample;
  // The beam table holds what the designed stepping keeps; a finer stepping
  // stops where the table ends.
  const std::int32_t step_limit =
      std::min<std::int64_t>(a.step_limit, std::int64_t{per_sample} * kBeamCapacity);
  if (path) path->clear();
  if (!IsDesignedPhysics(a.physics)) {
    if (a.physics.integrator == Integrator::kExact && a.physics.field != FieldModel::kCoils)
      return FollowHelix(a, inputs, Beam, step_limit, record);
    return FollowInField(a, inputs, Beam, step_limit, record, fields);
  }

  Electron e = ElectronAtGunExit(a, inputs);
  if (path) path->push_back(Sampled(e, 0, a.time_step));
  const auto outside = [&] { return !((e.x * e.x + e.y * e.y) + e.z * e.z < squared_limit); };
  std::int32_t samples = 0;
  std::int32_t step = 0;
  for (;;) {
    // One sample's steps. Where neither the bulb limit nor the step limit can
    // come within them, they run with nothing in between; otherwise the stop
    // tests follow every step but the sample's last, whose tests come after
    // it is recorded.
    const bool near_limit = MayReachLimitWithinSample(a, e);
    const std::int32_t sample_end = step + per_sample;
    if (!near_limit && sample_end <= step_limit) {
      StepFreely(e, B, a, per_sample);
      step = sample_end;
    } else {
      while (true) {
        StepElectron(e, B, a);
        if (++step == sample_end) break;
        if (step >= step_limit || (near_limit && outside())) {
          return samples;
        }
      }
    }
    ++samples;
    Beam[samples] = ToSceneUnits(e, a.scene_units_per_metre);
    if (path) path->push_back(Sampled(e, step, a.time_step));
    if (record.velocity) {
      (*record.velocity)[samples] = {static_cast<float>(e.vx), static_cast<float>(e.vy),
                                     static_cast<float>(e.vz)};
    }
    if (step >= step_limit) break;
    // sqrt((x^2 + y^2) + z^2) < path_limit, decided on the squares.
    if (near_limit && outside()) break;
  }
  return samples;
}

}  // namespace fsr
