/*
 * Builds the main window and joins it to the command logic. The constructor creates controls and
 * menus first, because the tab order and the signal connections need those objects to exist. A
 * click or menu choice reaches a handler, which in most cases passes it to commands_; commands_
 * holds the form as its view and gets at fields, check boxes, charts, logs and dialogs through the
 * MainView methods at the end. Those methods keep one pairing: Characteristic::Cv means Chart1,
 * CheckBox1 and Memo1, any other value Chart2, CheckBox2 and Memo2.
 */
#include "app/Unit1.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/Unit2.h"
#include "app/Unit3.h"
#include "app/file_filter.h"
#include "app/window_font.h"
#include "app/window_place.h"
#include "chart/characteristic_chart.h"
#include "chart/chart_picture.h"

// Null until a window is assigned to it; the constructor does not register the form here.
TForm1* Form1 = nullptr;

namespace {

using tomvela::Characteristic;
using tomvela::Field;
using tomvela::app::FileDialogState;

// Left, top, width, height: the last two numbers are a size, not the lower right corner.
constexpr QRect kDesignedFrame{279, 186, 530, 402};

// The dialogs' filters as the program declares them: caption|patterns|...
constexpr const char* kLogFilter =
    "ﾃｷｽﾄﾌｧｲﾙ(*.txt)|*.txt|ｿｰｽﾌｧｲﾙ(*.cpp,*.c,*.h)|*.cpp;*.c;*.h";
constexpr const char* kOpenFilter = "ﾃｷｽﾄ|*.txt";
// The literals join into one string, so each line but the last must end in "|", or two entries
// would run together.
constexpr const char* kPictureFilter =
    "ビットマップ (*.bmp)|*.bmp|"
    "JPEG イメージファイル (*.jpg)|*.jpg|"
    "JPEG イメージファイル (*.jpeg)|*.jpeg|"
    "アイコン (*.ico)|*.ico|"
    "エンハンス メタファイル (*.emf)|*.emf|"
    "メタファイル (*.wmf)|*.wmf|"
    "すべてのファイル (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf";

// Captions are narrow literals with Japanese text, so they are decoded explicitly as UTF-8,
// whatever the locale.
QString Utf8(const char* text) { return QString::fromUtf8(text); }

template <typename Widget>
Widget* Place(Widget* widget, int x, int y, int width, int height) {
  // Coordinates are relative to the widget's parent, here the client area below the menu bar.
  widget->setGeometry(x, y, width, height);
  // Handing back the same pointer with its own type lets creation and placing be one expression;
  // the Qt parent keeps ownership.
  return widget;
}

// Labels size themselves to their caption, as the designed sizes were made
// for the designed face.
QLabel* MakeLabel(QWidget* parent, const char* caption, QPoint at,
                  int pixels = tomvela::app::kWindowFontPixels) {
  auto* label = new QLabel(Utf8(caption), parent);
  // The font has to be set before adjustSize() below, which measures the caption with it. At the
  // default size the label simply inherits the window's font.
  if (pixels != tomvela::app::kWindowFontPixels) label->setFont(tomvela::app::WindowFont(pixels));
  label->move(at);
  label->adjustSize();
  return label;
}

// Where the run of spaces before the closing "]" of label's caption begins.
// The superscripts sit there: at the designed x with the designed face, and
// wherever the face in use puts the gap otherwise.
int GapX(const QLabel* label) {
  // For "ドナー密度:Nd[cm   ]" the bracket is at index 14 and the loop steps back over three spaces to
  // 11, so the width of the first 11 characters is measured. A caption without "]" gives -1, and
  // left(-1) is the whole caption, so the result is its right end.
  const QString caption = label->text();
  const qsizetype bracket = caption.lastIndexOf(u']');
  qsizetype gap = bracket;
  while (gap > 0 && caption[gap - 1] == u' ') --gap;
  // In the parent's coordinates, and measured with the label's own font: the label must already
  // have its final position and font.
  return label->x() + label->fontMetrics().horizontalAdvance(caption.left(gap));
}

QLineEdit* MakeEdit(QWidget* parent, int x, int y) {
  return Place(new QLineEdit(parent), x, y, 121, 20);
}

QPushButton* MakeButton(QWidget* parent, const char* caption, QRect rect) {
  auto* button = Place(new QPushButton(Utf8(caption), parent), rect.x(), rect.y(),
                       rect.width(), rect.height());
  button->setAutoDefault(false);  // Enter in a field presses nothing
  return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* caption, QRect rect) {
  auto* box = Place(new QCheckBox(Utf8(caption), parent), rect.x(), rect.y(),
                    rect.width(), rect.height());
  box->setChecked(true);
  return box;
}

}  // namespace

