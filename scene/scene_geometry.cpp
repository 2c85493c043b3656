// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/scene_geometry.h"

#include <cmath>

#include "sim/real.h"

namespace fsr {

namespace {

// Coil helices: four turns of 500 points, of the apparatus's drawn radius
// (designed: 290 scene units, 14.5 cm) and distance (160). The phase is a
// double that grows by 4 pi / 1000 after every point and runs on from the
// first coil into the second without a reset.
constexpr Real kCoilPhaseStep = FSR_REAL(0.012566370614359172954);
constexpr Real kCoilPitch = FSR_REAL(5e-5);  // fraction of the distance per point

// The axes as the picture labels them: x to the right, y upwards, and z
// towards the viewer, a right-handed system (the scene's own y and z run the
// other way: it is the labelled system turned half round the x axis). With
// these labels F = q v x B points where the picture bends the beam.
void BuildAxes(AxesTable& Axes, std::int32_t G, std::int32_t cm) {
  // clang-format off
  const TPoint3 lines[26] = {
      {-20 - G,    0,    0}, {360 - G,    0,    0},   // x axis
      {354 - G,   -3,    0}, {354 - G,    3,    0},   // x arrow head
      {372 - G,   -6,    0}, {362 - G,    6,    0},   // letter x
      {372 - G,    6,    0}, {362 - G,   -6,    0},
      {     -G,  200,    0}, {     -G, -200,    0},   // y axis, tip upwards
      { -3 - G, -194,    0}, {  3 - G, -194,    0},   // y arrow head
      { -6 - G, -208,    0}, {  6 - G, -220,    0},   // letter y
      { -3 - G, -220,    0}, {     -G, -214,    0},
      {     -G,    0, -200}, {     -G,    0,  200},   // z axis
      {     -G,    3, -194}, {     -G,   -3, -194},   // z arrow head, towards the viewer
      {     -G,    6, -215}, {     -G,    6, -203},   // letter z
      {     -G,   -6, -215}, {     -G,   -6, -203},
      {     -G,    0, -204}, {     -G,    0, -215},
  };
  // clang-format on
  for (int i = 1; i <= 26; ++i)
    Axes[i] = lines[i - 1];

  // Centimetre ticks, cm scene units apart (20 in the designed picture). The x
  // ticks are placed without the gun offset; entry 69 lies between the two
  // runs and stays untouched.
  for (int t = 1; t <= 21; ++t) {
    const std::int32_t at = cm * (t - 10);
    Axes[25 + 2 * t] = {at, 5, 0};
    Axes[26 + 2 * t] = {at, -5, 0};
    Axes[68 + 2 * t] = {-G, -5, at};
    Axes[69 + 2 * t] = {-G, 5, at};
  }
}

// x and y of one helix point from the running phase (radians, a double).
TPoint3 CoilPoint(const Apparatus& a, double phase, Real z_scale) {
  const Real phi = phase;
  return {Round(Cos(phi) * a.drawn_coil_radius), Round(Sin(phi) * a.drawn_coil_radius),
          Round(z_scale * a.drawn_coil_distance)};
}

void BuildCoils(const Apparatus& a, CoilTable& Coil1, CoilTable& Coil2) {
  double phase = 0.0;
  for (int i = 1; i <= kCoilPoints; ++i) {
    Coil1[i] = CoilPoint(a, phase, FSR_REAL(1.0) - i * kCoilPitch);  // z from 160 down to 144
    phase = static_cast<double>(phase + kCoilPhaseStep);
  }
  for (int i = 1; i <= kCoilPoints; ++i) {
    Coil2[i] = CoilPoint(a, phase, i * kCoilPitch - FSR_REAL(1.0));  // z from -160 up to -144
    phase = static_cast<double>(phase + kCoilPhaseStep);
  }
}

void BuildCube(CubeTable& Cube) {
  // The cube runs from -199 to 200 on every axis.
  // clang-format off
  const TPoint3 corners[8] = {
      {-199, -199, -199}, {-199,  200, -199}, { 200,  200, -199}, { 200, -199, -199},
      { 200, -199,  200}, { 200,  200,  200}, {-199,  200,  200}, {-199, -199,  200},
  };
  // clang-format on
  for (int i = 1; i <= 8; ++i)
    Cube[i] = corners[i - 1];
}

void BuildArrow(ArrowTable& Arrow, std::int32_t p, Real B) {
  // A flat arrow in the diagonal plane x = y: a shaft from z = -p to z = p and
  // a head 60 units long that points along the field.
  const std::int32_t tip = B >= 0 ? p + 60 : p - 60;
  // clang-format off
  const TPoint3 outline[7] = {
      {-10, -10, -p}, { 10,  10, -p}, { 10,  10,  p}, { 20,  20,  p},
      {  0,   0, tip}, {-20, -20,  p}, {-10, -10,  p},
  };
  // clang-format on
  for (int i = 1; i <= 7; ++i)
    Arrow[i] = outline[i - 1];
}

}  // namespace

std::int32_t ArrowHalfLength(Real amperes) {
  // The current is a whole number of milliamperes P (the slider's step),
  // which the division by 1000 has not moved by half a milliampere.
  const int current_milliamps = static_cast<int>(std::lround(amperes * FSR_REAL(1000.0)));
  // P * 0.035 = P * 7 / 200, rounded to the nearest integer, exact halves
  // (odd multiples of 100 mA) to the even one, in integers: the result of
  // rounding the extended product, on every machine. In double precision the
  // product 1100 * 0.035 lies just above 38.5 and would give 39.
  const int scaled = current_milliamps * 7;  // 200 times the length
  const int sign = scaled < 0 ? -1 : 1;
  const int magnitude = scaled * sign;
  int length = magnitude / 200;
  const int rest = magnitude % 200;
  if (rest > 100 || (rest == 100 && length % 2 == 1)) ++length;
  return sign * length;
}

// The measuring marks as a ruler in the plane of the circles: a rod along
// the x axis under the marks and a short bar across it at each mark, where a
// circle of the mark's diameter meets it.
void BuildMarks(const Apparatus& a, MarksTable& Marks) {
  if (a.mark_count == 0) return;
  const std::int32_t bar = UnitsPerCentimetre(a) / 2;  // half a bar, 2.5 mm
  const std::int32_t first = SceneUnits(a, MarkX(a, 0));
  const std::int32_t last = SceneUnits(a, MarkX(a, a.mark_count - 1));
  Marks[1] = {first - bar, 0, 0};
  Marks[2] = {last + bar, 0, 0};
  for (int k = 0; k < a.mark_count; ++k) {
    const std::int32_t x = SceneUnits(a, MarkX(a, k));
    Marks[3 + 2 * k] = {x, -bar, 0};
    Marks[4 + 2 * k] = {x, bar, 0};
  }
}

void BuildStaticScene(World& world) {
  BuildAxes(world.Axes, world.state.GunOffset, UnitsPerCentimetre(world.apparatus));
  BuildCoils(world.apparatus, world.Coil1, world.Coil2);
  BuildMarks(world.apparatus, world.Marks);
}

void BuildDynamicScene(World& world) {
  const std::int32_t G = world.state.GunOffset;
  const Real theta = world.state.inputs.Theta;

  BuildCube(world.Cube);
  // The barrel points from the gun exit against the direction of flight,
  // which is (0, -cos Theta, -sin Theta); it is 30 units long.
  world.Barrel[1] = {-G, Round(Cos(theta) * FSR_REAL(30.0)), Round(Sin(theta) * FSR_REAL(30.0))};
  world.Barrel[2] = {-G, 0, 0};
  world.Holder[1] = {-220, 0, 0};
  world.Holder[2] = {4 - G, 0, 0};
  BuildArrow(world.Arrow, ArrowHalfLength(world.state.inputs.I), world.state.inputs.B);
}

}  // namespace fsr
