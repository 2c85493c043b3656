#pragma once

#include "sim/point3.h"
#include "sim/sim_state.h"
#include "sim/table.h"

namespace fsr {

// Constants of the integrator, extended values of their literals.
inline constexpr long double kElectronCharge = 1.6e-19L;          // magnitude, coulomb
inline constexpr long double kElectronMass = 9.1e-31L;            // kg
inline constexpr long double kTwoEOverM = 351648351648.3516484L;  // 2e/m, C/kg
inline constexpr long double kTimeStep = 8e-13L;                  // dt, seconds
inline constexpr long double kStartX = -0.08L;                    // gun exit, metres
inline constexpr long double kBulbLimit = 0.099L;                 // metres from the centre
inline constexpr int kStepsPerSample = 60;
inline constexpr int kStepLimit = 400000;
inline constexpr int kSceneUnitsPerMetre = 2000;

// At most kStepLimit / kStepsPerSample = 6666 samples; the table is larger.
inline constexpr int kBeamCapacity = 24000;
using BeamTable = Table<TPoint3, kBeamCapacity>;

// Position (metres) and velocity (metres per second) of the electron.
struct Electron {
  long double x = 0.0L, y = 0.0L, z = 0.0L;
  long double vx = 0.0L, vy = 0.0L, vz = 0.0L;
};

// The electron as it leaves the gun exit at (-0.08, 0, 0) m after acceleration
// through U volts: speed sqrt(2eU/m), upwards on the screen (-y) at Theta = 0
// and tilted towards the viewer (-z) for positive angles.
Electron ElectronAtGunExit(const SimState& state);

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
inline void StepElectron(Electron& e, long double B) {
  const long double ax = ((-kElectronCharge * e.vy) * B) / kElectronMass;
  const long double ay = ((kElectronCharge * e.vx) * B) / kElectronMass;
  e.vx = e.vx + ax * kTimeStep;
  e.vy = e.vy + ay * kTimeStep;
  e.x = e.x + e.vx * kTimeStep;
  e.y = e.y + e.vy * kTimeStep;
  e.z = e.z + e.vz * kTimeStep;
}

// Follows one electron from the gun exit through the homogeneous field of the
// coil pair in fixed time steps and stores every 60th position, in scene
// units, in Beam[1..SampleCount].
//
// First the apparatus values are refreshed from the sliders; then the
// electron leaves the gun and is stepped by StepElectron. The run stops after
// 400000 steps or when the electron is 0.099 m or more from the centre of the
// bulb; the sample of the last step is recorded before that test, and the
// start position itself is not recorded.
void ComputeTrajectory(SimState& state, BeamTable& Beam, const ApparatusSliders& sliders);

// The smallest squared distance d2 whose extended square root reaches
// limit_metres. Since the square root is monotonic, sqrt(d2) < limit holds
// exactly when d2 < SquaredDistanceLimit(limit), so the stop test of every
// step can compare squares and give the same answer as comparing roots.
long double SquaredDistanceLimit(long double limit_metres);

}  // namespace fsr
