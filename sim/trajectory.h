// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "sim/apparatus.h"
#include "sim/point3.h"
#include "sim/sim_state.h"
#include "sim/table.h"

namespace fsr {

class CoilFieldCache;  // sim/coil_field.h

// The designed apparatus keeps at most 400000 / 60 = 6666 samples; the table
// is larger.
inline constexpr int kBeamCapacity = 24000;
using BeamTable = Table<TPoint3, kBeamCapacity>;
// For each sample of a path through the coils' real field, how much the
// coils' field there differs from the one in the middle: |B| / |B(0)| - 1
// (-0.02: two percent weaker). Written for the paths that follow the
// apparatus's physics (zero in a homogeneous field), not for the designed
// one.
using FieldDeviationTable = Table<float, kBeamCapacity>;
// One point of the path at full precision: the time since the electron left
// the gun (seconds) and its place (metres).
struct PathSample {
  double t, x, y, z;
};

// The electron's velocity (m/s, scene axes) at each sample, in float: what
// the picture's arrows need.
struct SampleVelocity {
  float x = 0, y = 0, z = 0;
};
using VelocityTable = Table<SampleVelocity, kBeamCapacity>;

// What a run records beside the beam table, each where it is given: the path
// at full precision (the start and every sample), the real field's
// deviation and the velocity at each sample.
struct PathRecord {
  std::vector<PathSample>* path = nullptr;
  FieldDeviationTable* deviation = nullptr;
  VelocityTable* velocity = nullptr;
};

// Position (metres) and velocity (metres per second) of the electron.
struct Electron {
  Real x = FSR_REAL(0.0), y = FSR_REAL(0.0), z = FSR_REAL(0.0);
  Real vx = FSR_REAL(0.0), vy = FSR_REAL(0.0), vz = FSR_REAL(0.0);
};

// The electron as it leaves the gun exit (at (-0.08, 0, 0) m in the designed
// apparatus) after acceleration through U volts: speed sqrt(2eU/m), upwards
// on the screen (-y) at Theta = 0 and tilted towards the viewer (-z) for
// positive angles.
Electron ElectronAtGunExit(const Apparatus& apparatus, const PhysicsInputs& inputs);

// One time step in the field B (tesla, along +z), semi-implicit Euler:
//
//   ax = ((-e * vy) * B) / m        Lorentz force on the negative charge,
//   ay = (( e * vx) * B) / m        both from the velocities before the step
//   vx += ax * dt;  vy += ay * dt   (vz is unchanged: the field is along z)
//   x += vx * dt;  y += vy * dt;  z += vz * dt   with the new velocities
//
// in extended precision and in this order. Because ay uses the old vx, every
// step multiplies the speed in the x-y plane by sqrt(1 + (omega dt)^2): the
// drawn circles widen slightly, as they always have in this program.
inline void StepElectron(Electron& e, Real B, Real charge, Real mass, Real time_step) {
  const Real ax = ((-charge * e.vy) * B) / mass;
  const Real ay = ((charge * e.vx) * B) / mass;
  e.vx = e.vx + ax * time_step;
  e.vy = e.vy + ay * time_step;
  e.x = e.x + e.vx * time_step;
  e.y = e.y + e.vy * time_step;
  e.z = e.z + e.vz * time_step;
}
inline void StepElectron(Electron& e, Real B, const Apparatus& a) {
  StepElectron(e, B, a.charge, a.mass, a.time_step);
}

// Follows one electron from the gun exit through the field of the coil pair
// in fixed time steps and stores every steps_per_sample-th (60th) position,
// in scene units, in Beam[1..n], and returns their number n.
//
// The electron leaves the gun with the apparatus values of `inputs` and is
// stepped: with the designed physics through the homogeneous field by
// StepElectron. Every other physics gives the path its stepping would give
// in the field it asks for, without taking the steps one by one: in a
// uniform field with the exact stepping from the helix's formula, otherwise
// by integrating the motion (the designed stepping's or the true one) in
// steps of a sample's time or less, within a millionth of the radius of the
// path the steps give. The steps stay the run's grid: the run stops
// after step_limit (400000) steps or when the electron is path_limit
// (0.099 m) or more from the centre of the bulb; the sample of the last step
// is recorded before that test, and the start position itself is not
// recorded in Beam. `record` says what else to keep of the run; a path
// through the coils' real field takes their table from `fields` where
// given (made once per tube), otherwise it makes its own.
std::int32_t ComputeTrajectory(const Apparatus& apparatus, const PhysicsInputs& inputs,
                               BeamTable& Beam, const PathRecord& record = {},
                               CoilFieldCache* fields = nullptr);

// Into how many equal parts the apparatus's time step is divided for the
// path of `inputs`: as few as keep the velocity's turn per step, omega dt in
// the middle's field (with the earth's, where it is on), within
// kLargestTurnPerStep. 1 for every setting of the designed tube and the
// school sets; coils of many turns at a strong current need more. The
// samples keep their times (steps_per_sample grows with the division).
int StepDivision(const Apparatus& apparatus, const PhysicsInputs& inputs);

// The smallest squared distance d2 whose extended square root reaches
// limit_metres. Since the square root is monotonic, sqrt(d2) < limit holds
// exactly when d2 < SquaredDistanceLimit(limit), so the stop test of every
// step can compare squares and give the same answer as comparing roots.
Real SquaredDistanceLimit(Real limit_metres);

}  // namespace fsr
