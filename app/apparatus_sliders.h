// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/apparatus.h"
#include "sim/sim_state.h"

namespace fsr::app {

// Positions of the three apparatus sliders, in the sliders' own integer
// units. Their ranges and start positions belong to the window's design.
struct ApparatusSliders {
  int voltage_volts = 0;
  int current_milliamps = 0;
  int angle_tenth_degrees = 0;
};

// A current slider's position in amperes: P / 1000 in extended precision.
Real Amperes(int current_milliamps);
// An angle slider's position in radians, one step a tenth of a degree:
// (P * pi) / 1800.
Real Radians(int angle_tenth_degrees);

// Apparatus refresh: U, I, B and Theta from the three slider positions, in
// that order.
void RefreshApparatus(PhysicsInputs& inputs, const Apparatus& apparatus,
                      const ApparatusSliders& sliders);

}  // namespace fsr::app
