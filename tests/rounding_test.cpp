// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two roundings of a double to a whole number: the C library's and the
// sum with 1.5 * 2^52 the browser's core uses. Both must give the same
// pixel for every coordinate, halves to the even neighbour, and the same
// number where a value lies beyond the int32 range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <random>

#include "sim/real.h"

namespace fsr {
namespace {

// What the C library gives, cast to 32 bits as the native core does.
std::int32_t LibraryRound(double value) {
  return static_cast<std::int32_t>(std::lrint(value));
}

TEST(RoundByShift, RoundsHalvesToEvenAndWrapsBeyondInt32AsTheCast) {
  struct Case {
    double value;
    std::int32_t expected;
  };
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const Case cases[] = {
      {0.0, 0},
      {-0.0, 0},
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {0.49999999999999994, 0},  // the largest double below a half
      {299.5, 300},
      {-300.4999, -300},
      {2147483647.0, 2147483647},
      {2147483647.4, 2147483647},
      {2147483647.5, kMin},   // 2^31 wraps
      {-2147483647.5, kMin},  // halves to the even -2^31
      {-2147483648.0, kMin},
      {-2147483648.5, kMin},     // halves to the even -2^31 again
      {4294967298.5, 2},         // 2^32 + 2
      {-4294967301.5, -6},       // -(2^32 + 6)
      {1125899906842623.5, 0},   // 2^50 - 0.5 halves to 2^50
      {2251799813685247.0, -1},  // 2^51 - 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "value " << std::setprecision(17) << c.value);
    EXPECT_EQ(RoundByShift(c.value), c.expected);
    EXPECT_EQ(LibraryRound(c.value), c.expected);
  }
}

// Over the coordinates a frame can have, with many exact halves among them,
// and over values far beyond them up to 2^51.
TEST(RoundByShift, AgreesWithTheCLibrary) {
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> any(-1e6, 1e6);
  std::uniform_real_distribution<double> far(-2251799813685247.0, 2251799813685247.0);
  std::uniform_int_distribution<int> whole(-100000, 100000);
  for (int i = 0; i < 300000; ++i) {
    const double value = i % 3 == 0 ? any(random) : i % 3 == 1 ? whole(random) + 0.5 : far(random);
    ASSERT_EQ(RoundByShift(value), LibraryRound(value)) << std::setprecision(17) << value;
  }
}

}  // namespace
}  // namespace fsr
