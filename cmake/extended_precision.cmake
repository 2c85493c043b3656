# SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The physics runs in x87 extended precision (64-bit significand) where long
# double is that type, and in IEEE double elsewhere (ARM, WebAssembly, MSVC),
# where long double is done in software or is double itself. FSR_CORE_DOUBLE
# chooses the double path on x86 as well, for testing it against its own
# reference values.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
  #include <limits>
  static_assert(std::numeric_limits<long double>::digits == 64, "no x87 extended");
  int main() { return 0; }
]] FSR_HAVE_X87_EXTENDED)

if(FSR_HAVE_X87_EXTENDED)
  option(FSR_CORE_DOUBLE "Compute the physics in IEEE double instead of x87 extended" OFF)
else()
  set(FSR_CORE_DOUBLE ON CACHE BOOL "Compute the physics in IEEE double" FORCE)
endif()

if(FSR_CORE_DOUBLE)
  target_compile_definitions(fsr_settings INTERFACE FSR_CORE_DOUBLE=1)
  message(STATUS "Physics in IEEE double: the double path's reference values apply")
endif()
