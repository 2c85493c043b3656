#pragma once

#include <cstdint>

#include "sim/apparatus.h"
#include "sim/real.h"

namespace fsr {

// pi to the precision of Real (in extended precision the value the FPU's own
// constant rounds to).
inline constexpr Real kPi = FSR_REAL(3.141592653589793238462643383279502884);

// Positions of the three apparatus sliders, in the sliders' own integer units.
// Their ranges and start positions belong to the window's design.
struct ApparatusSliders {
  int voltage_volts = 0;
  int current_milliamps = 0;
  int angle_tenth_degrees = 0;
};

// What the picture shows beyond the designed window's switches, as the
// experiment's set-up chooses it. A face offers each of these as a row of
// the set-up; a new one is a member here and its row there.
struct Display {
  bool MarksVisible = false;  // the apparatus's measuring marks, where it has them
  bool FieldTint = false;     // the beam coloured by the real field's deviation
  bool operator==(const Display&) const = default;
};

// The one record of apparatus values, derived field, fixed offsets, switches,
// view angles and sample count. The fixed offsets and the switches start at
// the program's start-up values; the apparatus values stay 0 until the first
// apparatus refresh, the view angles until the first frame and the sample
// count until the first trajectory run.
struct SimState {
  std::int32_t U = 0;          // accelerating voltage U_a, volts
  Real I = FSR_REAL(0.0);      // coil current, amperes
  Real Theta = FSR_REAL(0.0);  // gun angle against the vertical, radians
  Real B = FSR_REAL(0.0);      // flux density of the coil pair, tesla (along +z for I > 0)
  std::int32_t GunOffset = GunOffsetUnits(DesignedApparatus());  // gun exit and axis origin at
                                                                 // x = -GunOffset, scene units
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
  double RotX = 0.0;             // view rotation about the x axis, radians
  double RotY = 0.0;             // view rotation about the y axis, radians
  std::int32_t SampleCount = 0;  // valid entries of the beam table
};

// Flux density in tesla in the middle of the apparatus's Helmholtz pair
// carrying current_amperes: B = mu0 * (8 / sqrt(125)) * n * I / R, evaluated
// left to right in extended precision. Exactly 0 for a current of 0.
Real FluxDensity(const Apparatus& apparatus, Real current_amperes);

// The single-field updates behind the three apparatus sliders.
void SetVoltage(SimState& state, int voltage_volts);
void SetCurrent(SimState& state, const Apparatus& apparatus,
                int current_milliamps);  // sets I, then B
void SetGunAngle(SimState& state, int angle_tenth_degrees);

// Apparatus refresh: U, I, B and Theta from the three slider positions, in
// that order.
void RefreshApparatus(SimState& state, const Apparatus& apparatus, const ApparatusSliders& sliders);

// The gun angle as shown to the user, degrees: (Theta * 180) / pi.
Real GunAngleDegrees(const SimState& state);

}  // namespace fsr
