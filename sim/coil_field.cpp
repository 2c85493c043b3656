// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/coil_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fsr {

CompleteElliptic CompleteEllipticIntegrals(Real k) {
  // a, b run to their common limit M = AGM(1, sqrt(1 - k^2)); K = pi / (2 M)
  // and E = K (1 - sum of 2^(n-1) c_n^2), with c_0 = k and c_(n+1) = (a_n - b_n) / 2.
  Real a = FSR_REAL(1.0);
  Real b = std::sqrt((FSR_REAL(1.0) - k) * (FSR_REAL(1.0) + k));
  Real c = k;
  Real weight = FSR_REAL(0.5);
  Real sum = weight * c * c;
  constexpr Real kEpsilon = std::numeric_limits<Real>::epsilon();
  for (int i = 0; i < 64 && std::fabs(c) > kEpsilon * a; ++i) {
    c = (a - b) / 2;
    const Real next_a = (a + b) / 2;
    b = std::sqrt(a * b);
    a = next_a;
    weight *= 2;
    sum += weight * c * c;
  }
  const Real K = kPi / (2 * a);
  return {K, K * (FSR_REAL(1.0) - sum)};
}

Vec3 CoilField(Real radius, Real plane, Real ampere_turns, const Vec3& at) {
  // In cylinder coordinates about the coil's axis (rho from the axis, z from
  // the coil's plane), with alpha^2 and beta^2 the squared least and greatest
  // distances from the point to the wire and k^2 = 1 - alpha^2 / beta^2:
  //   B_rho = C z / (2 alpha^2 beta rho) ((a^2 + rho^2 + z^2) E - alpha^2 K)
  //   B_z   = C / (2 alpha^2 beta) ((a^2 - rho^2 - z^2) E + alpha^2 K)
  // with C = mu0 N I / pi.
  const Real rho2 = at.x * at.x + at.y * at.y;
  const Real rho = std::sqrt(rho2);
  const Real z = at.z - plane;
  const Real a2 = radius * radius;
  const Real sum = a2 + rho2 + z * z;
  const Real alpha2 = sum - 2 * radius * rho;
  const Real beta2 = sum + 2 * radius * rho;
  const Real beta = std::sqrt(beta2);
  const Real k = std::sqrt(FSR_REAL(1.0) - alpha2 / beta2);
  const CompleteElliptic ke = CompleteEllipticIntegrals(k);
  const Real C = kMagneticConstant * ampere_turns / kPi;
  Vec3 B;
  B.z = C / (2 * alpha2 * beta) * ((a2 - rho2 - z * z) * ke.E + alpha2 * ke.K);
  // On the axis the field has no part across it.
  if (rho > 0) {
    const Real b_rho = C * z / (2 * alpha2 * beta * rho) * (sum * ke.E - alpha2 * ke.K);
    B.x = b_rho * at.x / rho;
    B.y = b_rho * at.y / rho;
  }
  return B;
}

Vec3 CoilPairField(const Apparatus& apparatus, Real current_amperes, const Vec3& at) {
  const Real ampere_turns = apparatus.turns_per_coil * current_amperes;
  const Real half = apparatus.coil_spacing / 2;
  const Vec3 far = CoilField(apparatus.coil_radius, half, ampere_turns, at);
  const Vec3 near = CoilField(apparatus.coil_radius, -half, ampere_turns, at);
  return {far.x + near.x, far.y + near.y, far.z + near.z};
}

namespace {

// The weights of cubic Lagrange interpolation through the points -1, 0, 1, 2
// at t in [0, 1].
struct Cubic {
  double w[4];
};
// (Multiplied by a sixth and a half rather than divided: the weights need
// not be exact to the last bit, and a division costs several
// multiplications at every step of a path.)
Cubic CubicWeights(double t) {
  constexpr double kSixth = 1.0 / 6;
  const double tm1 = t - 1, tm2 = t - 2, tp1 = t + 1;
  const double a = t * tm1, b = tp1 * tm2;
  return {{-a * tm2 * kSixth, b * tm1 * 0.5, -b * t * 0.5, a * tp1 * kSixth}};
}

}  // namespace

