#pragma once

#include "sim/point3.h"
#include "sim/sim_state.h"
#include "sim/table.h"

namespace fsr {

// Constants of the integrator, extended values of their literals.
inline constexpr Real kElectronCharge = FSR_REAL(1.6e-19);          // magnitude, coulomb
inline constexpr Real kElectronMass = FSR_REAL(9.1e-31);            // kg
inline constexpr Real kTwoEOverM = FSR_REAL(351648351648.3516484);  // 2e/m, C/kg
inline constexpr Real kTimeStep = FSR_REAL(8e-13);                  // dt, seconds
inline constexpr Real kStartX = -FSR_REAL(0.08);                    // gun exit, metres
inline constexpr Real kBulbLimit = FSR_REAL(0.099);                 // metres from the centre
inline constexpr int kStepsPerSample = 60;
inline constexpr int kStepLimit = 400000;
inline constexpr int kSceneUnitsPerMetre = 2000;

// At most kStepLimit / kStepsPerSample = 6666 samples; the table is larger.
inline constexpr int kBeamCapacity = 24000;
using BeamTable = Table<TPoint3, kBeamCapacity>;

// Position (metres) and velocity (metres per second) of the electron.
struct Electron {
  Real x = FSR_REAL(0.0), y = FSR_REAL(0.0), z = FSR_REAL(0.0);
  Real vx = FSR_REAL(0.0), vy = FSR_REAL(0.0), vz = FSR_REAL(0.0);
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
inline void StepElectron(Electron& e, Real B) {
  const Real ax = ((-kElectronCharge * e.vy) * B) / kElectronMass;
  const Real ay = ((kElectronCharge * e.vx) * B) / kElectronMass;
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
Real SquaredDistanceLimit(Real limit_metres);

}  // namespace fsr
