// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/widgets/png_size_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <utility>

#include "app/widgets/app_title.h"
#include "app/widgets/controls.h"

namespace tomvela::app {
namespace {

// Wide enough for every size the picture may have in either unit.
constexpr double kMaxSide = kMaxRasterSide;
constexpr int kInchDecimals = 2;

QDoubleSpinBox* SideEdit(QWidget* parent, const char* name) {
  auto* edit = Named(new QDoubleSpinBox(parent), name);
  edit->setRange(0.01, kMaxSide);
  return edit;
}

// A caption in the interface's language.
QString PngSizeTr(const char* text) { return QCoreApplication::translate("PngSizeDialog", text); }

}  // namespace

PngSizeDialog::PngSizeDialog(const PngSize& start, QWidget* parent)
    : QDialog(parent),
      width_edit_(SideEdit(this, "png_width_edit")),
      height_edit_(SideEdit(this, "png_height_edit")),
      unit_box_(Named(new QComboBox(this), "png_unit_box")),
      dpi_edit_(Named(new QSpinBox(this), "png_dpi_edit")),
      pixels_label_(Named(new QLabel(this), "png_pixels_label")),
      buttons_(Named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this),
                     "png_buttons")) {
  setWindowTitle(ApplicationTitle());
  // The order of the items is fixed: ShowSize and ChangeUnit take index 0 for inches and 1 for
  // pixels.
  unit_box_->addItem(PngSizeTr(QT_TRANSLATE_NOOP("PngSizeDialog", "インチ")));
  unit_box_->addItem(PngSizeTr(QT_TRANSLATE_NOOP("PngSizeDialog", "ピクセル")));
  // This range also keeps the dpi above zero, which the division in PngSize::In relies on.
  dpi_edit_->setRange(static_cast<int>(kMinRasterDpi), static_cast<int>(kMaxRasterDpi));
  auto* form = new QFormLayout(this);
  form->addRow(PngSizeTr(QT_TRANSLATE_NOOP("PngSizeDialog", "幅")), width_edit_);
  form->addRow(PngSizeTr(QT_TRANSLATE_NOOP("PngSizeDialog", "高さ")), height_edit_);
  form->addRow(PngSizeTr(QT_TRANSLATE_NOOP("PngSizeDialog", "単位")), unit_box_);
  form->addRow(PngSizeTr(QT_TRANSLATE_NOOP("PngSizeDialog", "解像度 [dpi]")), dpi_edit_);
  form->addRow(pixels_label_);
  form->addRow(buttons_);
  ShowSize(start);
  connect(unit_box_, &QComboBox::currentIndexChanged, this, [this] { ChangeUnit(); });
  for (QDoubleSpinBox* edit : {width_edit_, height_edit_}) {
    connect(edit, &QDoubleSpinBox::valueChanged, this, [this] { Update(); });
  }
  connect(dpi_edit_, &QSpinBox::valueChanged, this, [this] { Update(); });
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // ShowSize blocks the fields' signals, so the label and the OK button get their first state
  // here.
  Update();
}

void PngSizeDialog::ShowSize(const PngSize& size) {
  // Blocked signals keep ChangeUnit and Update from running on half-set fields; the caller runs
  // Update afterwards.
  const QSignalBlocker block_unit(unit_box_);
  // The unit of the numbers in the fields, kept apart from the box, which already holds the new
  // unit when ChangeUnit starts.
  shown_unit_ = size.unit;
  unit_box_->setCurrentIndex(size.unit == PngSize::Unit::kInches ? 0 : 1);
  const int decimals = size.unit == PngSize::Unit::kInches ? kInchDecimals : 0;
  for (auto [edit, value] :
       {std::pair{width_edit_, size.width}, std::pair{height_edit_, size.height}}) {
    const QSignalBlocker block(edit);
    // Decimals go first because setValue rounds to those in force: 750 pixels at 300 dpi is 2.5
    // inches, which a field still at 0 decimals would round to a whole number.
    edit->setDecimals(decimals);
    edit->setValue(value);
  }
  const QSignalBlocker block_dpi(dpi_edit_);
  dpi_edit_->setValue(size.dpi);
}

PngSize PngSizeDialog::Size() const {
  return {shown_unit_, width_edit_->value(), height_edit_->value(), dpi_edit_->value()};
}

// The limits apply to the resulting pixels, not to the numbers typed: 0.05 inches at 300 dpi is 15
// pixels, under the minimum of 16.
bool PngSizeDialog::Acceptable() const { return RasterSizeProblem(Size().Raster()).empty(); }

void PngSizeDialog::ChangeUnit() {
  const auto unit =
      unit_box_->currentIndex() == 0 ? PngSize::Unit::kInches : PngSize::Unit::kPixels;
  // Size() still reads the fields in the old unit, since shown_unit_ changes only inside ShowSize.
  // The fields round and clamp what they are given: 1000 pixels at 300 dpi shows as 3.33 inches,
  // which is 999 pixels when switched back.
  ShowSize(Size().In(unit));
  Update();
}

void PngSizeDialog::Update() {
  const RasterSize raster = Size().Raster();
  // The dpi field cannot leave its range, so the refusal text speaks of the sides alone.
  pixels_label_->setText(
      Acceptable()
          ? PngSizeTr(QT_TRANSLATE_NOOP("PngSizeDialog", "%1 x %2 ピクセル"))
                .arg(raster.width)
                .arg(raster.height)
          : PngSizeTr(QT_TRANSLATE_NOOP("PngSizeDialog", "各辺 %1～%2 ピクセルにしてください"))
                .arg(kMinRasterSide)
                .arg(kMaxRasterSide));
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(Acceptable());
}

bool RunPngSizeDialog(PngSize& state) {
  PngSizeDialog dialog(state);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The unit is stored with the numbers, so a later question started from state opens in the unit
  // chosen here.
  state = dialog.Size();
  return true;
}

}  // namespace tomvela::app
