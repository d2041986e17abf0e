// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/analysis/materials.h"

#include <algorithm>

namespace tomvela::analysis {
namespace {

// Static dielectric constants and band gaps at 300 K from M. Levinshtein, S. Rumyantsev,
// M. Shur (eds.), Handbook Series on Semiconductor Parameters, vols. 1 and 2,
// World Scientific (1996, 1999), as tabulated in the Ioffe Institute's
// "New Semiconductor Materials" archive (www.ioffe.ru/SVA/NSM/Semicond/).
// Only values we could source are listed; other materials take --eps as a
// number.
constexpr std::string_view kHandbook =
    "Levinshtein, Rumyantsev, Shur, Handbook Series on "
    "Semiconductor Parameters (Ioffe NSM archive)";
constexpr Material kMaterials[] = {
    {"Si", 11.7, 1.12, kHandbook},    {"Ge", 16.2, 0.661, kHandbook},
    {"GaAs", 12.9, 1.424, kHandbook}, {"GaP", 11.1, 2.26, kHandbook},
    {"InP", 12.5, 1.344, kHandbook},  {"GaN", 8.9, 3.39, kHandbook},  // wurtzite
};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

std::span<const Material> Materials() { return kMaterials; }

const Material* FindMaterial(std::string_view name) {
  for (const Material& m : kMaterials) {
    if (SameIgnoringCase(m.name, name)) return &m;
  }
  return nullptr;
}

}  // namespace tomvela::analysis
