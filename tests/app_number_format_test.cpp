#include "app/number_format.h"

#include <gtest/gtest.h>

namespace fsr::app {
namespace {

struct NumberCase {
  long double value;
  const char* english;
  const char* german;
};

TEST(FormatFloat, FifteenDigitsNoTrailingZerosInTheLocale) {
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

}  // namespace
}  // namespace fsr::app
