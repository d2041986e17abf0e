# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file of a GUI library (src/app, src/chart) includes a header of
# its own library from a folder that comes after the file's own in FOLDERS
# (lowest first; "." names the files at the library's top), or from a folder
# not in FOLDERS. With PAIRS_DIR, it fails too when two sources under that
# folder include each other's headers, whichever the folders (a.cc or a.h
# including b.h while b.cc or b.h includes a.h).
#   cmake -DDIR=src/chart -DPREFIX=chart "-DFOLDERS=.;overlays;pictures;..." \
#         -DPAIRS_DIR=src -P FolderOrder.cmake
# Examples: src/chart/overlays/drag_bands.cc including "chart/workspace/workspace_chart.h"
#   -> "overlays/drag_bands.cc includes chart/workspace/workspace_chart.h: workspace comes after overlays"
# src/app/a.cc including "app/b.h" and src/app/b.cc including "app/a.h"
#   -> "app/a and app/b include each other"
cmake_minimum_required(VERSION 3.25)
set(faults "")

# The rank of a library path's folder in FOLDERS: "." for a file at the top.
function(rank_of path out)
  string(REGEX MATCH "^[^/]+/" folder "${path}")
  if(folder STREQUAL "")
    set(folder ".")
  else()
    string(REGEX REPLACE "/$" "" folder "${folder}")
  endif()
  list(FIND FOLDERS "${folder}" rank)
  if(folder STREQUAL ".")
    set(folder "the top")
  endif()
  set(${out} ${rank} PARENT_SCOPE)
  set(${out}_folder ${folder} PARENT_SCOPE)
endfunction()

if(DIR)
  file(GLOB_RECURSE files RELATIVE ${DIR} ${DIR}/*.h ${DIR}/*.cc)
  foreach(file IN LISTS files)
    rank_of("${file}" own)
    if(own LESS 0)
      list(APPEND faults "${file}: its folder ${own_folder} is not in ${PREFIX}'s folder list")
      continue()
    endif()
    file(STRINGS ${DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"${PREFIX}/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"${PREFIX}/([^\"]*)\".*$" "\\1" header "${line}")
      if(NOT EXISTS ${DIR}/${header})
        continue()  # a generated header (app/app_id.h)
      endif()
      rank_of("${header}" used)
      if(used LESS 0)
        list(APPEND faults "${file} includes ${PREFIX}/${header}: ${used_folder} is not in ${PREFIX}'s folder list")
      elseif(used GREATER own)
        list(APPEND faults "${file} includes ${PREFIX}/${header}: ${used_folder} comes after ${own_folder}")
      endif()
    endforeach()
  endforeach()
endif()

if(PAIRS_DIR)
  file(GLOB_RECURSE sources RELATIVE ${PAIRS_DIR} ${PAIRS_DIR}/*.h ${PAIRS_DIR}/*.cc)
  set(edges "")
  foreach(file IN LISTS sources)
    string(REGEX REPLACE "\\.(h|cc)$" "" module "${file}")
    file(STRINGS ${PAIRS_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\\.h\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\\.h\".*$" "\\1" used "${line}")
      if(NOT used STREQUAL module AND EXISTS ${PAIRS_DIR}/${used}.h)
        list(APPEND edges "${module}>${used}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES edges)
  foreach(edge IN LISTS edges)
    string(REPLACE ">" ";" ends "${edge}")
    list(GET ends 0 from)
    list(GET ends 1 to)
    if(from STRLESS to AND "${to}>${from}" IN_LIST edges)
      list(APPEND faults "${from} and ${to} include each other")
    endif()
  endforeach()
endif()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "The folder order is broken:\n  ${text}")
endif()
