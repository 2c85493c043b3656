// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim_state.h"

#include <cmath>

namespace fsr {

Real FluxDensity(const Apparatus& a, Real current_amperes) {
  // The Helmholtz factor 8 / sqrt(125) is formed at run time, like every
  // other step of the product, so that the rounding matches the reference.
  const Real helmholtz = FSR_REAL(8.0) / std::sqrt(FSR_REAL(125.0));
  return (((helmholtz * kMagneticConstant) * a.turns_per_coil) * current_amperes) / a.coil_radius;
}

void SetVoltage(PhysicsInputs& inputs, int volts) {
  inputs.U = volts;
}

void SetCurrent(PhysicsInputs& inputs, const Apparatus& apparatus, Real amperes) {
  inputs.I = amperes;
  inputs.B = FluxDensity(apparatus, amperes);
}

void SetGunAngle(PhysicsInputs& inputs, Real radians) {
  inputs.Theta = radians;
}

Real GunAngleDegrees(const PhysicsInputs& inputs) {
  return (inputs.Theta * FSR_REAL(180.0)) / kPi;
}

}  // namespace fsr
