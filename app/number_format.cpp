#include "app/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fsr::app {

std::string FormatFloat(long double value, std::string_view decimal_separator) {
  if (value == 0 || !std::isfinite(value)) return "0";
  // The 15 significant digits and the decimal exponent, correctly rounded.
  char scientific[64];
  std::snprintf(scientific, sizeof scientific, "%.14Le", std::fabs(value));
  std::string digits;
  for (const char* c = scientific; *c && *c != 'e'; ++c) {
    if (*c != '.') digits += *c;
  }
  const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();

  // Place the decimal point: digit i has the weight 10^(exponent - i).
  std::string whole, fraction;
  if (exponent < 0) {
    whole = "0";
    fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
    whole = digits + std::string(exponent + 1 - digits.size(), '0');
  } else {
    whole = digits.substr(0, static_cast<std::size_t>(exponent) + 1);
    fraction = digits.substr(static_cast<std::size_t>(exponent) + 1);
  }
  std::string text = value < 0 ? "-" + whole : whole;
  if (!fraction.empty()) text.append(decimal_separator).append(fraction);
  return text;
}

std::string FormatInt(int value) {
  return std::to_string(value);
}

}  // namespace fsr::app
