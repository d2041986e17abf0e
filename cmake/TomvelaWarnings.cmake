# SPDX-License-Identifier: GPL-3.0-or-later
# Strict warnings on our own targets only; third-party headers come in as
# system includes through their imported targets and stay quiet.
#
# Warnings become errors only where we choose the compiler: the test command
# and CI configure with -DTOMVELA_WERROR=ON. A user's build (scripts/run.sh,
# cmake --install, the package) leaves it off, so a warning that a newer or
# older compiler invents never stops it.
option(TOMVELA_WERROR "Treat compiler warnings in Tomvela's own code as errors" OFF)

function(tomvela_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion -Wshadow)
  if(TOMVELA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
