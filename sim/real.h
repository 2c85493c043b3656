// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace fsr {

// The number type of all physics and geometry.
//
// Where long double is the x87 extended type (64-bit significand) the
// program computes in it: the reference pictures were made that way, and
// some products land exactly on a half in extended precision and just beside
// it in double. Elsewhere long double is a 128-bit type done in software
// (ARM, WebAssembly: thirty times slower) or plain double (MSVC), and the
// program computes in IEEE double instead, whose own reference values are
// pinned separately. FSR_CORE_DOUBLE=1 chooses the double path on x86 too.
#if (defined(FSR_CORE_DOUBLE) && FSR_CORE_DOUBLE) || LDBL_MANT_DIG != 64
using Real = double;
#define FSR_REAL(literal) literal
#else
using Real = long double;
#define FSR_REAL(literal) literal##L
#endif

// Whether the core computes in x87 extended precision (and the reference
// values of that path apply).
inline constexpr bool kExtendedIsX87 = std::numeric_limits<Real>::digits == 64;
// Whether the core computes in IEEE double.
inline constexpr bool kCoreIsDouble = std::numeric_limits<Real>::digits == 53;

// Nearest integer, exact halves to the even neighbour: the processor's default
// rounding mode, applied to the value without first narrowing it. Every
// coordinate of the wire model is made this way, so a half that goes the
// other way would move a drawn point by one pixel.
inline std::int32_t Round(long double value) {
  return static_cast<std::int32_t>(std::lrintl(value));
}
// Nearest integer of a double by adding 1.5 * 2^52: the sum keeps no
// fraction, so the machine's rounding (to nearest, halves to even) rounds the
// value, and the sum's low 32 bits are the result in two's complement. For
// every |value| below 2^51 this is what the C library's lrint gives, cast to
// 32 bits (a result beyond the int32 range wraps, as the cast wraps it);
// beyond 2^51 the answer means nothing, and no coordinate of the scene comes
// near it (they stay within some thousand units). In WebAssembly this is the
// cheapest rounding: its C library does lrint out of line, the rounding and
// conversion instructions cost more than an addition, and a check of the
// range cost a tenth of a view change.
inline std::int32_t RoundByShift(double value) {
  constexpr double kShift = 6755399441055744.0;
  const double shifted = value + kShift;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &shifted, sizeof bits);
  return static_cast<std::int32_t>(bits);
}
inline std::int32_t Round(double value) {
#if defined(__wasm__)
  return RoundByShift(value);
#else
  return static_cast<std::int32_t>(std::lrint(value));
#endif
}

// Sine and cosine. In extended precision those of the C library; in double
// our own (the fdlibm algorithm), so that every machine and the browser get
// the same last bit, which C libraries do not promise.
inline long double Sin(long double x) {
  return std::sin(x);
}
inline long double Cos(long double x) {
  return std::cos(x);
}
double Sin(double x);
double Cos(double x);

}  // namespace fsr