// commands_ receives the form before any control exists, so its constructor may keep the reference
// but must not call back through it.
TForm1::TForm1(tomvela::NumberFormat number_format) : commands_(*this, number_format) {
  setWindowTitle(QStringLiteral(u"Tomvela Version1.00\u3000beta1"));
  // Set before the controls are made: labels take their size, and the superscripts their place,
  // from the font in use.
  setFont(tomvela::app::WindowFont());
  // The program ends only by closing this window, Exit or End, and without
  // asking the other windows to close as Qt's quit would.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  tomvela::app::PlaceWindow(this, kDesignedFrame);
  CreateControls();
  CreateMenus();
  SetTabOrder();
  ConnectHandlers();
  SetUpDialogs();
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
  auto* client = new QWidget(this);
  setCentralWidget(client);

  // Created in the order of the design, so that a later control lies above
  // an earlier one where they overlap: Chart1 over Chart2, the superscripts
  // over their labels.
  Chart2 = Place(new tomvela::CharacteristicChart(tomvela::kInverseSquareChartSettings, client),
                 224, 104, tomvela::kChartWidth, tomvela::kChartHeight);
  Edit1 = MakeEdit(client, 152, 0);
  Edit2 = MakeEdit(client, 152, 24);
  Edit3 = MakeEdit(client, 152, 48);
  Button1 = MakeButton(client, "Start", {376, 8, 75, 25});
  Button2 = MakeButton(client, "Stop", {376, 72, 75, 25});
  Button2->hide();
  Label1 = MakeLabel(client, "ドナー密度:Nd[cm   ]", {8, 8});
  Label2 = MakeLabel(client, "半導体の比誘電率:εs", {8, 32});
  Label3 = MakeLabel(client, "拡散電位:Vd[V]", {8, 56});
  // The C-V chart starts 40 pixels left of the window, so that its left axis
  // strip, which the axis does not use (it stands near the middle), is cut off.
  Chart1 = Place(new tomvela::CharacteristicChart(tomvela::kCvChartSettings, client),
                 -40, 104, tomvela::kChartWidth, tomvela::kChartHeight);
  CheckBox1 = MakeCheckBox(client, "C-V特性", {280, 8, 65, 17});
  CheckBox2 = MakeCheckBox(client, "1/C^2-V特性", {280, 32, 89, 17});
  Button3 = MakeButton(client, "check", {456, 8, 49, 57});
  Edit4 = MakeEdit(client, 152, 72);
  Label4 = MakeLabel(client, "電極面積:Ｓ[mm  ]", {8, 80});
  Button4 = MakeButton(client, "Clear", {376, 40, 75, 25});
  // x is Label1's left edge, 8, plus the width of its caption up to the gap, so Label1 has to be
  // made first; likewise Label4 for Label6.
  Label5 = MakeLabel(client, "-3", {GapX(Label1), 8}, tomvela::app::kSuperscriptFontPixels);
  Label6 = MakeLabel(client, "2", {GapX(Label4), 80}, tomvela::app::kSuperscriptFontPixels);

  // The charts are looked at, not typed into: Tab passes them by.
  Chart1->setFocusPolicy(Qt::NoFocus);
  Chart2->setFocusPolicy(Qt::NoFocus);
}

