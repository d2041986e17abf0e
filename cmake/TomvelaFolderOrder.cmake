# SPDX-License-Identifier: GPL-3.0-or-later
# tomvela_folder_order(target prefix folders)
# Checks before target builds that each of its files includes headers of its
# own library (#include "<prefix>/...") only from its own folder or from one
# before it in folders, lowest first ("." for the files at the library's
# top): cmake/FolderOrder.cmake, run again whenever a file of the library
# changes.
#   tomvela_folder_order(tomvela_chart chart ".;overlays;pictures;characteristic;workspace")
function(tomvela_folder_order target prefix folders)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cc)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${prefix}_folder_order.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_CURRENT_SOURCE_DIR} -DPREFIX=${prefix}
            "-DFOLDERS=${folders}" -P ${PROJECT_SOURCE_DIR}/cmake/FolderOrder.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/FolderOrder.cmake
    COMMENT "Checking the folder order of src/${prefix}"
    VERBATIM)
  add_custom_target(${prefix}_folder_order DEPENDS ${stamp})
  add_dependencies(${target} ${prefix}_folder_order)
endfunction()
