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

// sin(x): a step turns the velocity by far less than a hundredth of a
// radian, where four terms of the series are exact to the last bit of an
// extended number (the next term is below 3e-22 of x); larger angles go to
// Sin.
Real SmallAngleSin(Real x) {
  if (std::fabs(x) >= FSR_REAL(0.01)) return Sin(x);
  const Real x2 = x * x;
  return x * (1 - x2 / 6 * (1 - x2 / 20 * (1 - x2 / 42)));
}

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
  axial_.resize(static_cast<std::size_t>(n) * n);
  radial_.resize(static_cast<std::size_t>(n) * n);
  // On the axis B_rho / rho is the limit -(dB_z/dz) / 2; a point a ten
  // thousandth of the coils' radius off the axis gives it to 1e-8.
  const Real near_axis = apparatus.coil_radius * FSR_REAL(1e-4);
  for (int j = 0; j < n; ++j) {
    const Real z = static_cast<Real>(z_first_ + j * z_step_);
    for (int i = 0; i < n; ++i) {
      const Real rho = std::max(static_cast<Real>(std::sqrt(i * u_step_)), near_axis);
      const Vec3 B = CoilPairField(apparatus, FSR_REAL(1.0), {rho, FSR_REAL(0.0), z});
      axial_[static_cast<std::size_t>(j * n + i)] = static_cast<double>(B.z);
      radial_[static_cast<std::size_t>(j * n + i)] = static_cast<double>(B.x / rho);
    }
  }
}

Vec3 CoilFieldTable::At(Real current_amperes, const Vec3& at) const {
  constexpr int n = kCells + 3;
  const double x = static_cast<double>(at.x), y = static_cast<double>(at.y);
  const double u = (x * x + y * y) / u_step_;  // in grid units
  const double z = (static_cast<double>(at.z) - z_first_) / z_step_;
  const int i = std::clamp(static_cast<int>(u), 1, n - 3);
  const int j = std::clamp(static_cast<int>(z), 1, n - 3);
  const Cubic wu = CubicWeights(u - i), wz = CubicWeights(z - j);
  double axial = 0, radial = 0;
  for (int b = 0; b < 4; ++b) {
    const std::size_t row = static_cast<std::size_t>((j - 1 + b) * n + (i - 1));
    double a_row = 0, r_row = 0;
    for (int a = 0; a < 4; ++a) {
      a_row += wu.w[a] * axial_[row + static_cast<std::size_t>(a)];
      r_row += wu.w[a] * radial_[row + static_cast<std::size_t>(a)];
    }
    axial += wz.w[b] * a_row;
    radial += wz.w[b] * r_row;
  }
  const double I = static_cast<double>(current_amperes);
  return {static_cast<Real>(radial * I * x), static_cast<Real>(radial * I * y),
          static_cast<Real>(axial * I)};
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

Rotation RotationFor(const Vec3& B, const Apparatus& apparatus) {
  Rotation r;
  r.dt = apparatus.time_step;
  const Real field = std::sqrt(B.x * B.x + B.y * B.y + B.z * B.z);
  if (field == 0) return r;
  // dv/dt = -(e/m) v x B = omega x v with omega = (e/m) B: the velocity
  // turns about the field's direction b at the rate w = (e/m) |B|.
  r.turns = true;
  const Real w = apparatus.charge / apparatus.mass * field;
  r.b = {B.x / field, B.y / field, B.z / field};
  const Real angle = w * r.dt;
  // The same sine on every machine; cos(angle) and 1 - cos(angle) from
  // sin(angle / 2), which keeps its digits for the small angle of a step.
  r.s = SmallAngleSin(angle);
  const Real half_sine = SmallAngleSin(angle / 2);
  r.c = 1 - 2 * half_sine * half_sine;
  r.ahead = r.s / w;
  r.aside = 2 * half_sine * half_sine / w;
  return r;
}

void Rotate(Electron& e, const Rotation& r) {
  const Real dt = r.dt;
  if (!r.turns) {
    e.x += e.vx * dt;
    e.y += e.vy * dt;
    e.z += e.vz * dt;
    return;
  }
  const Vec3& b = r.b;
  const Real along = e.vx * b.x + e.vy * b.y + e.vz * b.z;
  const Vec3 par{along * b.x, along * b.y, along * b.z};
  const Vec3 perp{e.vx - par.x, e.vy - par.y, e.vz - par.z};
  const Vec3 turn{b.y * perp.z - b.z * perp.y, b.z * perp.x - b.x * perp.z,
                  b.x * perp.y - b.y * perp.x};  // b x v, a quarter turn ahead
  // The arc: x(dt) = x + v_par dt + v_perp sin(angle) / w + (b x v) (1 - cos(angle)) / w.
  e.x += par.x * dt + perp.x * r.ahead + turn.x * r.aside;
  e.y += par.y * dt + perp.y * r.ahead + turn.y * r.aside;
  e.z += par.z * dt + perp.z * r.ahead + turn.z * r.aside;
  e.vx = par.x + perp.x * r.c + turn.x * r.s;
  e.vy = par.y + perp.y * r.c + turn.y * r.s;
  e.vz = par.z + perp.z * r.c + turn.z * r.s;
}

void StepRotating(Electron& e, const Vec3& B, const Apparatus& apparatus) {
  Rotate(e, RotationFor(B, apparatus));
}

}  // namespace fsr