void TForm1::CreateMenus() {
  QMenuBar* bar = menuBar();
  // The parent is generic because both a QMenuBar and a QMenu serve here: submenus are made the
  // same way as top menus.
  const auto menu = [](auto* parent, const char* caption) {
    QMenu* m = parent->addMenu(Utf8(caption));
    m->setFont(tomvela::app::WindowFont());  // menus are windows: no font of their parent
    return m;
  };
  const auto item = [](QMenu* parent, const char* caption) {
    return parent->addAction(Utf8(caption));
  };

  File1 = menu(bar, "ファイル");
  Open1 = item(File1, "開く");
  Save1 = item(File1, "上書き保存");
  // The shortcut belongs to the action, so Ctrl+S does nothing either while the item is disabled.
  Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  Save1->setEnabled(false);  // until a log has been saved under a name, or a file opened
  SaveAs1 = menu(File1, "名前を付けて保存");
  CV1 = item(SaveAs1, "C-V特性の保存");
  N1C2V1 = item(SaveAs1, "1/C2-V特性の保存");
  CV1C2V1 = item(SaveAs1, "C-V,1/C2-V特性の保存");
  N3 = menu(File1, "名前を付けて画像を保存");
  // These three have the same captions as the log entries above but lead to picture commands; only
  // the table in ConnectHandlers tells them apart.
  CV2 = item(N3, "C-V特性の保存");
  N1C2V2 = item(N3, "1/C2-V特性の保存");
  CV1C2V2 = item(N3, "C-V,1/C2-V特性の保存");
  Exit1 = item(File1, "終了");

  N5 = menu(bar, "設定");
  N6 = item(N5, "変化電圧");

  N1 = menu(bar, "実行");
  N4 = item(N1, "実行");
  N4->setShortcut(QKeySequence(Qt::Key_F5));
  N2 = item(N1, "プログラムの終了");

  Help1 = menu(bar, "ヘルプ");
  heru1 = item(Help1, "ヘルプ");
  About1 = item(Help1, "バージョン情報");
}

