#pragma once

#include "sim/apparatus.h"
#include "sim/real.h"
#include "sim/trajectory.h"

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

// One time step that keeps the speed: the velocity turns about the field B
// (tesla, at the electron's place) by the angle the Lorentz force on the
// negative charge gives in time_step, and the position follows the arc of
// that turn. In a homogeneous field this is the exact motion, so circles
// close and helices keep their pitch; in the real coil field it is exact for
// the field at the start of each step.
void StepRotating(Electron& e, const Vec3& B, const Apparatus& apparatus);

}  // namespace fsr
