# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by `cpack -G DEB` in the build folder:
# tomvela_<version>-<revision>_<arch>.deb with what `cmake --install`
# installs under /usr. The shared libraries it needs come from
# dpkg-shlibdeps (dpkg-dev); what the programs load at run time without
# linking it is listed by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tomvela)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tomvela developers")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CONTACT "The Tomvela developers <maintainers@tomvela.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "C-V characteristics of a Schottky junction and analysis of measured C-V data")
set(CPACK_PACKAGE_DESCRIPTION
    "Tomvela computes the junction capacitance of a Schottky junction over a
voltage sweep from the donor density, the relative permittivity, the
diffusion potential and the electrode area, and plots the C-V and 1/C^2-V
characteristics. It saves them as data files and the charts as pictures.

It also analyses measured C-V files (its own data files, delimited text
and parameter-analyser CSV): it draws the measured points on the charts,
fits the Mott-Schottky line over a chosen voltage range with standard
errors, gives the doping profile N(W), and feeds the fitted junction back
into the calculator.

The package also holds tomvela-cli, which writes the same data files and
pictures from the command line and analyses measured files as a batch,
with reports as text, CSV or JSON.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package's own revision of this version, as in packaging/changelog
# (1.0.0-1): a package with a revision keeps its changelog as
# changelog.Debian.gz, as Debian's policy names it.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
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
