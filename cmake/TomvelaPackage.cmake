# The Debian package, made by `cpack -G DEB` in the build folder:
# tomvela_<version>_<arch>.deb with what `cmake --install` installs under
# /usr. The shared libraries it needs come from dpkg-shlibdeps (dpkg-dev);
# what the programs load at run time without linking it is listed by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tomvela)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tomvela developers")
set(CPACK_PACKAGE_CONTACT "The Tomvela developers <maintainers@tomvela.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "C-V and 1/C^2-V characteristics of a Schottky junction")
set(CPACK_PACKAGE_DESCRIPTION
    "Tomvela computes the junction capacitance of a Schottky junction over a
voltage sweep from the donor density, the relative permittivity, the
diffusion potential and the electrode area, and plots the C-V and 1/C^2-V
characteristics. It saves them as data files and the charts as pictures.

The package also holds tomvela-cli, which computes and writes the same data
files and pictures from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TOMVELA_BUILD_GUI)
  # Qt finds its platform plugin at run time, and without a Japanese Gothic
  # face the window's captions are empty boxes. Any face for Japanese will do
  # for the charts; the IPA faces match the designed look.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic | fonts-japanese-gothic")
  # The Mincho face of the charts, Qt's own dialog texts in Japanese, and
  # the SVG support that draws the window's icon.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
      "fonts-ipafont-mincho | fonts-japanese-mincho, qt6-translations-l10n, libqt6svg6")
endif()

include(CPack)
