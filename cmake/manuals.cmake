# SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages of the program NAME (a target), English (docs/NAME.1) and
# German (docs/NAME.de.1), compressed as Debian installs them.
include(GNUInstallDirs)
function(fsr_install_manuals name)
  foreach(language en de)
    if(language STREQUAL en)
      set(source ${PROJECT_SOURCE_DIR}/docs/${name}.1)
      set(folder ${CMAKE_INSTALL_MANDIR}/man1)
    else()
      set(source ${PROJECT_SOURCE_DIR}/docs/${name}.${language}.1)
      set(folder ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    endif()
    set(man ${CMAKE_CURRENT_BINARY_DIR}/man/${language}/${name}.1.gz)
    add_custom_command(OUTPUT ${man}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man/${language}
                       COMMAND gzip -9nc ${source} > ${man}
                       DEPENDS ${source} VERBATIM)
    list(APPEND manuals ${man})
    install(FILES ${man} DESTINATION ${folder})
  endforeach()
  add_custom_target(${name}_manuals DEPENDS ${manuals})
  add_dependencies(${name} ${name}_manuals)
endfunction()
