#pragma once

#include "sim/apparatus.h"
#include "sim/real.h"
#include "sim/trajectory.h"

#include <vector>

namespace fsr {

// A vector in space: a position in metres, a velocity, a field in tesla.
struct Vec3 {
  Real x = FSR_REAL(0.0), y = FSR_REAL(0.0), z = FSR_REAL(0.0);
};

// The complete elliptic integrals of the first and second kind, K(k) and
// E(k), for the modulus 0 <= k < 1, by the arithmetic-geometric mean: a few
// steps reach the last bit, on every machine and in the browser alike (whose
// C++ library lacks std::comp_ellint_1 and _2).
struct CompleteElliptic {
  Real K;
  Real E;
};
CompleteElliptic CompleteEllipticIntegrals(Real k);

// The field of one circular coil around the z axis: radius `radius` in the
// plane z = `plane`, carrying `ampere_turns` (turns times current; positive
// gives a field along +z in its middle), at the point `at`, by the law of
// Biot and Savart in closed form (through the complete elliptic integrals).
// Exact on the axis too; not defined on the wire itself.
Vec3 CoilField(Real radius, Real plane, Real ampere_turns, const Vec3& at);

// The field of the apparatus's pair of coils, set coil_spacing apart
// symmetrically about the bulb's centre, each with turns_per_coil turns
// carrying `current_amperes`. In the middle of a Helmholtz pair (spacing
// equal to radius) it is FluxDensity(apparatus, current), along +z for a
// positive current; elsewhere it is the real, slightly inhomogeneous field.
Vec3 CoilPairField(const Apparatus& apparatus, Real current_amperes, const Vec3& at);

// The coil pair's real field over the bulb, tabulated once for a tube and
// looked up at every step of a path instead of two coils' elliptic
// integrals. The field is symmetric about the coils' axis: B_z and
// B_rho / rho are smooth functions of u = rho^2 and z, so a grid in (u, z)
// with cubic interpolation in both gives the field to better than a
// millionth of its value everywhere inside the bulb (tests check it
// against CoilPairField), without a square root.
class CoilFieldTable {
 public:
  explicit CoilFieldTable(const Apparatus& apparatus);
  // The field at `at` (metres; inside the bulb) for `current_amperes`.
  Vec3 At(Real current_amperes, const Vec3& at) const;

  static constexpr int kCells = 64;  // cells along u and along z

 private:
  double u_step_, z_step_, z_first_;
  std::vector<double> axial_;   // B_z per ampere, row by row in z
  std::vector<double> radial_;  // B_rho / rho per ampere
};

// The earth's field in the scene's axes (x towards the bulb's centre from the
// gun's side, y down, z along the coils' axis away from the viewer); zero
// where it is switched off.
Vec3 EarthFieldInTube(const EarthField& earth);

// The field at `at` as the apparatus's physics takes it: the homogeneous
// field `homogeneous` (tesla, along +z) or the coil pair's real field for
// `current_amperes`, with the earth's field `earth` added.
Vec3 FieldAt(const Apparatus& apparatus, Real homogeneous, Real current_amperes, const Vec3& earth,
             const Vec3& at);

// The designed program's semi-implicit Euler step in a field of any
// direction: the Lorentz force -e v x B from the velocity before the step,
// then the position from the velocity after it. Like the designed step it
// lets the speed grow by a factor sqrt(1 + (omega dt)^2) per step.
// `minus_e_over_m` is -charge / mass, found once per path.
inline void StepSemiImplicit(Electron& e, const Vec3& B, Real minus_e_over_m, Real dt) {
  const Real ax = minus_e_over_m * (e.vy * B.z - e.vz * B.y);
  const Real ay = minus_e_over_m * (e.vz * B.x - e.vx * B.z);
  const Real az = minus_e_over_m * (e.vx * B.y - e.vy * B.x);
  e.vx = e.vx + ax * dt;
  e.vy = e.vy + ay * dt;
  e.vz = e.vz + az * dt;
  e.x = e.x + e.vx * dt;
  e.y = e.y + e.vy * dt;
  e.z = e.z + e.vz * dt;
}

// One time step that keeps the speed: the velocity turns about the field B
// (tesla, at the electron's place) by the angle the Lorentz force on the
// negative charge gives in time_step, and the position follows the arc of
// that turn. In a homogeneous field this is the exact motion, so circles
// close and helices keep their pitch; in the real coil field it is exact for
// the field at the start of each step.
void StepRotating(Electron& e, const Vec3& B, const Apparatus& apparatus);

// StepRotating in two parts, so that a field that stays the same from step
// to step (a homogeneous one) finds its sine and cosine once: the turn of one
// step in the field B, and that turn applied to the electron.
struct Rotation {
  bool turns = false;  // no field: the electron flies straight on
  Vec3 b;              // the field's direction
  Real dt = FSR_REAL(0.0), s = FSR_REAL(0.0), c = FSR_REAL(0.0);
  Real ahead = FSR_REAL(0.0), aside = FSR_REAL(0.0);  // sin(wt) / w, (1 - cos(wt)) / w
};
Rotation RotationFor(const Vec3& B, const Apparatus& apparatus);
void Rotate(Electron& e, const Rotation& rotation);

}  // namespace fsr
