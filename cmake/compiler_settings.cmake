# SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings and floating-point rules shared by every target of the project.
add_library(fsr_settings INTERFACE)
add_library(fsr::settings ALIAS fsr_settings)

if(MSVC)
  target_compile_options(fsr_settings INTERFACE /W4 /fp:precise)
  if(FSR_WERROR)
    target_compile_options(fsr_settings INTERFACE /WX)
  endif()
else()
  # Results must repeat bit for bit: no fused multiply-add, no fast-math
  # rewrites of the operation order. The program never reads errno, so the
  # maths functions need not set it; that lets the compiler round with one
  # x87 instruction in the current (ties-to-even) mode instead of calling
  # lrintl, with the same result.
  target_compile_options(fsr_settings INTERFACE -Wall -Wextra -Wpedantic -ffp-contract=off
                                                -fno-math-errno)
  if(FSR_WERROR)
    target_compile_options(fsr_settings INTERFACE -Werror)
  endif()
endif()

# In the browser the frame's pixels are held in a canvas's byte order, so that
# a frame reaches the canvas without being converted.
if(EMSCRIPTEN)
  target_compile_definitions(fsr_settings INTERFACE FSR_CANVAS_PIXELS=1)
  # memcpy and memset as WebAssembly's own memory.copy and memory.fill: a
  # frame starts from a copy of its background, and without these a copy of
  # that size leaves WebAssembly for a call into JavaScript.
  target_compile_options(fsr_settings INTERFACE -mbulk-memory)
  target_link_options(fsr_settings INTERFACE -mbulk-memory)
  # The strings and vectors of the C++ library made from its headers in our
  # own optimised code, rather than called in the prebuilt library, whose
  # members call each other for every character (a slider event's state,
  # built as text, took twice as long).
  target_compile_definitions(fsr_settings INTERFACE _LIBCPP_DISABLE_EXTERN_TEMPLATE)
endif()

# Release builds on Debian take the distribution's hardening: fortified
# string and memory functions, the stack protector, format checks, and
# relocations made read-only and bound at start. The build type keeps its
# own optimisation and debug information.
option(FSR_HARDENING "Release builds take dpkg-buildflags' hardening flags" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(FSR_HARDENING AND DPKG_BUILDFLAGS AND CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT MSVC
   AND NOT EMSCRIPTEN)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-O|^-g$|^-ffile-prefix-map=")
    if(kind STREQUAL LDFLAGS)
      target_link_options(fsr_settings INTERFACE ${flags})
    else()
      target_compile_options(fsr_settings INTERFACE ${flags})
    endif()
    string(JOIN " " shown ${flags})
    message(STATUS "Hardening ${kind}: ${shown}")
  endforeach()
endif()
