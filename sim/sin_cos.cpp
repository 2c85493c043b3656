// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sine and cosine in IEEE double, after fdlibm: the argument is reduced by
// multiples of pi/2 with pi/2 split into parts (the medium-size reduction,
// exact for the view, gun and coil angles the program uses, all well below
// 2^19), then the polynomial kernels on [-pi/4, pi/4]. Every operation is a plain double
// operation, so results are the same wherever double is IEEE and nothing is
// contracted into fused multiply-adds.
#include <cmath>

#include "sim/real.h"

namespace fsr {

namespace {

constexpr double kS1 = -1.66666666666666324348e-01;
constexpr double kS2 = 8.33333333332248946124e-03;
constexpr double kS3 = -1.98412698298579493134e-04;
constexpr double kS4 = 2.75573137070700676789e-06;
constexpr double kS5 = -2.50507602534068634195e-08;
constexpr double kS6 = 1.58969099521155010221e-10;

constexpr double kC1 = 4.16666666666666019037e-02;
constexpr double kC2 = -1.38888888888741095749e-03;
constexpr double kC3 = 2.48015872894767294178e-05;
constexpr double kC4 = -2.75573143513906633035e-07;
constexpr double kC5 = 2.08757232129817482790e-09;
constexpr double kC6 = -1.13596475577881948265e-11;

// sin(x + y) for |x| <= pi/4, y the tail of x.
double KernelSin(double x, double y) {
  const double z = x * x;
  const double v = z * x;
  const double r = kS2 + z * (kS3 + z * (kS4 + z * (kS5 + z * kS6)));
  return x - ((z * (0.5 * y - v * r) - y) - v * kS1);
}

// cos(x + y) for |x| <= pi/4, y the tail of x.
double KernelCos(double x, double y) {
  const double z = x * x;
  const double w = z * z;
  const double r = z * (kC1 + z * (kC2 + z * kC3)) + w * w * (kC4 + z * (kC5 + z * kC6));
  const double hz = 0.5 * z;
  const double one_minus = 1.0 - hz;
  return one_minus + (((1.0 - one_minus) - hz) + (z * r - x * y));
}

constexpr double kInvPio2 = 6.36619772367581382433e-01;
constexpr double kPio2_1 = 1.57079632673412561417e+00;   // first 33 bits of pi/2
constexpr double kPio2_1t = 6.07710050650619224932e-11;  // pi/2 - kPio2_1
constexpr double kPio2_2 = 6.07710050630396597660e-11;   // second 33 bits
constexpr double kPio2_2t = 2.02226624879595063154e-21;
constexpr double kPio2_3 = 2.02226624871116645580e-21;  // third 33 bits
constexpr double kPio2_3t = 8.47842766036889956997e-32;

// x = n pi/2 + (y0 + y1) with |y0 + y1| <= pi/4 (about); returns n mod 4.
// Each part of pi/2 has few enough bits that n times it is exact. The first
// part with its tail is good to 85 bits; when x lies close to a multiple of
// pi/2 and most of those bits cancel, the second and third parts carry on.
int ReduceByHalfPi(double x, double& y0, double& y1) {
  const double n = std::nearbyint(x * kInvPio2);
  double r = x - n * kPio2_1;
  double w = n * kPio2_1t;
  y0 = r - w;
  if (std::ilogb(x) - std::ilogb(y0) > 16) {
    double t = r;
    w = n * kPio2_2;
    r = t - w;
    w = n * kPio2_2t - ((t - r) - w);
    y0 = r - w;
    if (std::ilogb(x) - std::ilogb(y0) > 49) {
      t = r;
      w = n * kPio2_3;
      r = t - w;
      w = n * kPio2_3t - ((t - r) - w);
      y0 = r - w;
    }
  }
  y1 = (r - y0) - w;
  return static_cast<int>(static_cast<long long>(n) & 3);
}

}  // namespace

namespace {

// sin(x + shift pi/2): the sine for shift 0, the cosine for shift 1.
double ShiftedSine(double x, int shift) {
  if (std::fabs(x) <= 7.85398163397448278999e-01) {
    return shift == 0 ? KernelSin(x, 0.0) : KernelCos(x, 0.0);
  }
  double y0 = 0, y1 = 0;
  switch ((ReduceByHalfPi(x, y0, y1) + shift) & 3) {
    case 0:
      return KernelSin(y0, y1);
    case 1:
      return KernelCos(y0, y1);
    case 2:
      return -KernelSin(y0, y1);
    default:
      return -KernelCos(y0, y1);
  }
}

}  // namespace

double Sin(double x) {
  return ShiftedSine(x, 0);
}

double Cos(double x) {
  return ShiftedSine(x, 1);
}

}  // namespace fsr
