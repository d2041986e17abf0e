/*
 * Lays out a fixed-position form with three sweep fields, a button and a hidden field, and serves
 * as the view that the settings command works through. A click on Button1 runs
 * tomvela::SetSweepSettings with this window and the number format kept from construction. The
 * accessors below read the edits afresh on each call and pass their texts on unparsed. Nothing is
 * cached, so the widgets are the only store of the settings, the flag included.
 */
#include "app/Unit3.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/dialogs.h"
#include "app/window_font.h"
#include "app/window_place.h"
#include "core/settings_commands.h"

TForm3* Form3 = nullptr;

namespace {

constexpr QRect kDesignedFrame{514, 578, 291, 106};

// Labels size themselves to their caption, as the designed sizes were made
// for the designed face.
QLabel* MakeLabel(QWidget* parent, const char16_t* caption, QPoint at) {
  // The parent's font must be set before this runs: the label inherits it, and adjustSize measures
  // the caption in that font.
  auto* label = new QLabel(QString::fromUtf16(caption), parent);
  label->move(at);
  label->adjustSize();
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* text, QRect rect) {
  auto* edit = new QLineEdit(QString::fromUtf8(text), parent);
  edit->setGeometry(rect);
  return edit;
}

}  // namespace

TForm3::TForm3(tomvela::NumberFormat number_format) : number_format_(number_format) {
  setWindowTitle(QStringLiteral(u"変化電圧"));
  setFont(tomvela::app::WindowFont());
  tomvela::app::PlaceWindow(this, kDesignedFrame);

  Label1 = MakeLabel(this, u"測定開始電圧:[V]", {8, 16});
  Label2 = MakeLabel(this, u"測定終了電圧:[V]", {8, 40});
  Label3 = MakeLabel(this, u"増分値[V]", {8, 64});
  Edit1 = MakeEdit(this, "-10", {104, 8, 121, 20});
  Edit2 = MakeEdit(this, "0.59", {104, 32, 121, 20});
  Edit3 = MakeEdit(this, "0.1", {104, 56, 121, 20});
  Button1 = new QPushButton(QStringLiteral("Set"), this);
  Button1->setGeometry(232, 16, 49, 41);
  Button1->setAutoDefault(false);  // Enter in a field does not press it
  // Hidden but still a live child, so FlagText and SetFlagText can use its text as storage; it
  // starts empty.
  Edit4 = MakeEdit(this, "", {232, 56, 17, 20});
  Edit4->hide();

  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, Edit3);
  setTabOrder(Edit3, Button1);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm3::Button1Click() {
  // The guard covers the whole command, so an exception does not reach Qt's signal dispatch.
  tomvela::app::RunGuarded([this] { tomvela::SetSweepSettings(*this, number_format_); });
}

std::string TForm3::StartText() const { return Edit1->text().toStdString(); }
std::string TForm3::EndText() const { return Edit2->text().toStdString(); }
std::string TForm3::StepText() const { return Edit3->text().toStdString(); }
std::string TForm3::FlagText() const { return Edit4->text().toStdString(); }
void TForm3::SetFlagText(const std::string& text) { Edit4->setText(QString::fromStdString(text)); }
void TForm3::SetVisible(bool visible) { setVisible(visible); }

void TForm3::ShowMessage(const std::string& text) {
  tomvela::app::ShowMessage(QString::fromStdString(text));
}
