// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/calculator/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <functional>

#include "app/calculator/calculator_commands.h"
#include "app/widgets/controls.h"
#include "app/widgets/wheel_after_click.h"
#include "app/widgets/window_font.h"
#include "app/widgets/window_place.h"
#include "chart/characteristic/characteristic_chart.h"

namespace tomvela::app {
namespace {

// Builds the calculator's main window and carries values between its widgets and the program
// behind it. The constructor runs in stages that depend on each other: controls first, then menus,
// tab order and button connections, because the later stages use the member pointers or look
// widgets up by object name. User actions leave through app_, while texts, ticks and charts are
// reached through the accessors. The measured-curve methods forward to the charts, and
// save_offered_ and running_ together decide whether the overwrite save is enabled.
constexpr QRect kMainWindowFrame{279, 186, 530, 402};

// The captions are marked for lupdate where they are written and translated
// here, when the control is made.
QString MainTr(const char* text) { return QCoreApplication::translate("MainWindow", text); }

// Hands back the pointer with its own type, so creating, placing and naming a widget fit in one
// nested expression. The rectangle is relative to the widget's parent.
template <typename Widget>
Widget* Place(Widget* widget, QRect rect) {
  widget->setGeometry(rect);
  return widget;
}

// Where the run of spaces before the closing "]" of label's caption begins.
// The superscripts sit there: at the designed x with the designed face, and
// wherever the face in use puts the gap otherwise.
int GapX(const QLabel* label) {
  const QString caption = label->text();
  // With no "]" in a translated caption this is -1: the loop below does not run, left(-1) gives
  // the whole caption, and the superscript lands after its end.
  const qsizetype bracket = caption.lastIndexOf(u']');
  qsizetype gap = bracket;
  while (gap > 0 && caption[gap - 1] == u' ') --gap;
  // For "電極面積:Ｓ[mm  ]" the bracket is at index 11 and the gap walks back to 9, so the width
  // measured is that of "電極面積:Ｓ[mm". The result is in the parent's coordinates, so the superscript
  // must have the same parent as the label.
  return label->x() + label->fontMetrics().horizontalAdvance(caption.left(gap));
}

// The fields share one column; only y differs. The callers step y by 24, which leaves 4 pixels
// between fields 20 high.
QLineEdit* MakeEdit(QWidget* parent, const char* name, int y) {
  return Named(Place(new QLineEdit(parent), {152, y, 121, 20}), name);
}

// caption is the untranslated source text, already marked by the caller. name is more than a
// label: SetTabOrder, ConnectButtons and SetRunning find the button by it, so a renamed button
// must be renamed there too.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, QRect rect) {
  auto* button = Named(Place(new QPushButton(MainTr(caption), parent), rect), name);
  button->setAutoDefault(false);  // Enter in a field presses nothing
  return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* caption, QRect rect) {
  auto* box = Named(Place(new QCheckBox(MainTr(caption), parent), rect), name);
  // Both boxes start ticked, so Ticked() reports both characteristics until the user changes one.
  box->setChecked(true);
  return box;
}

CharacteristicChart* MakeChart(QWidget* parent, const char* name, const ChartSettings& settings,
                               int x) {
  auto* chart = Named(new CharacteristicChart(settings, parent), name);
  // Top edge 104 clears the lowest field, which ends at 72 + 20 = 92. Both charts share this top
  // and size and differ only in x, which is why they can overlap.
  chart->setGeometry(x, 104, kChartWidth, kChartHeight);
  // The charts are looked at, not typed into: Tab passes them by.
  chart->setFocusPolicy(Qt::NoFocus);
  return chart;
}

}  // namespace

