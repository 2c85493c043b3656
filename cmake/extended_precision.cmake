# The reference pictures were computed with x87 extended precision (64-bit
# significand). Where long double is something else (MSVC, ARM) the program
# still builds and runs, but a coordinate may land one pixel away.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
  #include <limits>
  static_assert(std::numeric_limits<long double>::digits == 64, "no x87 extended");
  int main() { return 0; }
]] FSR_HAVE_X87_EXTENDED)

if(NOT FSR_HAVE_X87_EXTENDED)
  message(WARNING
    "long double is not the x87 extended type here: pictures may differ from the reference "
    "by a pixel, and the tests that pin exact reference values will be skipped.")
endif()
