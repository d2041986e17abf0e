# What `cmake --install` puts where (GNU layout): the two programs in bin/,
# the desktop entry, the icon and the AppStream metainfo under share/, the
# manual pages under share/man/man1. The desktop files are named after
# TOMVELA_APP_ID.
include(GNUInstallDirs)

set(_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(_generated ${PROJECT_BINARY_DIR}/packaging)

# The metainfo and the manual pages carry the version and its date.
configure_file(${_packaging}/${TOMVELA_APP_ID}.metainfo.xml.in
               ${_generated}/${TOMVELA_APP_ID}.metainfo.xml @ONLY)

# Manual pages are shipped compressed, as Debian's policy asks; -n keeps the
# bytes the same from build to build.
function(tomvela_man_page name)
  configure_file(${_packaging}/${name}.1.in ${_generated}/${name}.1 @ONLY)
  add_custom_command(OUTPUT ${_generated}/${name}.1.gz
                     COMMAND gzip -9nf -k ${name}.1
                     DEPENDS ${_generated}/${name}.1
                     WORKING_DIRECTORY ${_generated}
                     VERBATIM)
  add_custom_target(${name}_man_page ALL DEPENDS ${_generated}/${name}.1.gz)
  install(FILES ${_generated}/${name}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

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
