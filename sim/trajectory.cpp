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
    const double distance = std::sqrt((at_begin.x * at_begin.x + at_begin.y * at_begin.y) +
                                      at_begin.z * at_begin.z);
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

// The path through the field the apparatus's physics asks for: the field is
// found at the electron's place before every step. Followed in double on
// every machine (the designed path alone keeps the extended format): a step
// in a field of any direction costs several times the designed one in x87
// arithmetic, and double's rounding, a part in 1e16 per step, stays far
// below what these paths are compared with. Kept in one piece: it is the
// run's inner loop, and the field's table and the step's values are locals
// its loop keeps at hand.
std::int32_t FollowInField(const Apparatus& a, const PhysicsInputs& inputs, BeamTable& Beam,
                           std::int32_t step_limit, const PathRecord& record,
                           CoilFieldCache* fields) {
  std::vector<PathSample>* const path = record.path;
  FieldDeviationTable* const deviation = record.deviation;
  using D = double;
  const Real squared_limit = SquaredDistanceLimit(a.path_limit);
  const Vec3 earth_field = EarthFieldInTube(a.physics.earth);
  const Triple<D> earth{static_cast<D>(earth_field.x), static_cast<D>(earth_field.y),
                        static_cast<D>(earth_field.z)};
  const bool exact = a.physics.integrator == Integrator::kExact;
  const D e_over_m = static_cast<D>(a.charge / a.mass);
  const D dt = static_cast<D>(a.time_step);
  const D current = static_cast<D>(inputs.I);
  // Outside the coils' real field the field is the same everywhere: its
  // turn per step is found once.
  const bool uniform = a.physics.field != FieldModel::kCoils;
  const Triple<D> homogeneous{earth.x, earth.y, static_cast<D>(inputs.B) + earth.z};
  const Rotation<D> uniform_turn = RotationFor(homogeneous, e_over_m, dt);
  // The coils' real field from the tube's table (the cache's, or one made
  // for this run), as a linear field around the electron renewed every few
  // steps.
  std::optional<CoilFieldTable> own;
  const CoilFieldTable* table = nullptr;
  if (!uniform) table = fields ? &fields->For(a) : &own.emplace(a);
  CoilFieldTable::Linear around{};
  int linear_steps = 0;
  const auto field_at = [&](const Motion<D>& m) {
    if (uniform) return homogeneous;
    if (linear_steps-- == 0) {
      around = table->Around(current, m.x, m.y, m.z);
      linear_steps = CoilFieldTable::kStepsPerLinear - 1;
    }
    const Triple<D> coils = around.At(m.x, m.y, m.z);
    return Triple<D>{coils.x + earth.x, coils.y + earth.y, coils.z + earth.z};
  };
  const Electron start = ElectronAtGunExit(a, inputs);
  Motion<D> m{static_cast<D>(start.x),  static_cast<D>(start.y),  static_cast<D>(start.z),
              static_cast<D>(start.vx), static_cast<D>(start.vy), static_cast<D>(start.vz)};
  // The coils' field in the middle, which the deviations are measured from.
  const D middle = uniform ? 0 : std::fabs(table->At(current, 0, 0, 0).z);
  const auto electron = [&m] { return Electron{m.x, m.y, m.z, m.vx, m.vy, m.vz}; };
  if (path) path->push_back(Sampled(start, 0, a.time_step));
  const D limit = static_cast<D>(squared_limit);
  std::int32_t samples = 0;
  bool near_limit = true;
  std::int32_t in_sample = 0;
  for (std::int32_t step = 1;; ++step) {
    if (in_sample == 0) near_limit = MayReachLimitWithinSample(a, electron());
    if (exact && uniform) {
      Rotate(m, uniform_turn);
    } else {
      const Triple<D> B = field_at(m);
      if (exact)
        Rotate(m, RotationFor(B, e_over_m, dt));
      else
        StepSemiImplicit(m, B, -e_over_m, dt);
    }
    if (++in_sample == a.steps_per_sample) {
      in_sample = 0;
      ++samples;
      Beam[samples] = ToSceneUnits(electron(), a.scene_units_per_metre);
      if (path) path->push_back(Sampled(electron(), step, a.time_step));
      if (record.velocity) {
        (*record.velocity)[samples] = {static_cast<float>(m.vx), static_cast<float>(m.vy),
                                       static_cast<float>(m.vz)};
      }
      if (deviation) {
        float off = 0;
        if (middle > 0) {
          const Triple<D> B = around.At(m.x, m.y, m.z);
          off = static_cast<float>(std::sqrt(B.x * B.x + B.y * B.y + B.z * B.z) / middle - 1);
        }
        (*deviation)[samples] = off;
      }
    }
    if (step >= step_limit) break;
    if (near_limit && !((m.x * m.x + m.y * m.y) + m.z * m.z < limit)) break;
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
