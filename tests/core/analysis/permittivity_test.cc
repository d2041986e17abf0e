// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/analysis/analysis.h"

namespace tomvela::analysis {
namespace {

// A name wins over a number; whether a number is usable is the caller's.
TEST(PermittivityOf, ReadsAMaterialOrANumber) {
  struct Case {
    std::string text;
    std::optional<double> value;
    std::string material;
  };
  const Case cases[] = {
      {"si", 11.7, "Si"},     {"GAAS", 12.9, "GaAs"},
      {"12.5", 12.5, ""},     {"1e1", 10, ""},
      {"-1", -1, ""},         {"x", std::nullopt, ""},
      {"", std::nullopt, ""}, {"12,5", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<Permittivity> eps = PermittivityOf(c.text);
    ASSERT_EQ(eps.has_value(), c.value.has_value());
    if (!eps) continue;
    EXPECT_EQ(eps->value, *c.value);
    EXPECT_EQ(eps->material, c.material);
  }
}

}  // namespace
}  // namespace tomvela::analysis
