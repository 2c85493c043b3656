// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/apparatus_sliders.h"

namespace fsr::app {

// Turns the sliders' whole steps into amperes and radians and passes them, with the voltage, to
// the physics inputs.
Real Amperes(int current_milliamps) {
  return static_cast<Real>(current_milliamps) / FSR_REAL(1000.0);
}

// 900 steps give 900 * pi / 1800 = pi / 2, a right angle.
Real Radians(int angle_tenth_degrees) {
  return (angle_tenth_degrees * kPi) / FSR_REAL(1800.0);
}

void RefreshApparatus(PhysicsInputs& inputs, const Apparatus& apparatus,
                      const ApparatusSliders& sliders) {
  SetVoltage(inputs, sliders.voltage_volts);
  SetCurrent(inputs, apparatus, Amperes(sliders.current_milliamps));
  SetGunAngle(inputs, Radians(sliders.angle_tenth_degrees));
}

}  // namespace fsr::app
