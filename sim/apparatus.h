// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "sim/real.h"

namespace fsr {

// Magnetic constant mu0 as the program has always used it, V s / (A m).
inline constexpr Real kMagneticConstant = FSR_REAL(1.25663706e-6);

// How the program treats the field and the motion. By default the field of
// the coils is homogeneous, as the Helmholtz formula gives it at the centre,
// and the electron is stepped as the program always did; on request the real
// field of the two coils, the earth's field added to it, and a stepping that
// keeps the speed exactly.
enum class FieldModel : std::uint8_t {
  kHomogeneous,  // FluxDensity everywhere, along the coils' axis
  kCoils,        // the two circular coils by Biot-Savart
};
enum class Integrator : std::uint8_t {
  kDesigned,  // the semi-implicit Euler step of the designed program
  kExact,     // the velocity turned about the field: circles close
};
// The earth's field where the tube stands: its magnitude, its inclination
// (below the horizontal towards north, as in the northern hemisphere), and
// the tube's heading, the compass bearing of the scene's +x axis (from the
// gun's side of the bulb towards its centre), clockwise from magnetic north.
// The default is a German classroom whose gun side faces west.
struct EarthField {
  bool on = false;
  Real magnitude = FSR_REAL(49e-6);           // tesla
  Real inclination_degrees = FSR_REAL(66.0);  // degrees below the horizontal
  Real heading_degrees = FSR_REAL(0.0);       // degrees from north

  bool operator==(const EarthField&) const = default;
};
struct Physics {
  FieldModel field = FieldModel::kHomogeneous;
  Integrator integrator = Integrator::kDesigned;
  EarthField earth;

  bool operator==(const Physics&) const = default;
};
// Whether the path is the designed program's: the homogeneous field alone,
// stepped as designed.
constexpr bool IsDesignedPhysics(const Physics& p) {
  return p.field == FieldModel::kHomogeneous && p.integrator == Integrator::kDesigned &&
         !p.earth.on;
}

// Everything the program knows about one tube and its coils: the particle,
// the coil pair, the gun, the glass bulb, the stepping of the path and the
// scale of the picture. Every layer reads these values from the one
// Apparatus its World owns, and every text that names one of them is filled
// from it, so that another tube is one more value of this struct.
//
// The values are those of the literals written in the program's first
// version, held in Real; tests pin them.
struct Apparatus {
  // The particle: an electron. charge is the magnitude, the sign is that of
  // an electron wherever the force is formed.
  Real charge = FSR_REAL(1.6e-19);  // coulomb
  Real mass = FSR_REAL(9.1e-31);    // kg
  // 2e/m, the factor of the speed after acceleration, v = sqrt(2eU/m). It is
  // the decimal value of 2 * 1.6e-19 / 9.1e-31 to nineteen digits, which is
  // not always what Real's own division of the two rounded literals gives;
  // tests keep it within a unit in the last place of that quotient.
  Real two_charge_over_mass = FSR_REAL(351648351648.3516484);  // C/kg

  // The Helmholtz pair: two coils of this radius, set one radius apart.
  int turns_per_coil = 154;           // n
  Real coil_radius = FSR_REAL(0.2);   // R, metres
  Real coil_spacing = FSR_REAL(0.2);  // between the coils' middle planes, metres

  // The gun's exit on the x axis, metres from the bulb's centre. The electron
  // starts there, across the field.
  Real gun_exit_x = -FSR_REAL(0.08);

  // The glass bulb: inside radius, and the distance from the centre at which
  // the path ends (the electron reaches the glass).
  Real bulb_radius = FSR_REAL(0.1);   // metres
  Real path_limit = FSR_REAL(0.099);  // metres

  // Fluorescent marks in the bulb that a student reads a diameter off
  // without parallax, given by the diameters (centimetres) of the circles
  // that meet them: a circle leaving the gun across the field with diameter
  // d meets its mark at x = gun_exit_x + d. The designed tube has none.
  static constexpr int kMaxMarks = 8;
  std::array<double, kMaxMarks> mark_diameters_cm = {};
  int mark_count = 0;

  // What the set is rated for: the highest accelerating voltage (volts) and
  // coil current (milliamperes, either way round). The sliders reach no
  // further; the designed apparatus takes their whole range.
  int max_voltage = 400;
  int max_current_ma = 5000;

  // The path is followed in steps of time_step and every steps_per_sample-th
  // position is kept, for at most step_limit steps. A path whose field turns
  // the electron faster per step than the designed tube's ever does takes
  // these steps divided (StepDivision): its samples keep their times.
  Real time_step = FSR_REAL(8e-13);  // seconds
  int steps_per_sample = 60;
  int step_limit = 400000;

  // The picture: scene units per metre (at zoom 1 a scene unit is a pixel),
  // and the drawn coils, whose size shows the coils' place rather than their
  // true radius.
  int scene_units_per_metre = 2000;
  Real drawn_coil_radius = FSR_REAL(290.0);    // scene units
  Real drawn_coil_distance = FSR_REAL(160.0);  // scene units from the centre to a coil's outer turn

