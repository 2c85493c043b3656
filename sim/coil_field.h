// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/apparatus.h"
#include "sim/real.h"
#include "sim/trajectory.h"

#include <cmath>
#include <optional>
#include <type_traits>
#include <vector>

namespace fsr {

// A vector in space: a position in metres, a velocity, a field in tesla.
struct Vec3 {
  Real x = FSR_REAL(0.0), y = FSR_REAL(0.0), z = FSR_REAL(0.0);
};

// The electron and a vector in another number type than Real: the paths
// through the real field and with the exact stepping are followed in double
// on every machine, where SSE does a step in a fraction of the x87's time.
template <typename S>
struct Triple {
  S x = 0, y = 0, z = 0;
};
template <typename S>
struct Motion {
  S x = 0, y = 0, z = 0, vx = 0, vy = 0, vz = 0;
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
// looked up wherever a path needs the field instead of two coils' elliptic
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
  // The same in double, for `current_amperes` already in double.
  Triple<double> At(double current_amperes, double x, double y, double z) const;

  // The largest |B| per ampere anywhere inside the bulb (tesla per ampere),
  // from the table's points: what a path's steps are sized for.
  double StrongestPerAmpere() const { return strongest_per_ampere_; }

  static constexpr int kCells = 64;  // cells along u and along z

 private:
  double u_step_, z_step_, z_first_, per_u_step_, per_z_step_;
  double strongest_per_ampere_ = 0;
  struct Cell {
    double axial;   // B_z per ampere
    double radial;  // B_rho / rho per ampere
  };
  std::vector<Cell> cells_;  // row by row in z
};

// The table of the last apparatus asked for, made again only where its
// coils or its bulb differ: the table depends on the tube alone (the field
// is proportional to the current), so paths of one tube share it.
class CoilFieldCache {
 public:
  const CoilFieldTable& For(const Apparatus& apparatus);

 private:
  struct Key {
    Real coil_radius, coil_spacing, turns_per_coil, path_limit;
    bool operator==(const Key&) const = default;
  };
  std::optional<Key> key_;
  std::optional<CoilFieldTable> table_;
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
// `minus_e_over_m` is -charge / mass, found once per path. For an electron
// and a field of any number type (Electron and Vec3, or Motion and Triple).
template <typename E, typename V, typename S>
inline void StepSemiImplicit(E& e, const V& B, S minus_e_over_m, S dt) {
  const S ax = minus_e_over_m * (e.vy * B.z - e.vz * B.y);
  const S ay = minus_e_over_m * (e.vz * B.x - e.vx * B.z);
  const S az = minus_e_over_m * (e.vx * B.y - e.vy * B.x);
  e.vx = e.vx + ax * dt;
  e.vy = e.vy + ay * dt;
  e.vz = e.vz + az * dt;
  e.x = e.x + e.vx * dt;
  e.y = e.y + e.vy * dt;
  e.z = e.z + e.vz * dt;
}

// sin(x): a step turns the velocity by far less than a hundredth of a
// radian, where four terms of the series are exact to the last bit of an
// extended number (the next term is below 3e-22 of x); larger angles go to
// the library's sine, the same on every machine (Sin) for Real.
template <typename S>
S SmallAngleSin(S x) {
  if (std::fabs(x) >= S(0.01)) {
    if constexpr (std::is_same_v<S, Real>)
      return Sin(x);
    else
      return std::sin(x);
  }
  const S x2 = x * x;
  return x * (1 - x2 / 6 * (1 - x2 / 20 * (1 - x2 / 42)));
}

// One time step that keeps the speed: the velocity turns about the field B
// (tesla, at the electron's place) by the angle the Lorentz force on the
// negative charge gives in time_step, and the position follows the arc of
// that turn. In a homogeneous field this is the exact motion, so circles
// close and helices keep their pitch; in the real coil field it is exact for
// the field at the start of each step.
//
// In two parts, so that a field that stays the same from step to step (a
// homogeneous one) finds its sine and cosine once: the turn of one step in
// the field B, and that turn applied to the electron.
template <typename S>
struct Rotation {
  bool turns = false;  // no field: the electron flies straight on
  Triple<S> b;         // the field's direction
  S dt = 0, s = 0, c = 0;
  S ahead = 0, aside = 0;  // sin(wt) / w, (1 - cos(wt)) / w
};

// The turn in the field B for a particle of specific charge `e_over_m`
// (C/kg) in a step of `dt` seconds.
template <typename S, typename V>
Rotation<S> RotationFor(const V& B, S e_over_m, S dt) {
  Rotation<S> r;
  r.dt = dt;
  const S field = std::sqrt(B.x * B.x + B.y * B.y + B.z * B.z);
  if (field == 0) return r;
  // dv/dt = -(e/m) v x B = omega x v with omega = (e/m) B: the velocity
  // turns about the field's direction b at the rate w = (e/m) |B|.
  r.turns = true;
  const S w = e_over_m * field;
  r.b = {B.x / field, B.y / field, B.z / field};
  const S angle = w * dt;
  // cos(angle) and 1 - cos(angle) from sin(angle / 2), which keeps its
  // digits for the small angle of a step.
  r.s = SmallAngleSin(angle);
  const S half_sine = SmallAngleSin(angle / 2);
  r.c = 1 - 2 * half_sine * half_sine;
  r.ahead = r.s / w;
  r.aside = 2 * half_sine * half_sine / w;
  return r;
}

template <typename E, typename S>
void Rotate(E& e, const Rotation<S>& r) {
  const S dt = r.dt;
  if (!r.turns) {
    e.x += e.vx * dt;
    e.y += e.vy * dt;
    e.z += e.vz * dt;
    return;
  }
  const Triple<S>& b = r.b;
  const S along = e.vx * b.x + e.vy * b.y + e.vz * b.z;
  const Triple<S> par{along * b.x, along * b.y, along * b.z};
  const Triple<S> perp{e.vx - par.x, e.vy - par.y, e.vz - par.z};
  const Triple<S> turn{b.y * perp.z - b.z * perp.y, b.z * perp.x - b.x * perp.z,
                       b.x * perp.y - b.y * perp.x};  // b x v, a quarter turn ahead
  // The arc: x(dt) = x + v_par dt + v_perp sin(angle) / w + (b x v) (1 - cos(angle)) / w.
  e.x += par.x * dt + perp.x * r.ahead + turn.x * r.aside;
  e.y += par.y * dt + perp.y * r.ahead + turn.y * r.aside;
  e.z += par.z * dt + perp.z * r.ahead + turn.z * r.aside;
  e.vx = par.x + perp.x * r.c + turn.x * r.s;
  e.vy = par.y + perp.y * r.c + turn.y * r.s;
  e.vz = par.z + perp.z * r.c + turn.z * r.s;
}

// Both in one, for the apparatus's particle and time step.
inline void StepRotating(Electron& e, const Vec3& B, const Apparatus& a) {
  Rotate(e, RotationFor(B, a.charge / a.mass, a.time_step));
}

}  // namespace fsr
