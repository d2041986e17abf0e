// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysis/curve_choice_controls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <string_view>

#include "app/widgets/controls.h"
#include "app/analysis/shown_number.h"
#include "core/language/language.h"
#include "core/report/report.h"
#include "core/workspace/workspace.h"

namespace tomvela::app {
namespace {

// Builds the form rows for a curve's choices and carries values both ways between the widgets and
// the curve. User edits leave as a CurveChange through the one handler given to the constructor,
// and a curve's values come in through Show. List rows keep the order of the core's choices, so a
// row's index is the choice number in both directions. For the two text fields, Show remembers the
// text it wrote, and an edit is sent only when the field differs from it. The connections have the
// owner as their context, and Disconnect cuts them by that same owner.
QString ChoicesTr(const char* text) { return QCoreApplication::translate("AnalysisWindow", text); }
QString CoreText(std::string_view text) {
  const std::string_view translated = Translate(text);
  // The length is passed along because a string_view need not end in a null character.
  return QString::fromUtf8(translated.data(), static_cast<qsizetype>(translated.size()));
}

// Rows are added in the order of choices. The handlers send the row index as the choice, and Show
// selects a row by the choice's number, so sorting or filtering the rows here would break both.
template <typename Choices>
QComboBox* ChoiceList(const char* name, const Choices& choices) {
  auto* list = Named(new QComboBox, name);
  for (const auto& choice : choices) list->addItem(CoreText(choice.text));
  return list;
}

}  // namespace

CurveChoiceControls::CurveChoiceControls(QWidget& owner, QFormLayout& form,
                                         ChangeHandler change, NumberFormat format)
    : format_(format),
      bias_(ChoiceList("bias_choice", analysis::BiasChoices())),
      doping_type_(ChoiceList("doping_type_choice", analysis::DopingChoices())),
      profile_window_(Named(new QLineEdit, "profile_window_edit")),
      bias_used_(Named(new QLabel, "bias_used_label")),
      model_(ChoiceList("capacitance_model_choice", analysis::ModelChoices())),
      series_resistance_(Named(new QLineEdit, "series_resistance_edit")),
      model_used_(Named(new QLabel, "capacitance_model_used_label")) {
  profile_window_->setMaximumWidth(120);
  series_resistance_->setMaximumWidth(120);
  for (QLabel* used : {bias_used_, model_used_}) {
    used->setTextInteractionFlags(Qt::TextSelectableByMouse);
    used->setWordWrap(true);
  }
  form.addRow(CoreText(analysis::texts::kBiasLabel), bias_);
  // QT_TRANSLATE_NOOP only marks the text for extraction; ChoicesTr does the lookup. Both must
  // name the same context, "AnalysisWindow", or the translation is not found.
  form.addRow(ChoicesTr(QT_TRANSLATE_NOOP("AnalysisWindow", "ドーピングの型")), doping_type_);
  form.addRow(ChoicesTr(QT_TRANSLATE_NOOP("AnalysisWindow", "N(W) の点数")), profile_window_);
  form.addRow(ChoicesTr(QT_TRANSLATE_NOOP("AnalysisWindow", "使ったバイアスの向き")), bias_used_);
  form.addRow(ChoicesTr(QT_TRANSLATE_NOOP("AnalysisWindow", "容量のモデル")), model_);
  form.addRow(ChoicesTr(QT_TRANSLATE_NOOP("AnalysisWindow", "直列抵抗 Rs [Ω]")), series_resistance_);
  form.addRow(ChoicesTr(QT_TRANSLATE_NOOP("AnalysisWindow", "使った容量")), model_used_);
  // activated: the user's choice only, not the list set to show a curve.
  // activated: the user's choice only, not the list set to show a curve.
  const auto choose = [change](analysis::CurveField field) {
    // The handler is captured by copy, since the constructor's parameter is gone by the time the
    // user chooses something.
    return [change, field](int index) {
      change({.field = field, .text = {}, .to_text = {}, .choice = static_cast<std::size_t>(index)});
    };
  };
  QObject::connect(bias_, &QComboBox::activated, &owner, choose(analysis::CurveField::kBias));
  QObject::connect(doping_type_, &QComboBox::activated, &owner,
                   choose(analysis::CurveField::kDopingType));
  QObject::connect(model_, &QComboBox::activated, &owner, choose(analysis::CurveField::kModel));
  QObject::connect(profile_window_, &QLineEdit::editingFinished, &owner, [this, change] {
    // editingFinished also comes when the field merely loses focus. With "5" shown, tabbing
    // through sends nothing, while typing "7" sends the text "7".
    if (profile_window_->text() != shown_window_) {
      change({.field = analysis::CurveField::kProfileWindow,
              .text = profile_window_->text().toStdString(),
              .to_text = {},
              .choice = 0});
    }
  });
  QObject::connect(series_resistance_, &QLineEdit::editingFinished, &owner, [this, change] {
    // The shown text may be the word for an automatic resistance. Leaving it untouched sends
    // nothing, so passing through the field does not turn automatic into a typed value.
    if (series_resistance_->text() != shown_resistance_) {
      change({.field = analysis::CurveField::kSeriesResistance,
              .text = series_resistance_->text().toStdString(),
              .to_text = {},
              .choice = 0});
    }
  });
}

void CurveChoiceControls::Show(const analysis::SessionCurve* curve) {
  for (QWidget* control : {static_cast<QWidget*>(bias_), static_cast<QWidget*>(doping_type_),
                           static_cast<QWidget*>(profile_window_), static_cast<QWidget*>(model_),
                           static_cast<QWidget*>(series_resistance_)}) {
    control->setEnabled(curve != nullptr);
  }
  // Keeps the index changes below from being signalled as the lists are set. The line edits need
  // no blocker, because setText does not emit editingFinished.
  const QSignalBlocker bias_blocker(bias_), type_blocker(doping_type_), model_blocker(model_);
  // Emptied first, so that with no curve the fields and labels end up blank, and with a curve not
  // yet analysed the two "used" labels do.
  shown_window_.clear();
  shown_resistance_.clear();
  bias_used_->clear();
  model_used_->clear();
  if (curve) {
    bias_->setCurrentIndex(static_cast<int>(analysis::BiasChoiceOf(curve->inputs.bias)));
    doping_type_->setCurrentIndex(
        static_cast<int>(analysis::DopingChoiceOf(curve->inputs.doping_type)));
    shown_window_ = QString::number(static_cast<qulonglong>(curve->inputs.profile_window));
    model_->setCurrentIndex(
        static_cast<int>(analysis::ModelChoiceOf(curve->inputs.impedance.model)));
    shown_resistance_ =
        curve->inputs.impedance.rs_automatic
            ? QString::fromUtf8(analysis::kAutomaticSeriesResistance.data(),
                                static_cast<qsizetype>(analysis::kAutomaticSeriesResistance.size()))
            : QString::fromStdString(FieldText(curve->inputs.impedance.rs_ohm, format_));
    if (curve->analysis) {
      bias_used_->setText(QString::fromStdString(analysis::BiasUsedText(curve->analysis->fit)));
      model_used_->setText(
          QString::fromStdString(analysis::CapacitanceModelText(*curve->analysis)));
    }
  }
  // The fields get the very strings they are later compared with, so straight after Show neither
  // counts as edited.
  profile_window_->setText(shown_window_);
  series_resistance_->setText(shown_resistance_);
}

void CurveChoiceControls::Disconnect(QWidget& owner) {
  // The field handlers read members of this object, so the senders listed here must include all
  // five controls connected in the constructor.
  for (QObject* sender : {static_cast<QObject*>(bias_), static_cast<QObject*>(doping_type_),
                          static_cast<QObject*>(profile_window_), static_cast<QObject*>(model_),
                          static_cast<QObject*>(series_resistance_)}) {
    sender->disconnect(&owner);
  }
}

}  // namespace tomvela::app
