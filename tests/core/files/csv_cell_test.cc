// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "core/files/files.h"

namespace tomvela {
namespace {

// QuotedField quotes for the table's own separator only; CsvCell is the
// comma's quoting after a formula is neutralised.
TEST(CsvCell, QuotesForTheSeparatorAndNeutralisesFormulasInCsvOnly) {
  struct Case {
    std::string text;
    char separator;
    std::string quoted;
    std::string csv_cell;
  };
  const Case cases[] = {
      {"a.txt", ',', "a.txt", "a.txt"},
      {"a,b.txt", ',', "\"a,b.txt\"", "\"a,b.txt\""},
      {"a,b.txt", '\t', "a,b.txt", "\"a,b.txt\""},
      {"a\tb.txt", '\t', "\"a\tb.txt\"", "a\tb.txt"},
      {"say \"hi\"", '\t', "\"say \"\"hi\"\"\"", "\"say \"\"hi\"\"\""},
      {"a\nb", ';', "\"a\nb\"", "\"a\nb\""},
      {"=1+2", ',', "=1+2", "'=1+2"},
      {"=1,2", ',', "\"=1,2\"", "\"'=1,2\""},
      {"-1.5e3", ',', "-1.5e3", "-1.5e3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(QuotedField(c.text, c.separator), c.quoted);
    EXPECT_EQ(CsvCell(c.text), c.csv_cell);
  }
}

}  // namespace
}  // namespace tomvela
