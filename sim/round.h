#pragma once

#include <cmath>
#include <cstdint>

namespace fsr {

// Nearest integer, exact halves to the even neighbour: the processor's default
// rounding mode, applied to the extended value without first narrowing it to
// double. Every coordinate of the wire model is made this way, so a half that
// goes the other way would move a drawn point by one pixel.
inline std::int32_t Round(long double value) {
  return static_cast<std::int32_t>(std::lrintl(value));
}

}  // namespace fsr
