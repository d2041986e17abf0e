// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The question asked when a chart is saved under a .png name: the picture's
// width and height, in inches or pixels, and its resolution in dpi. It shows
// the size in pixels that follows, and refuses (OK disabled) a size the
// picture cannot have (raster_size.h: 16 to 10000 pixels a side, 10 to 4800
// dpi). Switching the unit converts the numbers shown.
//   6 x 4 inches, 300 dpi -> "1800 x 1200 ピクセル"

#include <QDialog>

#include "app/widgets/png_size.h"

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

namespace tomvela::app {

class PngSizeDialog final : public QDialog {
 public:
  explicit PngSizeDialog(const PngSize& start, QWidget* parent = nullptr);

  PngSize Size() const;
  // Whether OK may be pressed: the size is one a picture can have.
  bool Acceptable() const;

 private:
  void ShowSize(const PngSize& size);
  void ChangeUnit();
  void Update();

  QDoubleSpinBox* width_edit_;
  QDoubleSpinBox* height_edit_;
  QComboBox* unit_box_;
  QSpinBox* dpi_edit_;
  QLabel* pixels_label_;
  QDialogButtonBox* buttons_;
  PngSize::Unit shown_unit_ = PngSize::Unit::kInches;
};

// Asks modally, starting from state; OK stores the answer in state and
// returns true, Cancel changes nothing and returns false.
bool RunPngSizeDialog(PngSize& state);

}  // namespace tomvela::app
