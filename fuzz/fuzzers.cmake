# SPDX-License-Identifier: GPL-3.0-or-later
# tomvela_add_fuzzers(core_target)
# The fuzz targets, each linked to core_target, which must be compiled with
# -fsanitize=fuzzer-no-link so that libFuzzer sees into it. Used by the
# standalone fuzz project (fuzz/CMakeLists.txt) and by the clang sanitizer
# build (TOMVELA_BUILD_FUZZERS), whose core serves the tests and the fuzzers
# alike. The programs go to <build>/fuzz/<target>_fuzzer.
set(TOMVELA_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
function(tomvela_add_fuzzers core_target)
  foreach(target parse_float format_general data_file sweep_run measured_file)
    add_executable(${target}_fuzzer ${TOMVELA_FUZZ_DIR}/${target}_fuzzer.cc)
    set_target_properties(${target}_fuzzer PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                      ${CMAKE_BINARY_DIR}/fuzz)
    target_link_libraries(${target}_fuzzer PRIVATE ${core_target})
    # The in-memory interface of the tests.
    target_include_directories(${target}_fuzzer PRIVATE ${TOMVELA_FUZZ_DIR}/../tests/core)
    target_compile_options(${target}_fuzzer PRIVATE -fsanitize=fuzzer-no-link
      -Wall -Wextra -Wpedantic -Wconversion -Wshadow)
    target_link_options(${target}_fuzzer PRIVATE -fsanitize=fuzzer)
    if(TOMVELA_WERROR)
      target_compile_options(${target}_fuzzer PRIVATE -Werror)
    endif()
  endforeach()
endfunction()
