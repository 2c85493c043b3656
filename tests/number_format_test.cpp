/*
 * Checks the text the number formatters give: each floating-point case runs through one table in
 * two locales, while whole numbers are formatted without one.
 */
#include "ui/number_format.h"

#include <gtest/gtest.h>

namespace fsr {
namespace {

struct NumberCase {
  // The 1000.0L divisors keep the quotients in long double; integer division would turn 1100 /
  // 1000 into 1.
  long double value;
  const char* english;
  const char* german;
};

TEST(FormatFloat, FifteenDigitsNoTrailingZerosInTheLocale) {
  // Named locales keep the expected text independent of the machine's own settings.
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const QLocale german(QLocale::German, QLocale::Germany);
  // Fifteen counts significant digits, not decimal places: 66.6666666666667 has 13 places,
  // 0.333333333333333 has 15 because its leading zero doesn't count. 123456.5 also pins that no
  // thousands separator appears.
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
    // As a std::string the result is compared by content, not by pointer.
    EXPECT_EQ(FormatFloat(c.value, english).toStdString(), c.english);
    EXPECT_EQ(FormatFloat(c.value, german).toStdString(), c.german);
  }
}

TEST(FormatInt, PlainDigitsWithAMinus) {
  EXPECT_EQ(FormatInt(250).toStdString(), "250");
  EXPECT_EQ(FormatInt(-16).toStdString(), "-16");
  EXPECT_EQ(FormatInt(0).toStdString(), "0");
}

}  // namespace
}  // namespace fsr
