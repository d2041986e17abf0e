# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles through ccache when it is installed and no launcher was chosen, so
# that a rebuild after a branch switch, or the test command in a second clone,
# is mostly cache hits. -DTOMVELA_CCACHE=OFF turns it off.
option(TOMVELA_CCACHE "Compile through ccache when it is installed" ON)
if(TOMVELA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(TOMVELA_CCACHE_PROGRAM ccache)
  if(TOMVELA_CCACHE_PROGRAM)
    # Paths under the checkout are hashed relative to the build folder, so
    # two build folders or two clones of the checkout share their entries.
    # Sources compiled with a precompiled header bypass the cache: hashing
    # the 300 MB header for each would cost more than it saves.
    get_filename_component(_tomvela_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${_tomvela_root} CCACHE_NOHASHDIR=1
        ${TOMVELA_CCACHE_PROGRAM})
  endif()
endif()
