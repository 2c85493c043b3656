#include "sim/coil_field.h"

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

void StepSemiImplicit(Electron& e, const Vec3& B, const Apparatus& a) {
  const Real ax = (-a.charge * (e.vy * B.z - e.vz * B.y)) / a.mass;
  const Real ay = (-a.charge * (e.vz * B.x - e.vx * B.z)) / a.mass;
  const Real az = (-a.charge * (e.vx * B.y - e.vy * B.x)) / a.mass;
  e.vx = e.vx + ax * a.time_step;
  e.vy = e.vy + ay * a.time_step;
  e.vz = e.vz + az * a.time_step;
  e.x = e.x + e.vx * a.time_step;
  e.y = e.y + e.vy * a.time_step;
  e.z = e.z + e.vz * a.time_step;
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
  // The same sine and cosine on every machine; 1 - cos(angle) as
  // 2 sin^2(angle / 2), which keeps its digits for the small angle of a step.
  r.s = Sin(angle);
  r.c = Cos(angle);
  const Real half_sine = Sin(angle / 2);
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
