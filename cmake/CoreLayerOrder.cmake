# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file of the core includes a folder of the core that comes
# after its own in LAYERS (lowest first), a folder that is not in LAYERS, or
# another folder's header other than its front door (core/<folder>/<folder>.h).
# The files under OUTSIDE (folders of the project that use the core) may
# include only the front doors too.
#   cmake -DCORE_DIR=src/core "-DLAYERS=language;errors;..." \
#         "-DOUTSIDE=src/app;src/cli" -P CoreLayerOrder.cmake
# Examples: src/core/text/shift_jis.cc including "core/session/session.h"
#   -> "text/shift_jis.cc includes core/session/session.h: session comes after text"
# src/cli/main.cc including "core/measured/units.h"
#   -> "src/cli/main.cc includes core/measured/units.h: not the front door core/measured/measured.h"
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE files RELATIVE ${CORE_DIR} ${CORE_DIR}/*.h ${CORE_DIR}/*.cc ${CORE_DIR}/*.h.in)
set(faults "")
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" folder "${file}")
  if(folder STREQUAL file)
    set(own_rank -1)  # the generated version header alone lives at the top: it includes nothing
  else()
    list(FIND LAYERS ${folder} own_rank)
    if(own_rank LESS 0)
      list(APPEND faults "${file}: its folder ${folder} is not in the core's layer list")
      continue()
    endif()
  endif()
  file(STRINGS ${CORE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"core/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"core/([^\"]*)\".*$" "\\1" header "${line}")
    string(REGEX MATCH "^[^/]+" used "${header}")
    if(used STREQUAL header)
      continue()  # core/version.h
    endif()
    list(FIND LAYERS ${used} used_rank)
    if(NOT used STREQUAL folder AND NOT header STREQUAL "${used}/${used}.h")
      list(APPEND faults "${file} includes core/${header}: not the front door core/${used}/${used}.h")
    endif()
    if(used_rank LESS 0)
      list(APPEND faults "${file} includes core/${header}: ${used} is not in the core's layer list")
    elseif(used_rank GREATER own_rank)
      list(APPEND faults "${file} includes core/${header}: ${used} comes after ${folder}")
    endif()
  endforeach()
endforeach()
foreach(dir IN LISTS OUTSIDE)
  file(GLOB_RECURSE outside_files ${dir}/*.h ${dir}/*.cc)
  foreach(file IN LISTS outside_files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"core/[^/\"]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"core/([^\"]*)\".*$" "\\1" header "${line}")
      string(REGEX MATCH "^[^/]+" used "${header}")
      if(NOT header STREQUAL "${used}/${used}.h")
        list(APPEND faults "${file} includes core/${header}: not the front door core/${used}/${used}.h")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "The core's layer order is broken:\n  ${text}")
endif()
