# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles through ccache when it is installed and no launcher was chosen:
# the test command builds the same sources in several folders (the user's
# Release build and the test build share their compile lines), and a rebuild
# after a branch switch is mostly cache hits. -DTOMVELA_CCACHE=OFF turns it off.
option(TOMVELA_CCACHE "Compile through ccache when it is installed" ON)
if(TOMVELA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(TOMVELA_CCACHE_PROGRAM ccache)
  if(TOMVELA_CCACHE_PROGRAM)
    # Paths under the checkout are hashed relative to the build folder, so
    # two build folders of one checkout share their entries; the sloppiness
    # lets ccache cache the sources compiled with a precompiled header.
    get_filename_component(_tomvela_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${_tomvela_root} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${TOMVELA_CCACHE_PROGRAM})
  endif()
endif()
