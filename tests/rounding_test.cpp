// The two roundings of a double to a whole number: the C library's and the
// sum with 1.5 * 2^52 the browser's core uses. Both must give the same
// pixel for every coordinate, halves to the even neighbour.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "sim/real.h"

namespace fsr {
namespace {

constexpr std::int32_t kOutside = std::numeric_limits<std::int32_t>::min();

TEST(RoundByShift, RoundsHalvesToEvenAndSaysInt32MinOutsideTheRange) {
  struct Case {
    double value;
    std::int32_t expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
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
      {2147483647.5, kOutside},   // rounds to 2^31
      {-2147483647.5, kOutside},  // rounds to -2^31, outside for the check as for lrint
      {-2147483648.0, kOutside},
      {4503599627370495.5, kOutside},  // 2^52 - 0.5
      {1e300, kOutside},
      {-1e300, kOutside},
      {inf, kOutside},
      {-inf, kOutside},
      {std::numeric_limits<double>::quiet_NaN(), kOutside},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "value " << c.value);
    EXPECT_EQ(RoundByShift(c.value), c.expected);
  }
}

// Over the coordinates a frame can have, with many exact halves among them.
TEST(RoundByShift, AgreesWithTheCLibrary) {
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> any(-1e6, 1e6);
  std::uniform_int_distribution<int> whole(-100000, 100000);
  for (int i = 0; i < 200000; ++i) {
    const double value = i % 2 == 0 ? any(random) : whole(random) + 0.5;
    ASSERT_EQ(RoundByShift(value), static_cast<std::int32_t>(std::lrint(value))) << value;
  }
}

}  // namespace
}  // namespace fsr
