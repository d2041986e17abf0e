# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DTS_FILE=translations/tomvela_en.ts -DOUTPUT=translation_table.cc
#       -DCONTEXTS=Core,Cli -P TranslationTable.cmake
#
# Writes the English texts of the named contexts of a Qt Linguist file as the
# table of core/language/translation_table.h, so that the core and tomvela-cli
# translate without Qt. Stops with an error on a text left unfinished.
#
# The file is read as a run of tokens (<name>, <source>, <translation>); the
# texts hold no "<" (the format writes it as &lt;). Semicolons and square
# brackets would upset CMake's lists, so they travel as control characters.

cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" CONTEXTS "${CONTEXTS}")
string(ASCII 1 semicolon)
string(ASCII 2 open_bracket)
string(ASCII 3 close_bracket)
file(READ "${TS_FILE}" ts)
string(REPLACE ";" "${semicolon}" ts "${ts}")
string(REPLACE "[" "${open_bracket}" ts "${ts}")
string(REPLACE "]" "${close_bracket}" ts "${ts}")
string(REGEX MATCHALL
  "<name>[^<]*</name>|<source>[^<]*</source>|<translation[^>]*>[^<]*</translation>|<translation[^>]*/>"
  tokens "${ts}")

# The control characters back first: the entities end in semicolons.
function(decode text out)
  string(REPLACE "${semicolon}" ";" text "${text}")
  string(REPLACE "${open_bracket}" "[" text "${text}")
  string(REPLACE "${close_bracket}" "]" text "${text}")
  string(REPLACE "&lt;" "<" text "${text}")
  string(REPLACE "&gt;" ">" text "${text}")
  string(REPLACE "&quot;" "\"" text "${text}")
  string(REPLACE "&apos;" "'" text "${text}")
  string(REPLACE "&amp;" "&" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(rows "")
set(unfinished "")
set(context "")
set(source "")
foreach(token IN LISTS tokens)
  if(token MATCHES "^<name>(.*)</name>$")
    decode("${CMAKE_MATCH_1}" context)
  elseif(token MATCHES "^<source>(.*)</source>$")
    decode("${CMAKE_MATCH_1}" source)
  elseif(token MATCHES "type=\"(vanished|obsolete)\"")
    # A text no source holds any more.
  elseif(token MATCHES "type=\"unfinished\"" OR token MATCHES "/>$"
         OR token MATCHES "^<translation[^>]*></translation>$")
    string(APPEND unfinished "  ${context}: ${source}\n")
  elseif(token MATCHES "^<translation[^>]*>(.*)</translation>$")
    decode("${CMAKE_MATCH_1}" translation)
    if(context IN_LIST CONTEXTS)
      if("${source}${translation}" MATCHES "&#")
        message(FATAL_ERROR "${context}: ${source}\n"
                            "holds a character reference, which this table cannot decode.")
      endif()
      string(APPEND rows "    {R\"tmv(${context})tmv\", R\"tmv(${source})tmv\",\n"
                         "     R\"tmv(${translation})tmv\"},\n")
    endif()
  endif()
endforeach()

if(unfinished)
  message(FATAL_ERROR "${TS_FILE} leaves these texts untranslated:\n${unfinished}"
                      "Write their translations (Qt Linguist, or the file itself).")
endif()

file(WRITE "${OUTPUT}.new"
"// Generated from ${TS_FILE} by cmake/TranslationTable.cmake; do not edit.
#include \"core/language/translation_table.h\"

namespace tomvela {
namespace {

constexpr TranslatedText kTexts[] = {
${rows}};

}  // namespace

std::span<const TranslatedText> EnglishTexts() { return kTexts; }

}  // namespace tomvela
")
# Rewriting only a changed table spares the core a rebuild.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