CoilFieldTable::CoilFieldTable(const Apparatus& apparatus) {
  // u from 0 a little beyond the path's end, where the last step may go; z
  // across the bulb; one cell more on each side for the cubic's outer
  // points (near u = 0 the stencil starts at the axis and t runs from -1).
  const double reach = static_cast<double>(apparatus.path_limit) * 1.05;
  constexpr int n = kCells + 3;
  u_step_ = reach * reach / kCells;
  z_step_ = 2 * reach / kCells;
  z_first_ = -reach - z_step_;
  per_u_step_ = 1 / u_step_;
  per_z_step_ = 1 / z_step_;
  cells_.resize(static_cast<std::size_t>(n) * n);
  // On the axis B_rho / rho is the limit -(dB_z/dz) / 2; a point a ten
  // thousandth of the coils' radius off the axis gives it to 1e-8.
  const Real near_axis = apparatus.coil_radius * FSR_REAL(1e-4);
  for (int j = 0; j < n; ++j) {
    const Real z = static_cast<Real>(z_first_ + j * z_step_);
    for (int i = 0; i < n; ++i) {
      const Real rho = std::max(static_cast<Real>(std::sqrt(i * u_step_)), near_axis);
      const Vec3 B = CoilPairField(apparatus, FSR_REAL(1.0), {rho, FSR_REAL(0.0), z});
      cells_[static_cast<std::size_t>(j * n + i)] = {static_cast<double>(B.z),
                                                     static_cast<double>(B.x / rho)};
      if (z * z + rho * rho <= static_cast<Real>(reach * reach)) {
        strongest_per_ampere_ =
            std::max(strongest_per_ampere_, static_cast<double>(std::sqrt(B.x * B.x + B.z * B.z)));
      }
    }
  }
}

const CoilFieldTable& CoilFieldCache::For(const Apparatus& apparatus) {
  const Key key{apparatus.coil_radius, apparatus.coil_spacing,
                static_cast<Real>(apparatus.turns_per_coil), apparatus.path_limit};
  if (key_ != key) {
    table_.emplace(apparatus);
    key_ = key;
  }
  return *table_;
}

Vec3 CoilFieldTable::At(Real current_amperes, const Vec3& at) const {
  const Triple<double> B = At(static_cast<double>(current_amperes), static_cast<double>(at.x),
                              static_cast<double>(at.y), static_cast<double>(at.z));
  return {static_cast<Real>(B.x), static_cast<Real>(B.y), static_cast<Real>(B.z)};
}

Triple<double> CoilFieldTable::At(double I, double x, double y, double at_z) const {
  constexpr int n = kCells + 3;
  const double u = (x * x + y * y) * per_u_step_;  // in grid units
  const double z = (at_z - z_first_) * per_z_step_;
  const int i = std::clamp(static_cast<int>(u), 1, n - 3);
  const int j = std::clamp(static_cast<int>(z), 1, n - 3);
  const Cubic wu = CubicWeights(u - i), wz = CubicWeights(z - j);
  // B_z and B_rho / rho side by side, so that the compiler works on both
  // at once.
  Cell sum{0, 0};
  for (int b = 0; b < 4; ++b) {
    const Cell* row = &cells_[static_cast<std::size_t>((j - 1 + b) * n + (i - 1))];
    Cell in_row{0, 0};
    for (int a = 0; a < 4; ++a) {
      in_row.axial += wu.w[a] * row[a].axial;
      in_row.radial += wu.w[a] * row[a].radial;
    }
    sum.axial += wz.w[b] * in_row.axial;
    sum.radial += wz.w[b] * in_row.radial;
  }
  return {sum.radial * I * x, sum.radial * I * y, sum.axial * I};
}

Vec3 EarthFieldInTube(const EarthField& earth) {
  if (!earth.on) return {};
  const Real to_radians = FSR_REAL(3.14159265358979323846264338327950288) / 180;
  const Real inclination = earth.inclination_degrees * to_radians;
  const Real heading = earth.heading_degrees * to_radians;
  // North and down in the scene: +x has the bearing `heading`, +z (= x times
  // down) the bearing heading - 90 degrees, so north has the components
  // cos(heading) along x and sin(heading) along z.
  const Real horizontal = earth.magnitude * Cos(inclination);
  return {horizontal * Cos(heading), earth.magnitude * Sin(inclination), horizontal * Sin(heading)};
}

Vec3 FieldAt(const Apparatus& apparatus, Real homogeneous, Real current_amperes, const Vec3& earth,
             const Vec3& at) {
  const Vec3 coils = apparatus.physics.field == FieldModel::kCoils
                         ? CoilPairField(apparatus, current_amperes, at)
                         : Vec3{FSR_REAL(0.0), FSR_REAL(0.0), homogeneous};
  return {coils.x + earth.x, coils.y + earth.y, coils.z + earth.z};
}

}  // namespace fsr
