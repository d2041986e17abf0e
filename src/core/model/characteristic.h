// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two characteristics, by their code in logs and data files, and which of
// them the user ticked.

#include <cstddef>

namespace tomvela {

enum class Characteristic { Cv = 0, InvCapSquared = 1 };

inline constexpr Characteristic kBothCharacteristics[] = {Characteristic::Cv,
                                                          Characteristic::InvCapSquared};

inline int CodeOf(Characteristic c) { return static_cast<int>(c); }
inline std::size_t IndexOf(Characteristic c) { return static_cast<std::size_t>(c); }

// The ticked characteristics.
//   Selection{true, false}.Has(Characteristic::InvCapSquared) -> false
struct Selection {
  bool cv = true;
  bool inv_cap_squared = true;

  bool Has(Characteristic c) const { return c == Characteristic::Cv ? cv : inv_cap_squared; }
  bool Any() const { return cv || inv_cap_squared; }
};

}  // namespace tomvela
