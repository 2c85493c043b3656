# The Debian package: `cpack -G DEB` from a release build (scripts/package).
# It holds what `cmake --install` installs under /usr; its dependencies are
# worked out from the binaries by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fadenstrahlrohr)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Fadenstrahlrohr")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Fadenstrahlrohr: simulation of the fine-beam tube (e/m of the electron)")
set(CPACK_PACKAGE_DESCRIPTION
    "An interactive simulation of the fine-beam tube experiment that determines the specific\n\
charge e/m of the electron, for physics classes: a rotatable wire picture of the bulb,\n\
the electron gun, the Helmholtz coils and the beam, with sliders for the accelerating\n\
voltage, the coil current and the gun angle. Includes fadenstrahlrohr-snapshot, which\n\
writes the picture for any settings to a file.")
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
