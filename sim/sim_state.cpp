#include "sim/sim_state.h"

#include <cmath>

namespace fsr {

long double FluxDensity(long double current_amperes) {
  // The Helmholtz factor 8 / sqrt(125) is formed at run time, like every
  // other step of the product, so that the rounding matches the reference.
  const long double helmholtz = 8.0L / std::sqrt(125.0L);
  return (((helmholtz * kMagneticConstant) * kTurnsPerCoil) * current_amperes) / kCoilRadiusMetres;
}

void SetVoltage(SimState& state, int voltage_volts) {
  state.U = voltage_volts;
}

void SetCurrent(SimState& state, int current_milliamps) {
  state.I = static_cast<long double>(current_milliamps) / 1000.0L;
  state.B = FluxDensity(state.I);
}

void SetGunAngle(SimState& state, int angle_tenth_degrees) {
  // One slider step is a tenth of a degree.
  state.Theta = (angle_tenth_degrees * kPi) / 1800.0L;
}

void RefreshApparatus(SimState& state, const ApparatusSliders& sliders) {
  SetVoltage(state, sliders.voltage_volts);
  SetCurrent(state, sliders.current_milliamps);
  SetGunAngle(state, sliders.angle_tenth_degrees);
}

long double GunAngleDegrees(const SimState& state) {
  return (state.Theta * 180.0L) / kPi;
}

}  // namespace fsr
