# SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` from a release build (scripts/package).
# It holds what `cmake --install` installs under /usr; its dependencies are
# worked out from the binaries by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fadenstrahlrohr)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Fadenstrahlrohr")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "simulation of the fine-beam tube (e/m of the electron)")
# Lines of at most 80 characters, as the package tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "An interactive simulation of the fine-beam tube experiment that determines\n\
the specific charge e/m of the electron, for physics classes: a rotatable wire\n\
picture of the bulb, the electron gun, the Helmholtz coils and the beam, with\n\
sliders for the accelerating voltage, the coil current and the gun angle.\n\
Includes fadenstrahlrohr-snapshot, which writes the picture for any settings\n\
to a file, and the browser edition in one HTML file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # fadenstrahlrohr_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Fadenstrahlrohr developers <developers@fadenstrahlrohr.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's German texts for its own menus; the fonts the window is designed for.
# The window's layout is made for the metrics of Liberation Sans (those of
# the designed font): with another font captions are cut.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)

# What Debian expects beside the programs: the copyright file, naming every
# part made by others, and the changelog (native: changelog.gz).
if(FSR_BUILD_UI)
  include(GNUInstallDirs)
  set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
  add_custom_command(OUTPUT ${changelog}
                     COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/docs/changelog > ${changelog}
                     DEPENDS ${PROJECT_SOURCE_DIR}/docs/changelog VERBATIM)
  add_custom_target(changelog ALL DEPENDS ${changelog})
  install(FILES ${PROJECT_SOURCE_DIR}/assets/copyright ${changelog}
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # What the package checker would otherwise take for faults, with reasons.
  install(FILES ${PROJECT_SOURCE_DIR}/assets/lintian/fadenstrahlrohr
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
endif()
