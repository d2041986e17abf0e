#pragma once
// The two characteristics, by their code in logs and data files.

namespace tomvela {

enum class Characteristic { Cv = 0, InvCapSquared = 1 };

inline constexpr Characteristic kBothCharacteristics[] = {Characteristic::Cv,
                                                           Characteristic::InvCapSquared};

inline int CodeOf(Characteristic c) { return static_cast<int>(c); }

}  // namespace tomvela