  // How the field and the motion are computed.
  Physics physics;
};

// The apparatus the program was designed with.
constexpr Apparatus DesignedApparatus() {
  return Apparatus{};
}

// The tubes a class may have: the designed one first, then common school
// sets by their coils (radius and turns; their spacing equals the radius, as
// in a Helmholtz pair), with a bulb of 16 cm and marks at 2 to 10 cm. The id
// is the word links and the command use ("r150-n130").
struct TubePreset {
  std::string_view id;
  Apparatus apparatus;
};
std::span<const TubePreset> TubePresets();
// The preset of `id`, or none.
const TubePreset* FindTubePreset(std::string_view id);

// A tube of the user's own, by the four numbers that set one school set
// apart from another: the coils' radius (their spacing equals it, as in a
// Helmholtz pair) and turns, the bulb's inside diameter and the gun exit's
// distance from the bulb's centre. Lengths in millimetres, to a tenth.
// Everything else is as in the school sets; it has no marks.
struct TubeDimensions {
  double coil_radius_mm = 0;
  int turns = 0;
  double bulb_diameter_mm = 0;
  double gun_exit_mm = 0;

  bool operator==(const TubeDimensions&) const = default;
};
enum class TubePart : std::uint8_t { kCoilRadius, kTurns, kBulbDiameter, kGunExit };
inline constexpr TubePart kTubeParts[] = {TubePart::kCoilRadius, TubePart::kTurns,
                                          TubePart::kBulbDiameter, TubePart::kGunExit};
// The range a part may take, given the others: coils that the picture
// covers; a bulb no larger than the designed one and at most 1.25 times the
// coils' radius across (the school sets have 1 to 1.1; nearer the windings
// the real field changes too fast for its table to keep a millionth); the
// gun inside the bulb, a centimetre from the centre and from the glass.
struct TubeLimit {
  double min;
  double max;
};
TubeLimit LimitOf(TubePart part, const TubeDimensions& d);
double ValueOf(TubePart part, const TubeDimensions& d);
// The first part outside its range, or none.
std::optional<TubePart> FirstFault(const TubeDimensions& d);
// The apparatus of dimensions without a fault.
Apparatus OwnApparatus(const TubeDimensions& d);

// The most the velocity may turn in one step (omega dt, radians). The
// designed stepping widens a circle by about pi omega dt of its radius per
// revolution; the designed tube turns by 4.87e-4 at its largest current,
// 5 A, and no path may let its circles widen faster.
inline constexpr double kLargestTurnPerStep = 5e-4;
// The dimensions of an apparatus, as a tube of the user's own starts from.
TubeDimensions DimensionsOf(const Apparatus& a);
// The word links, the command and the log name a tube of the user's own by:
// "r147.5-n124-b160-g50"; and the dimensions a word names (within their
// ranges or not), or none.
std::string TubeId(const TubeDimensions& d);
std::optional<TubeDimensions> ParseTubeId(std::string_view id);
// The apparatus a tube word names: a preset's, or that of a tube of the
// user's own whose dimensions are within their ranges; none otherwise.
std::optional<Apparatus> TubeApparatus(std::string_view id);

// The marks' places on the x axis, metres from the bulb's centre.
inline Real MarkX(const Apparatus& a, int mark) {
  return a.gun_exit_x +
         static_cast<Real>(a.mark_diameters_cm[static_cast<std::size_t>(mark)]) / 100;
}

// e/m of the apparatus's particle in double, C/kg: the value that the log
// compares measurements with.
inline double SpecificCharge(const Apparatus& a) {
  return static_cast<double>(a.charge) / static_cast<double>(a.mass);
}

// The most samples a path can have.
constexpr int MaxSamples(const Apparatus& a) {
  return a.step_limit / a.steps_per_sample;
}

// A length in metres in whole scene units, to the nearest unit.
constexpr std::int32_t SceneUnits(const Apparatus& a, Real metres) {
  const Real units = metres * a.scene_units_per_metre;
  return units < 0 ? -static_cast<std::int32_t>(-units + FSR_REAL(0.5))
                   : static_cast<std::int32_t>(units + FSR_REAL(0.5));
}

// Scene units in a centimetre.
constexpr int UnitsPerCentimetre(const Apparatus& a) {
  return a.scene_units_per_metre / 100;
}

// The gun's distance from the centre in scene units (its exit lies at
// x = -GunOffset).
constexpr std::int32_t GunOffsetUnits(const Apparatus& a) {
  return SceneUnits(a, -a.gun_exit_x);
}

// The bulb's inside diameter in centimetres: the largest diameter a student
// can read off.
inline double BulbDiameterCm(const Apparatus& a) {
  return static_cast<double>(a.bulb_radius) * 200;
}

}  // namespace fsr
