// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/number_format.h"

#include "app/catalogue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <version>

// std::to_chars and std::from_chars for floating-point values never look at
// the locale. Where the standard library lacks them (the browser edition's
// library), the C functions stand in: its C library has only the "C" locale,
// whose decimal point is always ".".
#if !defined(__cpp_lib_to_chars)
#include <cstdio>
#include <cstdlib>
#endif

namespace fsr::app {

namespace {

// `value` printed by the C library's conversion `letter` ('e', 'f' or 'g') with
// `precision`, in the "C" notation with a decimal point.
std::string Printed(long double value, char letter, int precision) {
  char text[400];  // fixed notation of the largest double with 17 decimals fits
#if defined(__cpp_lib_to_chars)
  const std::chars_format format = letter == 'e'   ? std::chars_format::scientific
                                   : letter == 'f' ? std::chars_format::fixed
                                                   : std::chars_format::general;
  const std::to_chars_result r = std::to_chars(text, text + sizeof text, value, format, precision);
  return r.ec == std::errc() ? std::string(text, r.ptr) : std::string();
#else
  const char format[] = {'%', '.', '*', 'L', letter, '\0'};
  const int n = std::snprintf(text, sizeof text, format, precision, value);
  return n > 0 && static_cast<std::size_t>(n) < sizeof text ? std::string(text, n) : std::string();
#endif
}

}  // namespace

std::string FormatFloat(long double value, std::string_view decimal_separator) {
  if (value == 0 || !std::isfinite(value)) return "0";
  // The 15 significant digits and the decimal exponent, correctly rounded.
  const std::string scientific = Printed(std::fabs(value), 'e', 14);
  const std::size_t e = scientific.find('e');
  std::string digits;
  for (std::size_t i = 0; i < e; ++i) {
    if (scientific[i] != '.') digits += scientific[i];
  }
  int exponent = 0;
  const char* sign_or_digit = scientific.data() + e + 1;
  if (*sign_or_digit == '+') ++sign_or_digit;
  std::from_chars(sign_or_digit, scientific.data() + scientific.size(), exponent);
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

std::string FormatFixed(double value, int decimals, std::string_view decimal_separator) {
  decimals = std::clamp(decimals, 0, 17);
  if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;  // no "-0,000"
  std::string text = Printed(value, 'f', decimals);
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, decimal_separator);
  }
  return text;
}

std::string FormatGeneral(double value, int significant) {
  return Printed(value, 'g', std::clamp(significant, 1, 17));
}

std::string FormatScientific(double value, int significant, std::string_view separator) {
  if (value == 0 || !std::isfinite(value)) return FormatFloat(value, separator);
  // %e rounds the mantissa correctly and carries into the exponent (9.99e2
  // to one digit is 1e3), so both parts are read from its text.
  const std::string printed = Printed(value, 'e', std::clamp(significant, 1, 17) - 1);
  const std::size_t e = printed.find('e');
  std::string mantissa = printed.substr(0, e);
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0')
      mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  const std::size_t point = mantissa.find('.');
  if (point != std::string::npos) mantissa.replace(point, 1, separator);
  const int exponent = std::stoi(printed.substr(e + 1));
  if (exponent == 0) return mantissa;
  static constexpr std::string_view kSuperscript[] = {"⁰", "¹", "²", "³", "⁴",
                                                      "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string power = exponent < 0 ? "⁻" : "";
  for (const char digit : std::to_string(std::abs(exponent)))
    power += kSuperscript[digit - '0'];
  return mantissa + "·10" + power;
}

std::string FormatInt(int value) {
  char text[16];
  const std::to_chars_result r = std::to_chars(text, text + sizeof text, value);
  return std::string(text, r.ptr);
}

namespace {

// The whole of `text` as a double, correctly rounded; none where it is not
// one number from end to end or lies beyond double's range. The callers
// have checked which characters may appear.
std::optional<double> WholeNumber(std::string_view text) {
  if (text.empty() || text.front() == '+') return std::nullopt;
  double value = 0;
#if defined(__cpp_lib_to_chars)
  const std::from_chars_result r =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
#else
  const std::string copy(text);
  char* end = nullptr;
  value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
#endif
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && space(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && space(text.back()))
    text.remove_suffix(1);
  return text;
}

std::optional<double> ParseDecimal(std::string_view text) {
  const bool plain = text.find_first_not_of("0123456789.") == std::string_view::npos &&
                     std::count(text.begin(), text.end(), '.') <= 1;
  return plain ? WholeNumber(text) : std::nullopt;
}

std::optional<double> ParseGeneral(std::string_view text) {
  const bool number = text.find_first_not_of("0123456789.eE+-") == std::string_view::npos;
  return number ? WholeNumber(text) : std::nullopt;
}

std::string FormatFixed(double value, int decimals, const Catalogue& texts) {
  return FormatFixed(value, decimals, DecimalSign(texts));
}

}  // namespace fsr::app