MainWindow::MainWindow(CalculatorCommands& app) : app_(app) {
  setWindowTitle(MainTr(QT_TRANSLATE_NOOP("MainWindow", "Tomvela Version1.00　beta1")));
  // Set before the controls are made, so that labels inheriting this font already have it when
  // GapX measures their captions.
  setFont(WindowFont());
  PlaceWindow(this, kMainWindowFrame);
  CreateControls();
  TakeWheelOnlyWhenFocused(this);
  CreateMenus();
  SetTabOrder();
  ConnectButtons();
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateControls() {
  // All control positions are relative to this central widget, not to the window, so the layout
  // moves down as a whole when CreateMenus adds the menu bar. The window owns it, and it owns the
  // controls.
  auto* client = new QWidget(this);
  setCentralWidget(client);

  // Created in this order so that a later control lies above an earlier one
  // where they overlap: the C-V chart over the 1/C²-V chart, the superscripts
  // over their labels.
  inv_chart_ = MakeChart(client, "inv_chart", kInverseSquareChartSettings, 224);
  donor_density_edit_ = MakeEdit(client, "donor_density_edit", 0);
  permittivity_edit_ = MakeEdit(client, "permittivity_edit", 24);
  diffusion_potential_edit_ = MakeEdit(client, "diffusion_potential_edit", 48);
  MakeButton(client, "start_button", QT_TRANSLATE_NOOP("MainWindow", "Start"), {376, 8, 75, 25});
  // Kept for GapX below. The three spaces in the caption leave room for the superscript "-3", as
  // the two in the area's caption do for "2"; a translation needs a similar gap before its "]".
  QLabel* donor_density_label =
      AddLabel(client, "donor_density_label",
               MainTr(QT_TRANSLATE_NOOP("MainWindow", "ドナー密度:Nd[cm   ]")), {8, 8});
  AddLabel(client, "permittivity_label",
           MainTr(QT_TRANSLATE_NOOP("MainWindow", "半導体の比誘電率:εs")), {8, 32});
  AddLabel(client, "diffusion_potential_label",
           MainTr(QT_TRANSLATE_NOOP("MainWindow", "拡散電位:Vd[V]")), {8, 56});
  // The C-V chart starts 40 pixels left of the window, so that its left axis
  // strip, which the axis does not use (it stands near the middle), is cut off.
  cv_chart_ = MakeChart(client, "cv_chart", kCvChartSettings, -40);
  cv_check_box_ = MakeCheckBox(client, "cv_check_box", QT_TRANSLATE_NOOP("MainWindow", "C-V特性"),
                               {280, 8, 65, 17});
  inv_check_box_ = MakeCheckBox(client, "inv_check_box",
                                QT_TRANSLATE_NOOP("MainWindow", "1/C^2-V特性"), {280, 32, 89, 17});
  MakeButton(client, "sample_button", QT_TRANSLATE_NOOP("MainWindow", "check"), {456, 8, 49, 57});
  electrode_area_edit_ = MakeEdit(client, "electrode_area_edit", 72);
  QLabel* electrode_area_label =
      AddLabel(client, "electrode_area_label",
               MainTr(QT_TRANSLATE_NOOP("MainWindow", "電極面積:Ｓ[mm  ]")), {8, 80});
  MakeButton(client, "clear_button", QT_TRANSLATE_NOOP("MainWindow", "Clear"), {376, 40, 75, 25});
  AddLabel(client, "per_cubic_cm_exponent_label", QStringLiteral("-3"),
           {GapX(donor_density_label), 8}, kSuperscriptFontPixels);
  AddLabel(client, "square_mm_exponent_label", QStringLiteral("2"),
           {GapX(electrode_area_label), 80}, kSuperscriptFontPixels);
}

void MainWindow::CreateMenus() {
  using Commands = CalculatorCommands;
  // The menu bar in order, each row once: a row without a command is a menu
  // (in the menu bar when it names no parent), one with a command an item.
  struct MenuRow {
    // The parent's row must come before this one, since the menu is looked up while the table is
    // being walked.
    const char* parent;  // the object name of the menu it goes in
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    // A plain function pointer: the lambdas in the table capture nothing and get the command
    // object when they are called. Null is what marks the row as a menu.
    void (*command)(Commands&);
  };
  const MenuRow rows[] = {
      {nullptr, "file_menu", QT_TRANSLATE_NOOP("MainWindow", "ファイル"), {}, nullptr},
      {"file_menu", "open_action", QT_TRANSLATE_NOOP("MainWindow", "開く"), {},
       [](Commands& c) { c.OpenDataFile(); }},
      {"file_menu", "overwrite_save_action", QT_TRANSLATE_NOOP("MainWindow", "上書き保存"),
       QKeySequence(Qt::CTRL | Qt::Key_S), [](Commands& c) { c.OverwriteSave(); }},
      {"file_menu", "save_logs_menu", QT_TRANSLATE_NOOP("MainWindow", "名前を付けて保存"), {},
       nullptr},
      {"save_logs_menu", "save_cv_log_action", QT_TRANSLATE_NOOP("MainWindow", "C-V特性の保存"),
       {}, [](Commands& c) { c.SaveLogAs(Characteristic::Cv); }},
      {"save_logs_menu", "save_inv_log_action",
       QT_TRANSLATE_NOOP("MainWindow", "1/C2-V特性の保存"), {},
       [](Commands& c) { c.SaveLogAs(Characteristic::InvCapSquared); }},
      {"save_logs_menu", "save_both_logs_action",
       QT_TRANSLATE_NOOP("MainWindow", "C-V,1/C2-V特性の保存"), {},
       [](Commands& c) { c.SaveBothLogsAs(); }},
      {"file_menu", "save_pictures_menu", QT_TRANSLATE_NOOP("MainWindow", "名前を付けて画像を保存"),
       {}, nullptr},
      {"save_pictures_menu", "save_cv_picture_action",
       QT_TRANSLATE_NOOP("MainWindow", "C-V特性の保存"), {},
       [](Commands& c) { c.SavePictureAs(Characteristic::Cv); }},
      {"save_pictures_menu", "save_inv_picture_action",
       QT_TRANSLATE_NOOP("MainWindow", "1/C2-V特性の保存"), {},
       [](Commands& c) { c.SavePictureAs(Characteristic::InvCapSquared); }},
      {"save_pictures_menu", "save_both_pictures_action",
       QT_TRANSLATE_NOOP("MainWindow", "C-V,1/C2-V特性の保存"), {},
       [](Commands& c) { c.SaveBothPicturesAs(); }},
      {"file_menu", "exit_action", QT_TRANSLATE_NOOP("MainWindow", "終了"), {},
       [](Commands& c) { c.Quit(); }},
      {nullptr, "settings_menu", QT_TRANSLATE_NOOP("MainWindow", "設定"), {}, nullptr},
      {"settings_menu", "sweep_settings_action", QT_TRANSLATE_NOOP("MainWindow", "変化電圧"), {},
       [](Commands& c) { c.ShowSweepSettings(); }},
      {nullptr, "run_menu", QT_TRANSLATE_NOOP("MainWindow", "実行"), {}, nullptr},
      {"run_menu", "run_action", QT_TRANSLATE_NOOP("MainWindow", "実行"),
       QKeySequence(Qt::Key_F5), [](Commands& c) { c.Start(); }},
      {"run_menu", "end_program_action", QT_TRANSLATE_NOOP("MainWindow", "プログラムの終了"), {},
       [](Commands& c) { c.Quit(); }},
      {nullptr, "analysis_menu", QT_TRANSLATE_NOOP("MainWindow", "解析"), {}, nullptr},
      {"analysis_menu", "open_measured_action",
       QT_TRANSLATE_NOOP("MainWindow", "測定データを開く…"), QKeySequence(Qt::CTRL | Qt::Key_M),
       [](Commands& c) { c.OpenMeasured(); }},
      {"analysis_menu", "show_analysis_action", QT_TRANSLATE_NOOP("MainWindow", "解析ウィンドウ"),
       {}, [](Commands& c) { c.ShowAnalysis(); }},
      {nullptr, "help_menu", QT_TRANSLATE_NOOP("MainWindow", "ヘルプ"), {}, nullptr},
      {"help_menu", "help_action", QT_TRANSLATE_NOOP("MainWindow", "ヘルプ"), {},
       [](Commands& c) { c.ShowHelp(); }},
      {"help_menu", "about_action", QT_TRANSLATE_NOOP("MainWindow", "バージョン情報"), {},
       [](Commands& c) { c.ShowAbout(); }},
  };
  for (const MenuRow& row : rows) {
    // The search goes through all descendants of the window, so a nested menu is found as well:
    // the row "save_cv_log_action" finds "save_logs_menu", which the row before it has just put
    // inside "file_menu".
    QMenu* parent = row.parent ? findChild<QMenu*>(row.parent) : nullptr;
    if (!row.command) {
      QMenu* m = Named(parent ? parent->addMenu(MainTr(row.caption))
                              : menuBar()->addMenu(MainTr(row.caption)),
                       row.name);
      m->setFont(WindowFont());  // menus are windows: no font of their parent
      continue;
    }
    // An item row must therefore name a parent; only a menu row may leave it null.
    QAction* action = Named(parent->addAction(MainTr(row.caption)), row.name);
    if (!row.shortcut.isEmpty()) action->setShortcut(row.shortcut);
    // Capturing this reference binds the object behind app_, not the local name, so the connection
    // stays valid after the loop. The command pointer is copied because the table is gone once
    // this method returns.
    Commands& app = app_;
    connect(action, &QAction::triggered, this, [&app, command = row.command] { command(app); });
  }
  overwrite_save_action_ = findChild<QAction*>("overwrite_save_action");
  overwrite_save_action_->setEnabled(false);  // until a log is saved as, or a file opened
}

void MainWindow::SetTabOrder() {
  // The electrode area comes after the check button, not after the potential.
  QWidget* const order[] = {donor_density_edit_,
                            permittivity_edit_,
                            diffusion_potential_edit_,
                            findChild<QPushButton*>("start_button"),
                            cv_check_box_,
                            inv_check_box_,
                            findChild<QPushButton*>("sample_button"),
                            electrode_area_edit_,
                            findChild<QPushButton*>("clear_button")};
  // Each call links one neighbouring pair, so nine widgets take eight calls. They must run from
  // front to back, because each pair continues from the widget the previous one placed.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void MainWindow::ConnectButtons() {
  CalculatorCommands& app = app_;
  // The Start button and the menu's run_action both end in app.Start(), but they are separate
  // widgets, so SetRunning has to switch each of them.
  const std::pair<const char*, std::function<void()>> buttons[] = {
      {"start_button", [&app] { app.Start(); }},
      {"sample_button", [&app] { app.RunSample(); }},
      {"clear_button", [&app] { app.Clear(); }},
  };
  for (const auto& [name, command] : buttons) {
    // connect keeps its own copy of the command, so the local array may go away. Passing this as
    // context ends the connection with the window.
    connect(findChild<QPushButton*>(name), &QPushButton::clicked, this, command);
  }
}

// The values are positional and must follow the member order of JunctionTexts. They are the raw
// field contents as UTF-8; an empty field gives an empty string, and nothing is parsed here.
JunctionTexts MainWindow::FieldTexts() const {
  return {donor_density_edit_->text().toStdString(), permittivity_edit_->text().toStdString(),
          diffusion_potential_edit_->text().toStdString(),
          electrode_area_edit_->text().toStdString()};
}

void MainWindow::SetFieldTexts(const JunctionTexts& texts) {
  donor_density_edit_->setText(QString::fromStdString(texts.donor_density));
  permittivity_edit_->setText(QString::fromStdString(texts.permittivity));
  diffusion_potential_edit_->setText(QString::fromStdString(texts.diffusion_potential));
  electrode_area_edit_->setText(QString::fromStdString(texts.electrode_area));
}

// Positional as well: the C-V box first, then the 1/C²-V box.
Selection MainWindow::Ticked() const {
  return {cv_check_box_->isChecked(), inv_check_box_->isChecked()};
}

// Any value other than Cv selects the 1/C²-V chart, so a further characteristic would need its own
// case here. The method is const, yet the chart it returns can be changed.
CharacteristicChart& MainWindow::Chart(Characteristic c) const {
  return c == Characteristic::Cv ? *cv_chart_ : *inv_chart_;
}

// Both lists must hold the same curves in the same order, because ColourMeasured and
// ShowMeasuredFit use one index for both charts.
void MainWindow::ShowMeasured(std::vector<OverlayPoints> cv, std::vector<OverlayPoints> inv) {
  cv_chart_->SetOverlays(std::move(cv));
  inv_chart_->SetOverlays(std::move(inv));
}

void MainWindow::AddMeasured(std::vector<OverlayPoints> cv, std::vector<OverlayPoints> inv) {
  cv_chart_->AddOverlays(std::move(cv));
  inv_chart_->AddOverlays(std::move(inv));
}

// The same list goes to both charts, so a curve has one colour on both.
void MainWindow::ColourMeasured(const std::vector<QColor>& colours) {
  cv_chart_->SetOverlayColours(colours);
  inv_chart_->SetOverlayColours(colours);
}

// curve counts from 0 across shown and added curves: after ShowMeasured with two curves and
// AddMeasured with one, the added curve is 2.
void MainWindow::ShowMeasuredFit(std::size_t curve, OverlayFit cv, OverlayFit inv) {
  cv_chart_->SetOverlayFit(curve, std::move(cv));
  inv_chart_->SetOverlayFit(curve, std::move(inv));
}

void MainWindow::ShowFitSpan(double from_v, double to_v, const QColor& colour) {
  inv_chart_->ShowFitSpan(from_v, to_v, colour);
}

void MainWindow::HideFitSpan() { inv_chart_->HideFitSpan(); }

// The chart gets the handler itself; a finished drag does not pass through this window again.
void MainWindow::SetRangeDragHandler(std::function<void(double from, double to)> handler) {
  inv_chart_->SetSpanHandler(std::move(handler));
}

void MainWindow::SetSaveEnabled(bool enabled) {
  // The request is remembered even when it can't take effect yet. With true during a run, the
  // action stays off (true && !true), and SetRunning(false) later turns it on without another
  // call.
  save_offered_ = enabled;
  overwrite_save_action_->setEnabled(save_offered_ && !running_);
}

void MainWindow::SetRunning(bool running) {
  // Must be stored before the SetSaveEnabled call at the end, which reads it.
  running_ = running;
  for (const char* name : {"start_button", "sample_button", "clear_button"}) {
    findChild<QPushButton*>(name)->setEnabled(!running);
  }
  // Disabling run_action also silences its F5 shortcut. The two menu items that call Quit are in
  // none of these lists, so the program can be ended during a run.
  for (const char* name : {"open_action", "run_action"}) {
    findChild<QAction*>(name)->setEnabled(!running);
  }
  // A submenu is disabled through the action that stands for it in its parent menu, which closes
  // off all its items at once.
  for (const char* name : {"save_logs_menu", "save_pictures_menu"}) {
    findChild<QMenu*>(name)->menuAction()->setEnabled(!running);
  }
  // Passes the remembered value back in, so that only the running part of the condition changes.
  SetSaveEnabled(save_offered_);
}

// SetRunning leaves this action alone, so its state depends on this call only.
void MainWindow::SetMeasuredOpenEnabled(bool enabled) {
  findChild<QAction*>("open_measured_action")->setEnabled(enabled);
}

void MainWindow::RefreshCharts() {
  cv_chart_->Refresh();
  inv_chart_->Refresh();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // The same command as the menu's exit items, so every way out of this window ends the program
  // through one path.
  app_.Quit();
}

}  // namespace tomvela::app
