#include "sim/sim_state.h"

#include <cmath>

namespace fsr {

Real FluxDensity(const Apparatus& a, Real current_amperes) {
  // The Helmholtz factor 8 / sqrt(125) is formed at run time, like every
  // other step of the product, so that the rounding matches the reference.
  const Real helmholtz = FSR_REAL(8.0) / std::sqrt(FSR_REAL(125.0));
  return (((helmholtz * kMagneticConstant) * a.turns_per_coil) * current_amperes) / a.coil_radius;
}

void SetVoltage(SimState& state, int voltage_volts) {
  state.U = voltage_volts;
}

void SetCurrent(SimState& state, const Apparatus& apparatus, int current_milliamps) {
  state.I = static_cast<Real>(current_milliamps) / FSR_REAL(1000.0);
  state.B = FluxDensity(apparatus, state.I);
}

void SetGunAngle(SimState& state, int angle_tenth_degrees) {
  // One slider step is a tenth of a degree.
  state.Theta = (angle_tenth_degrees * kPi) / FSR_REAL(1800.0);
}

void RefreshApparatus(SimState& state, const Apparatus& apparatus,
                      const ApparatusSliders& sliders) {
  SetVoltage(state, sliders.voltage_volts);
  SetCurrent(state, apparatus, sliders.current_milliamps);
  SetGunAngle(state, sliders.angle_tenth_degrees);
}

Real GunAngleDegrees(const SimState& state) {
  return (state.Theta * FSR_REAL(180.0)) / kPi;
}

}  // namespace fsr
