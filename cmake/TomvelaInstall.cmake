# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where (GNU layout): the two programs in bin/,
# the desktop entry, the icon and the AppStream metainfo under share/, the
# manual pages under share/man/man1, the copyright and the changelog under
# share/doc/tomvela, the package's lintian overrides under share/lintian. The
# desktop files are named after TOMVELA_APP_ID.
include(GNUInstallDirs)

set(_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(_generated ${PROJECT_BINARY_DIR}/packaging)

# The metainfo and the manual pages carry the version and its date.
configure_file(${_packaging}/${TOMVELA_APP_ID}.metainfo.xml.in
               ${_generated}/${TOMVELA_APP_ID}.metainfo.xml @ONLY)

# tomvela_gzip(file target): the build folder's packaging/<file> compressed
# next to it as <file>.gz. Manual pages and the changelog are shipped so, as
# Debian's policy asks; -n keeps the bytes the same from build to build.
function(tomvela_gzip name target)
  add_custom_command(OUTPUT ${_generated}/${name}.gz
                     COMMAND gzip -9nf -k ${name}
                     DEPENDS ${_generated}/${name}
                     WORKING_DIRECTORY ${_generated}
                     VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${_generated}/${name}.gz)
endfunction()

function(tomvela_man_page name)
  configure_file(${_packaging}/${name}.1.in ${_generated}/${name}.1 @ONLY)
  tomvela_gzip(${name}.1 ${name}_man_page)
  install(FILES ${_generated}/${name}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# Debian's names and places: the documentation folder is named after the
# package, not the project, and the changelog of the package is
# changelog.Debian.gz.
set(_doc ${CMAKE_INSTALL_DATADIR}/doc/tomvela)
configure_file(${_packaging}/changelog ${_generated}/changelog.Debian COPYONLY)
tomvela_gzip(changelog.Debian tomvela_changelog)
install(FILES ${_packaging}/copyright ${_generated}/changelog.Debian.gz DESTINATION ${_doc})
# What lintian says of the package that is no fault here, each with its reason.
install(FILES ${_packaging}/tomvela.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tomvela)

install(TARGETS tomvela-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
tomvela_man_page(tomvela-cli)

if(TOMVELA_BUILD_GUI)
  install(TARGETS Tomvela RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  tomvela_man_page(tomvela)
  install(FILES ${_packaging}/${TOMVELA_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${_packaging}/${TOMVELA_APP_ID}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${_generated}/${TOMVELA_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()