void TForm1::SetTabOrder() {
  // Edit4 comes after the check button, not after Edit3.
  QWidget* const order[] = {Edit1, Edit2,   Edit3, Button1, CheckBox1,
                            CheckBox2, Button3, Edit4, Button4};
  // Each call links one widget to the next, so the pairs must overlap and run from front to back:
  // nine widgets, eight calls.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TForm1::ConnectHandlers() {
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  const std::pair<QAction*, void (TForm1::*)()> actions[] = {
      {Open1, &TForm1::Open1Click},     {Save1, &TForm1::Save1Click},
      {CV1, &TForm1::CV1Click},         {N1C2V1, &TForm1::N1C2V1Click},
      {CV1C2V1, &TForm1::CV1C2V1Click}, {CV2, &TForm1::CV2Click},
      {N1C2V2, &TForm1::N1C2V2Click},   {CV1C2V2, &TForm1::CV1C2V2Click},
      {Exit1, &TForm1::Exit1Click},     {N6, &TForm1::N6Click},
      {N4, &TForm1::N4Click},           {N2, &TForm1::N2Click},
      {heru1, &TForm1::heru1Click},     {About1, &TForm1::About1Click},
  };
  for (const auto& [action, handler] : actions) {
    // The member pointer is copied into the lambda, as the table is gone when the action fires.
    // Passing this as context ends the connection with the form.
    connect(action, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
  }
}

void TForm1::SetUpDialogs() {
  // The filters and the mode are set once and stay in these states for every later use; the save
  // and picture dialogs only get a new file name each time.
  SaveDialog1.name_filters = tomvela::app::NameFilters(Utf8(kLogFilter));
  SavePictureDialog1.name_filters = tomvela::app::NameFilters(Utf8(kPictureFilter));
  OpenDialog1.mode = FileDialogState::Mode::kOpen;
  OpenDialog1.name_filters = tomvela::app::NameFilters(Utf8(kOpenFilter));
}

// Handlers.

template <typename Command>
void TForm1::RunAndRedraw(Command&& command) {
  // The charts are redrawn once, after the whole command, and both of them whichever was changed.
  // An exception that left RunGuarded would skip the redraw.
  tomvela::app::RunGuarded(std::forward<Command>(command));
  Chart1->Refresh();
  Chart2->Refresh();
}

void TForm1::Button1Click() {
  RunAndRedraw([this] { commands_.Button1Click(); });
}
// Goes through the button's handler, so the menu item, F5 and Start cannot drift apart.
void TForm1::N4Click() { Button1Click(); }
void TForm1::Button3Click() {
  RunAndRedraw([this] { commands_.Button3Click(); });
}
void TForm1::Button4Click() {
  RunAndRedraw([this] { commands_.Button4Click(); });
}
void TForm1::Open1Click() {
  RunAndRedraw([this] { commands_.Open1Click(); });
}

void TForm1::CV1Click() {
  // Guarded but without a redraw, as are the other handlers below that call commands_. A command
  // that changes chart points belongs in RunAndRedraw instead.
  tomvela::app::RunGuarded([this] { commands_.CV1Click(); });
}
void TForm1::N1C2V1Click() {
  tomvela::app::RunGuarded([this] { commands_.N1C2V1Click(); });
}
void TForm1::CV1C2V1Click() {
  tomvela::app::RunGuarded([this] { commands_.CV1C2V1Click(); });
}
void TForm1::Save1Click() {
  tomvela::app::RunGuarded([this] { commands_.Save1Click(); });
}
void TForm1::CV2Click() {
  tomvela::app::RunGuarded([this] { commands_.CV2Click(); });
}
void TForm1::N1C2V2Click() {
  tomvela::app::RunGuarded([this] { commands_.N1C2V2Click(); });
}
void TForm1::CV1C2V2Click() {
  tomvela::app::RunGuarded([this] { commands_.CV1C2V2Click(); });
}
void TForm1::N6Click() {
  tomvela::app::RunGuarded([this] { commands_.N6Click(); });
}
void TForm1::About1Click() {
  tomvela::app::RunGuarded([this] { commands_.About1Click(); });
}

// Returns at once, so the main window stays usable; Form2 must have been created by then.
void TForm1::heru1Click() { Form2->setVisible(true); }

// Ending the program asks no window anything: the event loop stops, main
// returns 0, and the windows go without a close event.
void TForm1::Exit1Click() { QCoreApplication::exit(0); }
void TForm1::N2Click() { QCoreApplication::exit(0); }

void TForm1::closeEvent(QCloseEvent* event) {
  event->accept();
  // Needed because quitting on the last closed window is turned off: accepting the event alone
  // would hide the window and leave the event loop running.
  QCoreApplication::exit(0);
}

// tomvela::MainView

QLineEdit* TForm1::FieldEdit(Field field) const {
  switch (field) {
    case Field::DonorDensity: return Edit1;
    case Field::Permittivity: return Edit2;
    case Field::DiffusionPotential: return Edit3;
    case Field::ElectrodeArea: return Edit4;
  }
  // Reached only by a value outside the enumeration. With no default case above, compilers can
  // warn when a new Field is not handled.
  return Edit1;
}

tomvela::CharacteristicChart& TForm1::ChartOf(Characteristic c) const {
  return c == Characteristic::Cv ? *Chart1 : *Chart2;
}

std::string TForm1::FieldText(Field field) const {
  // The text exactly as typed, in UTF-8, neither trimmed nor checked; making a number of it is
  // left to the caller.
  return FieldEdit(field)->text().toStdString();
}

void TForm1::SetFieldText(Field field, const std::string& text) {
  FieldEdit(field)->setText(QString::fromStdString(text));
}

bool TForm1::IsSelected(Characteristic c) const {
  return (c == Characteristic::Cv ? CheckBox1 : CheckBox2)->isChecked();
}

// The chart itself is the sink, so points go straight into it without a copy held by the form.
tomvela::SeriesSink& TForm1::Series(Characteristic c) { return ChartOf(c); }

tomvela::CharacteristicLog& TForm1::Log(Characteristic c) {
  return c == Characteristic::Cv ? Memo1 : Memo2;
}

void TForm1::SetSaveEnabled(bool enabled) { Save1->setEnabled(enabled); }

void TForm1::ShowMessage(const std::string& text) {
  // The qualified name is required: a bare ShowMessage would find this member and hide the free
  // function. SaveChartPicture below has the same need.
  tomvela::app::ShowMessage(QString::fromStdString(text));
}

namespace {

std::optional<std::string> RunFileDialog(FileDialogState& dialog) {
  // nullopt means the dialog was not confirmed, and the caller has no path to use. Otherwise the
  // path is read from the state, which the dialog updates by reference.
  if (!tomvela::app::CurrentDialogs().file(dialog)) return std::nullopt;
  return dialog.file_name.toStdString();
}

}  // namespace

std::optional<std::string> TForm1::RunSaveDialog(const std::string& file_name) {
  // Replaces whatever name the previous use left, so the dialog starts from the caller's proposal.
  SaveDialog1.file_name = QString::fromStdString(file_name);
  return RunFileDialog(SaveDialog1);
}

std::optional<std::string> TForm1::RunPictureDialog(const std::string& file_name) {
  SavePictureDialog1.file_name = QString::fromStdString(file_name);
  return RunFileDialog(SavePictureDialog1);
}

// Unlike the two above, nothing is preset: the state still holds the file name from its last use.
std::optional<std::string> TForm1::RunOpenDialog() { return RunFileDialog(OpenDialog1); }

void TForm1::SaveChartPicture(Characteristic c, const std::string& path) {
  tomvela::SaveChartPicture(ChartOf(c), path);
}

// Form3 must exist before a command asks for the settings, as the pointer is not checked.
tomvela::SettingsView& TForm1::Settings() { return *Form3; }
