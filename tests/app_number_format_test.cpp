// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/number_format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace fsr::app {
namespace {

// Pins down the text the number formatters write and the input the parsers accept, mostly through
// tables of values and expected results. The formatters that write a decimal separator for the
// user take it as an argument, so both the point and the comma are tested without touching any
// global locale. FormatGeneral and ParseGeneral are also tested as a pair, where writing a double
// and reading it back must give the same value.
struct NumberCase {
  long double value;
  const char* english;
  const char* german;
};

TEST(FormatFloat, FifteenDigitsNoTrailingZerosInTheLocale) {
  // The limit counts significant digits, not decimals: a third shows fifteen places after the
  // separator, while 66,6666666666667 has two digits before it and thirteen after.
  const NumberCase cases[] = {
      {1100 / 1000.0L, "1.1", "1,1"},
      {-250 / 1000.0L, "-0.25", "-0,25"},
      {0.0L, "0", "0"},
      {5000 / 1000.0L, "5", "5"},
      {-5000 / 1000.0L, "-5", "-5"},
      {1 / 1000.0L, "0.001", "0,001"},
      {-1234 / 1000.0L, "-1.234", "-1,234"},
      {90.0L, "90", "90"},
      {-68.8L, "-68.8", "-68,8"},
      {400.0L, "400", "400"},
      {1.0L / 3, "0.333333333333333", "0,333333333333333"},
      {2.0L / 3 * 100, "66.6666666666667", "66,6666666666667"},
      {123456.5L, "123456.5", "123456,5"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(FormatFloat(c.value, "."), c.english);
    EXPECT_EQ(FormatFloat(c.value, ","), c.german);
  }
}

// Whatever a locale's own minus sign, the fields show the ASCII one, like
// the integer fields beside them; a separator of more than one byte (as
// some locales' are in UTF-8) is passed through whole.
TEST(FormatFloat, MinusIsHyphenMinusWithAnySeparator) {
  EXPECT_EQ(FormatFloat(-0.25L, "\u066b"), "-0\u066b25");
  EXPECT_EQ(FormatFloat(-1.5L, ","), "-1,5");
  EXPECT_EQ(FormatInt(-16), "-16");
}

TEST(FormatInt, PlainDigitsWithAMinus) {
  EXPECT_EQ(FormatInt(250), "250");
  EXPECT_EQ(FormatInt(-16), "-16");
  EXPECT_EQ(FormatInt(0), "0");
}

TEST(FormatFixed, RoundsToTheDecimalsWithoutANegativeZero) {
  // Trailing zeros are kept here, unlike in FormatFloat: 0.76 with four decimals gives 0,7600.
  // -0.0001 rounds to zero at three decimals and must lose its sign, and 12.5 is another exact
  // half that goes to the even 12.
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {1.7582417, 3, "1,758"}, {0.76, 4, "0,7600"}, {-0.0001, 3, "0,000"},
      {-1.25, 1, "-1,2"},  // the double 1.25 lies exactly halfway: to even
      {12.5, 0, "12"},         {-0.33, 2, "-0,33"}, {2e11 / 1e11, 5, "2,00000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFixed(c.value, c.decimals, ","), c.text) << c.value;
}

TEST(FormatScientific, MantissaWithoutTrailingZerosAndASuperscriptPower) {
  // The power is left out when it is zero, as for 1.5 and 0. The count covers the whole mantissa,
  // so 1,75882000838 needs all twelve digits.
  const struct {
    double value;
    int significant;
    const char* text;
  } cases[] = {
      {1.6e-19, 6, "1,6·10⁻¹⁹"},
      {9.1e-31, 6, "9,1·10⁻³¹"},
      {1.75882000838e11, 12, "1,75882000838·10¹¹"},
      {2e3, 6, "2·10³"},
      {9.96e2, 2, "1·10³"},  // the rounding carries into the power
      {-4.5e-7, 3, "-4,5·10⁻⁷"},
      {1.5, 6, "1,5"},
      {0, 6, "0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatScientific(c.value, c.significant, ","), c.text);
}

TEST(FormatGeneral, AsCsPercentG) {
  EXPECT_EQ(FormatGeneral(0.5, 6), "0.5");
  EXPECT_EQ(FormatGeneral(1.0 / 3, 9), "0.333333333");
  // As with %g, an exponent below -4 switches to scientific notation, with at least two exponent
  // digits.
  EXPECT_EQ(FormatGeneral(1.2e-7, 6), "1.2e-07");
  EXPECT_EQ(FormatGeneral(500, 9), "500");
}

TEST(ParsePlainDecimal, DigitsWithOnePointOnly) {
  // Digits may be missing on one side of the point but not on both. An empty optional means
  // refused, which also covers a number too large for a double, such as the 1 followed by 400
  // zeros.
  const struct {
    std::string text;
    std::optional<double> value;
  } cases[] = {
      {"8.5", 8.5},  {"12", 12.0}, {".5", 0.5},  {"8.", 8.0}, {"0.1", 0.1},
      {"", {}},      {".", {}},    {"8,5", {}},  {"-1", {}},  {"1e3", {}},
      {"8.5.1", {}}, {" 8", {}},   {"0x10", {}}, {"inf", {}}, {"1" + std::string(400, '0'), {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseGeneral, WhatFormatGeneralWrites) {
  // Seventeen significant digits identify every finite double, so exact equality is right here,
  // even for the subnormal -2.5e-310.
  for (const double value : {-7.6160229e-04, 0.0, 8.5, 1e300, -2.5e-310}) {
    EXPECT_EQ(ParseGeneral(FormatGeneral(value, 17)), value) << value;
  }
  // The whole text must be a number: the trailing blank in "1 " is refused, and so is 1e999, which
  // lies beyond the range of a double.
  for (const char* bad : {"", "+1", "1,5", "inf", "nan", "1e999", "1 ", "0x1p3", "--1"}) {
    EXPECT_FALSE(ParseGeneral(bad)) << bad;
  }
}

}  // namespace
}  // namespace fsr::app
