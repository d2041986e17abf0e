# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DLUPDATE=... -DSOURCE_DIR=src -DTS_FILE=translations/tomvela_en.ts
#       -DWORK_DIR=... "-DOPTIONS=opt;opt" -P CheckTranslations.cmake
#
# Fails when a text the sources mark has no finished translation: lupdate
# merges the sources into a copy of the translation file, and any message it
# leaves unfinished (a new text, or one whose source changed) is reported.

file(MAKE_DIRECTORY "${WORK_DIR}")
get_filename_component(name "${TS_FILE}" NAME)
set(copy "${WORK_DIR}/${name}")
file(COPY_FILE "${TS_FILE}" "${copy}")
execute_process(
  COMMAND "${LUPDATE}" ${OPTIONS} -silent "${SOURCE_DIR}" -ts "${copy}"
  RESULT_VARIABLE status
  ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}):\n${errors}")
endif()
file(READ "${copy}" ts)
string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"unfinished\""
       unfinished "${ts}")
if(unfinished)
  string(REGEX REPLACE "[ \t\r\n]*<translation type=\"unfinished\"" "" unfinished "${unfinished}")
  string(REPLACE ";" "\n  " unfinished "${unfinished}")
  message(FATAL_ERROR "Texts without an English translation in ${TS_FILE}:\n  ${unfinished}\n"
                      "Run the update_translations target and translate them.")
endif()
message(STATUS "Every marked text has its translation.")
