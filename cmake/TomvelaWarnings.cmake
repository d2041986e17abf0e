# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings as errors on our own targets only; third-party headers come in as
# system includes through their imported targets and stay quiet.
function(tomvela_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wconversion -Wshadow -Werror)
endfunction()
