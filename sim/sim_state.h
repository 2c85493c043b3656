// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "sim/apparatus.h"
#include "sim/real.h"

namespace fsr {

// pi to the precision of Real (in extended precision the value the FPU's own
// constant rounds to).
inline constexpr Real kPi = FSR_REAL(3.141592653589793238462643383279502884);

// What the picture shows beyond the designed window's switches, as the
// experiment's set-up chooses it. A face offers each of these as a row of
// the set-up; a new one is a member here and its row there.
struct Display {
  bool MarksVisible = false;  // the apparatus's measuring marks, where it has them
  bool FieldTint = false;     // the beam coloured by the real field's deviation
  bool operator==(const Display&) const = default;
};

// What the path is computed from: the apparatus values and the field they
// give. They stay 0 until the first apparatus refresh.
struct PhysicsInputs {
  std::int32_t U = 0;          // accelerating voltage U_a, volts
  Real I = FSR_REAL(0.0);      // coil current, amperes
  Real Theta = FSR_REAL(0.0);  // gun angle against the vertical, radians
  Real B = FSR_REAL(0.0);      // flux density of the coil pair, tesla (along +z for I > 0)
};

// How the scene is drawn: the fixed factor and the switches, at the
// program's start-up values.
struct Switches {
  std::uint8_t Zoom = 1;       // factor on every coordinate before projection
  std::uint8_t BeamWidth = 2;  // pen width of the beam, pixels, 1 .. 5
  bool CubeVisible = true;
  bool AxesVisible = false;
  Display Shown;
  // The electron on its path, where shown: the sample it is at (0: the gun
  // exit) and the arrows drawn at it (ElectronArrow bits).
  bool ElectronShown = false;
  std::int32_t ElectronSample = 0;
  std::uint8_t ElectronArrows = 0;
};

// The view's rotation, radians; 0 until the first frame.
struct ViewAngles {
  double RotX = 0.0;  // about the x axis
  double RotY = 0.0;  // about the y axis
};

// What the last trajectory run left: the valid entries of the beam table
// (0 until the first run).
struct RunOutput {
  std::int32_t SampleCount = 0;
};

// The one record of the simulation, in its four parts, and the gun's place
// in the scene.
struct SimState {
  PhysicsInputs inputs;
  std::int32_t GunOffset = GunOffsetUnits(DesignedApparatus());  // gun exit and axis origin at
                                                                 // x = -GunOffset, scene units
  Switches switches;
  ViewAngles view;
  RunOutput run;
};

// Flux density in tesla in the middle of the apparatus's Helmholtz pair
// carrying current_amperes: B = mu0 * (8 / sqrt(125)) * n * I / R, evaluated
// left to right in extended precision. Exactly 0 for a current of 0.
Real FluxDensity(const Apparatus& apparatus, Real current_amperes);

// The single-field updates: the voltage; the current, then the field it
// gives; the gun's angle.
void SetVoltage(PhysicsInputs& inputs, int volts);
void SetCurrent(PhysicsInputs& inputs, const Apparatus& apparatus, Real amperes);
void SetGunAngle(PhysicsInputs& inputs, Real radians);

// The gun angle as shown to the user, degrees: (Theta * 180) / pi.
Real GunAngleDegrees(const PhysicsInputs& inputs);

}  // namespace fsr
