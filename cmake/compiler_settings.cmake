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
