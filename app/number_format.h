#pragma once

#include <string>
#include <string_view>

namespace fsr::app {

// A value as the read-only fields show it: rounded to 15 significant digits,
// in fixed-point notation without trailing zeros (nor a bare trailing
// decimal separator), with the given decimal separator (UTF-8; "," in a
// German locale). The minus sign is the ASCII hyphen-minus in every locale,
// as in the integer fields beside it. 1.1 shows as "1,1" with a comma, -0.25
// as "-0,25", 0 as "0".
std::string FormatFloat(long double value, std::string_view decimal_separator);

// An integer as plain decimal digits with a leading minus sign.
std::string FormatInt(int value);

}  // namespace fsr::app
