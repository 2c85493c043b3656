// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The double path's own sine and cosine: within one unit in the last place
// of the true value over the angles the program uses (view and gun angles,
// the coil phase up to four turns), and exact where it must be.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sim/real.h"

namespace fsr {
namespace {

// Distance in units of the last place of `truth` (as a double).
double UlpsOff(double value, long double truth) {
  const double nearest = static_cast<double>(truth);
  const double ulp = std::nextafter(std::fabs(nearest), std::numeric_limits<double>::infinity()) -
                     std::fabs(nearest);
  return static_cast<double>(std::fabs(static_cast<long double>(value) - truth) / ulp);
}

TEST(SinCos, WithinOneUnitInTheLastPlace) {
  double worst = 0;
  for (int i = -300000; i <= 300000; ++i) {
    const double x = i * 1e-4 + 1e-9 * (i % 7);  // -30 .. 30 rad, off the grid a little
    const long double lx = x;
    worst = std::max(worst, UlpsOff(Sin(x), std::sin(lx)));
    worst = std::max(worst, UlpsOff(Cos(x), std::cos(lx)));
  }
  EXPECT_LT(worst, 1.0);
}

TEST(SinCos, ExactAtZeroAndSymmetric) {
  EXPECT_EQ(Sin(0.0), 0.0);
  EXPECT_EQ(Cos(0.0), 1.0);
  for (double x : {0.1, 0.7, 0.8, 1.5707963267948966, 3.0, 12.566370614359172, 25.1}) {
    EXPECT_EQ(Sin(-x), -Sin(x)) << x;
    EXPECT_EQ(Cos(-x), Cos(x)) << x;
  }
}

}  // namespace
}  // namespace fsr
