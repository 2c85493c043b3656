// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as the program shows, writes and reads them. The decimal separator
// is always passed in: none of these functions reads the C library's locale,
// which Qt sets from the environment (a German LC_NUMERIC would otherwise
// turn every "." that printf and strtod see into ",").
namespace fsr::app {

class Catalogue;

// A value as the read-only fields show it: rounded to 15 significant digits,
// in fixed-point notation without trailing zeros (nor a bare trailing
// decimal separator), with the given decimal separator (UTF-8; "," in a
// German locale). The minus sign is the ASCII hyphen-minus in every locale,
// as in the integer fields beside it. 1.1 shows as "1,1" with a comma, -0.25
// as "-0,25", 0 as "0".
std::string FormatFloat(long double value, std::string_view decimal_separator);

// A value with exactly `decimals` decimals (0 to 17), correctly rounded, with
// the given separator; a value that rounds to zero shows without a sign.
std::string FormatFixed(double value, int decimals, std::string_view decimal_separator);
// The same with the decimal sign of the catalogue's language.
std::string FormatFixed(double value, int decimals, const Catalogue& texts);

// A value with `significant` significant digits (1 to 17) in the shortest of
// fixed and scientific notation, as C's %g writes it, with a decimal point:
// for machine-readable text (JSON, SVG).
std::string FormatGeneral(double value, int significant);

// A value in scientific notation as a text shows it: the mantissa with at most
// `significant` significant digits (1 to 17), trailing zeros dropped, the
// given separator, and the power of ten with superscript digits:
// 1.6e-19 as "1,6·10⁻¹⁹", 2e3 as "2·10³", 0 as "0".
std::string FormatScientific(double value, int significant, std::string_view decimal_separator);

// An integer as plain decimal digits with a leading minus sign.
std::string FormatInt(int value);

// `text` without the spaces and tabs at its ends, as typed into a field.
std::string_view Trimmed(std::string_view text);

// Plain decimal notation with a point: digits with at most one "." among or
// after them ("8.5", "12", ".5", "8."), nothing else. None for anything else
// (signs, exponents, spaces, an empty text) or a value beyond double's range.
std::optional<double> ParseDecimal(std::string_view text);

// A number as FormatGeneral writes it: an optional minus sign, digits with
// an optional point and an optional exponent ("-7.6160229e-04"). None for
// anything else, infinities and NaN included.
std::optional<double> ParseGeneral(std::string_view text);

}  // namespace fsr::app
