#pragma once
// Saving a chart as a picture. The file is a Windows bitmap whatever the
// extension of its name: a "BM" file header and the device-independent
// bitmap of the whole chart, kChartWidth x kChartHeight, as drawn on screen.

#include <string>

class QImage;

namespace tomvela {

class CharacteristicChart;

// The image as a Windows bitmap file, in memory. Empty for a null image.
std::string EncodeBmp(const QImage& image);

// Draws chart and writes it to path, creating or replacing the file through
// WriteFileAtomically, whose Error (the user's message) passes through, such
// as "ファイル <path> を作成できません" or "ストリームへの書き込みエラー".
void SaveChartPicture(CharacteristicChart& chart, const std::string& path);

}  // namespace tomvela
