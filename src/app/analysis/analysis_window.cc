// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysis/analysis_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QSettings>
#include <QShowEvent>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>

#include "app/analysis/analysis_charts.h"
#include "app/analysis/analysis_commands.h"
#include "app/analysis/analysis_project_menu.h"
#include "app/analysis/curve_choice_controls.h"
#include "app/analysis/recent_files.h"
#include "app/widgets/controls.h"
#include "app/widgets/wheel_after_click.h"
#include "app/analysis/shown_number.h"
#include "app/widgets/window_font.h"
#include "app/widgets/window_place.h"
#include "chart/overlays/measured_overlay.h"
#include "core/errors/errors.h"
#include "core/language/language.h"
#include "core/report/report.h"

namespace tomvela::app {
namespace {

// Where the window stands until its first showing places it beside the main
// window wherever that is then (window_place.h, ArrangeBeside).
constexpr QRect kAnalysisWindowFrame{819, 186, 900, 640};
// A load that ends sooner than this shows no progress bar at all: SetLoading(false) stops the
// timer before it fires.
constexpr int kBusyDelayMilliseconds = 500;
constexpr int kTableRowsShown = 6;
// The narrowest a list of the form is drawn, in characters: longer choices
// show in full when the list opens.
constexpr int kListCharacters = 14;
// %1 is the splitter's object name, as in "splitters/table_form_splitter". StoreSplitters and
// RestoreSplitters both build the key from it, so a splitter given another name no longer finds
// its kept sizes.
const QString kSplitterKey = QStringLiteral("splitters/%1");

// The context here must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing
// and Qt gives back the source text untranslated.
QString AnalysisTr(const char* text) { return QCoreApplication::translate("AnalysisWindow", text); }
QString Q(const std::string& text) { return QString::fromStdString(text); }
QString Q(std::string_view text) {
  // A string_view need not end in a null character, so its length goes along with the pointer.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

using analysis::SummaryColumn;

QString SourceName(analysis::ValueSource source) {
  switch (source) {
    case analysis::ValueSource::kNone:
      return AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "なし"));
    case analysis::ValueSource::kOption:
      return AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "コマンドライン"));
    case analysis::ValueSource::kFile:
      return AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "ファイル"));
    case analysis::ValueSource::kMainWindow:
      return AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "メインウィンドウ"));
    case analysis::ValueSource::kTyped:
      return AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "入力"));
  }
  // The switch has no default case, so a compiler can point out a source added without a name;
  // only a value outside the enum gets here.
  return {};
}

// Where es, S and T came from: "εs: ファイル, S: 入力, T: なし".
QString SourcesText(const analysis::CurveSources& s) {
  return QStringLiteral("εs: %1, S: %2, T: %3")
      .arg(SourceName(s.permittivity), SourceName(s.area), SourceName(s.temperature));
}

// The voltages of the fitted range's ends: [first, last) of the prepared curve.
std::pair<double, double> RangeVoltages(const analysis::CurveAnalysis& a) {
  // For a range of first 3 and last 8 these are the voltages of points 3 and 7. at() throws for an
  // index outside the curve rather than reading past its end.
  const auto& v = a.curve.voltage;
  return {v.at(a.range.first), v.at(a.range.last - 1)};
}

QString RangeText(const analysis::CurveAnalysis& a, NumberFormat format) {
  const auto [from, to] = RangeVoltages(a);
  QString text = Q(FieldText(from, format)) + QStringLiteral(" – ") + Q(FieldText(to, format));
  if (a.range.automatic) text += AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", " (自動)"));
  return text;
}

// What the curve still needs for N, or empty: "N には εs が必要です".
QString MissingText(const analysis::SessionCurve& curve) {
  // Two entries are taken to be εs and S together, so only a single entry has to be looked at to
  // see which one it is. A third kind of missing input would need its own text here.
  const std::vector<analysis::MissingInput> missing = analysis::MissingInputs(curve);
  if (missing.size() == 2) {
    return AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "N には εs と S が必要です"));
  }
  if (missing.empty()) return {};
  return missing[0] == analysis::MissingInput::kPermittivity
             ? AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "N には εs が必要です"))
             : AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "N には S が必要です"));
}

// The values the curve took from the main window's fields, not from its
// file or the user: "メインウィンドウの値: εs, S"; empty when none.
QString MainWindowValuesText(const analysis::CurveSources& s) {
  QStringList names;
  if (s.permittivity == analysis::ValueSource::kMainWindow) names.append(QStringLiteral("εs"));
  if (s.area == analysis::ValueSource::kMainWindow) names.append(QStringLiteral("S"));
  if (names.isEmpty()) return {};
  return AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "メインウィンドウの値: %1"))
      .arg(names.join(QStringLiteral(", ")));
}

// The note on values from the main window comes first, whether or not the fit worked. A curve
// without an analysis then gets one text: what it still lacks for N, or its error when nothing is
// lacking. An analysed curve gets its analysis's warnings, translated. Warnings that depend on the
// other curves are not made here; ShowRows and ShowCurrent append them.
QStringList WarningTexts(const analysis::SessionCurve& curve) {
  QStringList texts;
  if (const QString from_main = MainWindowValuesText(curve.sources); !from_main.isEmpty()) {
    texts.append(from_main);
  }
  if (!curve.analysis) {
    const QString missing = MissingText(curve);
    texts.append(missing.isEmpty() ? Q(curve.error) : missing);
    return texts;
  }
  for (const auto& warning : curve.analysis->warnings) texts.append(Q(Translate(warning.text)));
  return texts;
}

// A value the curve may lack (T, f, the area's σ) is an empty cell.
QString Optional(std::optional<double> value, int digits, NumberFormat f) {
  // Digits of 0 or less mean that the value is not rounded here but written as the form's fields
  // write it.
  if (!value) return {};
  return Q(digits > 0 ? Rounded(*value, digits, f) : FieldText(*value, f));
}

// A cell of a curve's row; a result column's cell is empty while the curve
// has no analysis.
using CellText = QString (*)(const analysis::SessionCurve& curve, NumberFormat f);

// The cell of a summary quantity as the window shows it, rounded.
template <SummaryColumn column>
QString ShownCell(const analysis::SessionCurve& curve, NumberFormat f) {
  if (!curve.analysis) return {};
  const analysis::SummaryCurve summary = analysis::SummaryCurveOf(curve);
  return Optional(SummaryValue(column, summary), analysis::ShownDigits(column), f);
}

// A value with its σ: "0.5183 ± 0.0050".
template <SummaryColumn column, SummaryColumn sigma>
QString SigmaCell(const analysis::SessionCurve& curve, NumberFormat f) {
  // Both values are read without a test for absence, so this template suits only quantities that
  // each analysed curve has. One that may be lacking belongs in ShownCell, which then leaves its
  // cell empty.
  if (!curve.analysis) return {};
  const analysis::SummaryCurve summary = analysis::SummaryCurveOf(curve);
  return Q(WithSigma(*SummaryValue(column, summary), *SummaryValue(sigma, summary), f));
}

// The table's columns, once: the summary's quantities (core/report), under
// the window's own name or, when it has none, the quantity's label
// ("Nd [cm⁻³]"), each with the text of its cell. The row of a curve and the
// current curve's results are both made from here.
struct TableColumn {
  // An empty name gives an empty header, and a null name takes the quantity's label, so a column
  // with a null name must have a quantity.
  const char* name;
  // CellOf finds a column by this; the colour and warning columns have none and are never found
  // that way.
  std::optional<SummaryColumn> quantity;
  CellText cell;
};
// The order matters to ShowRows, which knows three columns by their place: 0 takes the curve's
// colour, 1 has the full path as its tooltip, and the last one holds the warnings. A new column
// goes between these.
constexpr TableColumn kColumns[] = {
    {"", std::nullopt, [](const analysis::SessionCurve&, NumberFormat) { return QString(); }},
    {QT_TRANSLATE_NOOP("AnalysisWindow", "ファイル"), SummaryColumn::kFile,
     [](const analysis::SessionCurve& curve, NumberFormat) {
       // Only the name without its folders; ShowRows puts the whole path in the tooltip, which
       // tells files of the same name apart.
       return QFileInfo(Q(curve.file)).fileName();
     }},
    {QT_TRANSLATE_NOOP("AnalysisWindow", "掃引"), SummaryColumn::kSweep,
     [](const analysis::SessionCurve& curve, NumberFormat) {
       return QString::number(curve.sweep);
     }},
    {nullptr, SummaryColumn::kTemperature,
     [](const analysis::SessionCurve& curve, NumberFormat f) {
       // Read from the inputs rather than the analysis, so the temperature shows even while the
       // curve cannot be fitted.
       return Q(FieldText(curve.inputs.temperature_k, f));
     }},
    {QT_TRANSLATE_NOOP("AnalysisWindow", "範囲 [V]"), SummaryColumn::kFrom,
     [](const analysis::SessionCurve& curve, NumberFormat f) {
       // The column is filed under the range's start, but its cell holds both ends.
       return curve.analysis ? RangeText(*curve.analysis, f) : QString();
     }},
    {QT_TRANSLATE_NOOP("AnalysisWindow", "点数"), SummaryColumn::kPoints,
     [](const analysis::SessionCurve& curve, NumberFormat) {
       if (!curve.analysis) return QString();
       const auto& range = curve.analysis->range;
       // last is one past the final point, so the difference is the count: 3 to 8 is five points,
       // 3 through 7.
       return QString::number(static_cast<qlonglong>(range.last - range.first));
     }},
    {nullptr, SummaryColumn::kDensity, ShownCell<SummaryColumn::kDensity>},
    {nullptr, SummaryColumn::kDensitySigma, ShownCell<SummaryColumn::kDensitySigma>},
    {nullptr, SummaryColumn::kDensitySigmaArea, ShownCell<SummaryColumn::kDensitySigmaArea>},
    {nullptr, SummaryColumn::kDensitySigmaEps, ShownCell<SummaryColumn::kDensitySigmaEps>},
    {nullptr, SummaryColumn::kIntercept,
     SigmaCell<SummaryColumn::kIntercept, SummaryColumn::kInterceptSigma>},
    {nullptr, SummaryColumn::kVbi, SigmaCell<SummaryColumn::kVbi, SummaryColumn::kVbiSigma>},
    {nullptr, SummaryColumn::kR2, ShownCell<SummaryColumn::kR2>},
    {nullptr, SummaryColumn::kFrequency, ShownCell<SummaryColumn::kFrequency>},
    {nullptr, SummaryColumn::kBiasConvention,
     [](const analysis::SessionCurve& curve, NumberFormat) {
       if (!curve.analysis) return QString();
       return Q(SummaryText(SummaryColumn::kBiasConvention, analysis::SummaryCurveOf(curve)));
     }},
    {QT_TRANSLATE_NOOP("AnalysisWindow", "警告・エラー"), std::nullopt,
     [](const analysis::SessionCurve& curve, NumberFormat) {
       // Holds the curve's own warnings only, since a cell function sees one curve; ShowRows
       // replaces this text with one that includes the cross warnings.
       return WarningTexts(curve).join(QStringLiteral("; "));
     }},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

// The cell of the column of quantity.
QString CellOf(SummaryColumn quantity, const analysis::SessionCurve& curve, NumberFormat f) {
  // A column without a quantity never equals the one asked for. A quantity that has no column,
  // such as kDepthFrom, gives an empty text, which is why ShowCurrent makes the depth and N(W)
  // spans by itself.
  for (const TableColumn& column : kColumns) {
    if (column.quantity == quantity) return column.cell(curve, f);
  }
  return {};
}

QLineEdit* MakeEdit(const char* name) {
  auto* edit = Named(new QLineEdit, name);
  edit->setMaximumWidth(120);
  return edit;
}

QLabel* MakeResult(const char* name) {
  auto* label = Named(new QLabel, name);
  // Without this flag a label's text cannot be marked with the mouse and copied.
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// What each figure of N's budget is, on its label and its row's name.
void ExplainResult(QFormLayout& form, QLabel* result, const char* explanation) {
  // To be called after the result's row was added: labelForField finds the name only through the
  // row, and gives null for a field that has none.
  const QString text = AnalysisTr(explanation);
  result->setToolTip(text);
  if (QWidget* name = form.labelForField(result)) name->setToolTip(text);
}

// "low – high" rounded, or なし when the curve lacks them.
QString SpanText(std::optional<double> low, std::optional<double> high, int digits, NumberFormat f,
                 const QString& none) {
  // One end alone is no span: if either is lacking, the text for none is shown.
  if (!low || !high) return none;
  return Q(Rounded(*low, digits, f)) + QStringLiteral(" – ") + Q(Rounded(*high, digits, f));
}

// The form as narrow as its fields allow: labels wrap, lists draw their
// start, rows too long for the pane put the field under its name; the pane
// is never narrower than that, so that nothing needs scrolling sideways.
void FitFormPane(QScrollArea& pane) {
  // The pane must already hold its form with every row in it, since the settings below reach only
  // the labels and lists that exist now.
  QWidget* form = pane.widget();
  for (QLabel* label : form->findChildren<QLabel*>()) label->setWordWrap(true);
  for (QComboBox* list : form->findChildren<QComboBox*>()) {
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(kListCharacters);
  }
  if (auto* layout = qobject_cast<QFormLayout*>(form->layout())) {
    // Only a form layout has a wrap policy; with another layout the cast gives null and the step
    // is skipped.
    layout->setRowWrapPolicy(QFormLayout::WrapLongRows);
  }
  // Measured last, after the wrapping and the shorter lists have made the form's minimum smaller.
  // The scroll bar's width is added because the bar, once shown, takes its room from the form.
  pane.setMinimumWidth(form->minimumSizeHint().width() +
                       pane.verticalScrollBar()->sizeHint().width());
}

}  // namespace

// The window shows the session and sends what the user does to the controller. It keeps no curve
// itself: after a change, Refresh writes the table and the form anew from the session. The
// constructor already reads the controller's undo stack, current curve and colours, so these must
// exist before the window is made, and the controller and session must outlive it.
AnalysisWindow::AnalysisWindow(AnalysisCommands& controller,
                               const analysis::AnalysisSession& session, NumberFormat field_format)
    : controller_(controller), session_(session), field_format_(field_format) {
  setObjectName(QStringLiteral("analysis_window"));
  setWindowTitle(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "測定データの解析")));
  setFont(WindowFont());
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen there is nothing to fit the frame to, and it is used as it stands.
  PlaceWindow(this, screen ? WithinScreen(kAnalysisWindowFrame, screen->availableGeometry())
                           : kAnalysisWindowFrame);
  // The controls come first, because ConnectControls and Refresh use their pointers without a
  // test; Refresh comes last and fills them from the session.
  CreateControls();
  TakeWheelOnlyWhenFocused(this);
  ConnectControls();
  Refresh();
}

AnalysisWindow::~AnalysisWindow() {
  // QWidget's destructor hides the window, which takes the focus from a
  // field: its editingFinished must not reach a window already half gone.
  table_->disconnect(this);
  // Done here while the members still exist: OnEdited and OnRangeEdited read shown_, which is gone
  // by the time QWidget's destructor runs.
  for (const auto& [edit, shown] : Edits()) edit->disconnect(this);
  choices_->Disconnect(*this);
}

void AnalysisWindow::CreateControls() {
  table_ = Named(new QTableWidget(0, kColumnCount), "summary_table");
  QStringList headers;
  for (const TableColumn& column : kColumns) {
    // Three cases: a null name takes the quantity's label, a name with text is translated, and an
    // empty one leaves the header blank, as over the colour column.
    headers.append(!column.name   ? Q(analysis::LabelHeader(*column.quantity))
                   : *column.name ? AnalysisTr(column.name)
                                  : QString());
  }
  table_->setHorizontalHeaderLabels(headers);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Shift- and Ctrl-click, Ctrl+A: the form's settings go to every row selected.
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setColumnWidth(0, 16);

  charts_ = new AnalysisCharts([this](SavableChart& chart) { controller_.SaveChart(chart); });

  // The form beside the table: it scrolls down, never sideways (its texts
  // wrap). The charts below both have the window's whole width.
  auto* panel = Named(new QScrollArea, "curve_form_pane");
  panel->setWidget(CreatePanel());
  // The form follows the pane's width, which is what lets its labels wrap; otherwise it would keep
  // a size of its own.
  panel->setWidgetResizable(true);
  panel->setFrameShape(QFrame::NoFrame);
  panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FitFormPane(*panel);
  // The table shows six rows at least between its header and the scroll
  // bar its many columns call for.
  const int row_height = table_->verticalHeader()->defaultSectionSize();
  // With a header of 25 pixels, rows of 30, a scroll bar of 15 and a frame of 1, this is 25 + 6 ×
  // 30 + 15 + 2 = 222 pixels.
  table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                           kTableRowsShown * row_height +
                           table_->horizontalScrollBar()->sizeHint().height() +
                           2 * table_->frameWidth());

  auto* upper = Named(new QSplitter(Qt::Horizontal), "table_form_splitter");
  upper->addWidget(table_);
  upper->addWidget(panel);
  // Width gained by the window goes to the table, while the form keeps its own.
  upper->setStretchFactor(0, 1);
  upper->setStretchFactor(1, 0);
  upper->setChildrenCollapsible(false);
  auto* splitter = Named(new QSplitter(Qt::Vertical), "workspace_splitter");
  splitter->addWidget(upper);
  splitter->addWidget(charts_);
  // The table and form share the height with the charts at 2 to 3: of 500 pixels, about 200 and
  // 300.
  splitter->setStretchFactor(0, 2);
  splitter->setStretchFactor(1, 3);
  // A pane can be dragged no smaller than its minimum, so neither the table nor the charts can
  // vanish from the window.
  splitter->setChildrenCollapsible(false);
  splitters_ = {splitter, upper};  // their sizes restored at the first showing
  for (QSplitter* each : splitters_) {
    // Moving either handle stores the sizes of both splitters.
    connect(each, &QSplitter::splitterMoved, this, [this] { StoreSplitters(); });
  }

  auto* layout = new QVBoxLayout(this);
  // The window is a plain QWidget, so its layout carries the menu bar. CreateMenu needs table_,
  // which Select All is connected to, and so comes after the table is made.
  layout->setMenuBar(CreateMenu());
  layout->addWidget(CreateButtons());
  pages_ = Named(new QTabWidget, "workspace_pages");
  // With the C-V page alone no tabs are drawn; they appear once AddPage brings a second page.
  pages_->setTabBarAutoHide(true);
  pages_->setDocumentMode(true);
  pages_->addTab(splitter, QStringLiteral("C-V"));
  layout->addWidget(pages_, 1);

  auto* copy = Named(new QAction(this), "copy_summary_action");
  copy->setShortcut(QKeySequence::Copy);
  // The shortcut works with the focus on the window or on one of its children. A line edit with
  // the focus takes Ctrl+C for its own text first.
  copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(copy);
  connect(copy, &QAction::triggered, this, [this] { controller_.CopySummary(); });
}

// Ctrl+O opens measured files while this window is active (the main
// window's File ▸ Open opens a data file of the calculator's).
QMenuBar* AnalysisWindow::CreateMenu() {
  auto* bar = new QMenuBar;
  QMenu* file =
      Named(bar->addMenu(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "ファイル(&F)"))),
            "analysis_file_menu");
  file->setFont(WindowFont());  // menus are windows: no font of their parent
  QAction* open =
      Named(file->addAction(
                AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "測定データを開く(&O)…"))),
            "analysis_open_action");
  open->setShortcut(QKeySequence::Open);
  connect(open, &QAction::triggered, this, [this] { controller_.OpenMeasured(); });
  recent_menu_ =
      Named(file->addMenu(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "最近使ったファイル(&R)"))),
            "recent_files_menu");
  recent_menu_->setFont(WindowFont());
  AddProjectActions(*file, controller_);
  bar->addMenu(CreateEditMenu());
  return bar;
}

// Undo and Redo over the controller's stack; Delete and Select All act on
// the table's rows (a field with the focus keeps its own Delete and Ctrl+Z).
QMenu* AnalysisWindow::CreateEditMenu() {
  auto* edit = Named(new QMenu(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "編集(&E)")), this),
                     "analysis_edit_menu");
  edit->setFont(WindowFont());
  QUndoStack& stack = controller_.undo_stack();
  QAction* undo = Named(
      edit->addAction(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "元に戻す(&U)"))),
      "analysis_undo_action");
  undo->setShortcut(QKeySequence::Undo);
  // The stack's signals tell only of changes, so the state at the start has to be read once; the
  // same holds for Redo below.
  undo->setEnabled(stack.canUndo());
  connect(undo, &QAction::triggered, &stack, &QUndoStack::undo);
  connect(&stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
  QAction* redo = Named(
      edit->addAction(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "やり直し(&R)"))),
      "analysis_redo_action");
  // The menu shows the first of these, Ctrl+Shift+Z; the platform's own Redo keys work as well.
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence::Redo});
  redo->setEnabled(stack.canRedo());
  connect(redo, &QAction::triggered, &stack, &QUndoStack::redo);
  connect(&stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
  edit->addSeparator();
  QAction* remove = Named(
      edit->addAction(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "選んだ曲線を削除(&D)"))),
      "remove_curves_action");
  remove->setShortcut(QKeySequence::Delete);
  // SelectedRows includes the current row, so Delete also works when no row is marked.
  connect(remove, &QAction::triggered, this,
          [this] { controller_.RemoveCurves(SelectedRows()); });
  QAction* all = Named(
      edit->addAction(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "すべての曲線を選択(&A)"))),
      "select_all_curves_action");
  all->setShortcut(QKeySequence::SelectAll);
  connect(all, &QAction::triggered, table_, &QTableWidget::selectAll);
  return edit;
}

QWidget* AnalysisWindow::CreateButtons() {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  // c refers to the controller and not to anything local, so the lambdas that capture it stay
  // valid after this function returns.
  AnalysisCommands& c = controller_;
  // Object name, caption and command of each button, in the order they stand. The captions are
  // only marked for translation here; the loop below translates them.
  const std::tuple<const char*, const char*, std::function<void()>> buttons[] = {
      {"open_measured_button", QT_TRANSLATE_NOOP("AnalysisWindow", "測定データを開く…"),
       [&c] { c.OpenMeasured(); }},
      {"remove_curve_button", QT_TRANSLATE_NOOP("AnalysisWindow", "削除"),
       [this] { controller_.RemoveCurves(SelectedRows()); }},
      {"auto_range_button", QT_TRANSLATE_NOOP("AnalysisWindow", "自動範囲"),
       [&c] { c.AutomaticRange(); }},
      {"apply_to_model_button", QT_TRANSLATE_NOOP("AnalysisWindow", "モデルに反映"),
       [&c] { c.ApplyToModel(); }},
      {"copy_summary_button", QT_TRANSLATE_NOOP("AnalysisWindow", "コピー"),
       [&c] { c.CopySummary(); }},
      {"save_summary_button", QT_TRANSLATE_NOOP("AnalysisWindow", "CSV で保存…"),
       [&c] { c.SaveSummaryCsv(); }},
  };
  for (const auto& [name, caption, command] : buttons) {
    auto* button = Named(new QPushButton(AnalysisTr(caption)), name);
    button->setAutoDefault(false);  // Enter in a field commits the field only
    connect(button, &QPushButton::clicked, this, command);
    layout->addWidget(button);
    // SetLoading needs this button again and it is found by its name, so a new name must be
    // changed here too. string_view compares the characters, where two plain pointers would
    // compare addresses.
    if (std::string_view(name) == "open_measured_button") open_button_ = button;
  }
  busy_bar_ = Named(new QProgressBar, "loading_progress_bar");
  busy_bar_->setRange(0, 0);  // indeterminate
  busy_bar_->setMaximumWidth(120);
  busy_label_ = Named(new QLabel(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "読み込み中…"))),
                      "loading_label");
  busy_bar_->hide();
  busy_label_->hide();
  layout->addStretch(1);
  layout->addWidget(busy_label_);
  layout->addWidget(busy_bar_);
  // SetLoading starts this timer instead of showing the bar at once; the bar and its label appear
  // only if the load is still on when it fires.
  busy_delay_ = new QTimer(this);
  busy_delay_->setSingleShot(true);
  busy_delay_->setInterval(kBusyDelayMilliseconds);
  connect(busy_delay_, &QTimer::timeout, this, [this] {
    busy_bar_->show();
    busy_label_->show();
  });
  return row;
}

QWidget* AnalysisWindow::CreatePanel() {
  auto* panel = Named(new QWidget, "curve_panel");
  auto* form = new QFormLayout(panel);
  permittivity_edit_ = MakeEdit("curve_permittivity_edit");
  area_edit_ = MakeEdit("curve_area_edit");
  area_sigma_edit_ = MakeEdit("curve_area_sigma_edit");
  permittivity_sigma_edit_ = MakeEdit("curve_permittivity_sigma_edit");
  temperature_edit_ = MakeEdit("curve_temperature_edit");
  from_edit_ = MakeEdit("range_from_edit");
  to_edit_ = MakeEdit("range_to_edit");
  missing_label_ = Named(new QLabel, "missing_inputs_label");
  missing_label_->setStyleSheet(QStringLiteral("color: #b00020; font-weight: bold"));
  // Hidden until ShowCurrent finds a curve that lacks εs or S.
  missing_label_->hide();
  form->addRow(missing_label_);
  form->addRow(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "比誘電率 εs")), permittivity_edit_);
  material_choice_ = Named(new QComboBox, "material_choice");
  // Place 0 is a prompt and not a material; the handler in ConnectControls ignores it, and
  // ShowCurrent goes back to it.
  material_choice_->addItem(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "材料から選ぶ…")));
  for (const analysis::Material& m : analysis::Materials()) {
    // The entry shows the name with its εs, so the bare name is kept as the item's data, which is
    // what the command is given.
    material_choice_->addItem(
        QStringLiteral("%1 (%2)").arg(Q(m.name), Q(FieldText(m.permittivity, field_format_))),
        Q(m.name));
  }
  material_choice_->setToolTip(AnalysisTr(
      QT_TRANSLATE_NOOP("AnalysisWindow", "選んだ材料の比誘電率を、選択したすべての曲線の εs にします")));
  form->addRow(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "材料")), material_choice_);
  form->addRow(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "電極面積 S [mm²]")), area_edit_);
  form->addRow(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "S の相対不確かさ")),
               area_sigma_edit_);
  form->addRow(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "εs の相対不確かさ")),
               permittivity_sigma_edit_);
  for (QLineEdit* sigma : {area_sigma_edit_, permittivity_sigma_edit_}) {
    sigma->setToolTip(AnalysisTr(
        QT_TRANSLATE_NOOP("AnalysisWindow", "0 以上 1 未満の相対値 (0.05 は 5 %)。空欄はなし")));
  }
  form->addRow(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "温度 T [K]")), temperature_edit_);
  form->addRow(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "範囲 from [V]")), from_edit_);
  form->addRow(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "範囲 to [V]")), to_edit_);
  density_label_ = MakeResult("density_result_label");
  intercept_label_ = MakeResult("intercept_result_label");
  vbi_label_ = MakeResult("vbi_result_label");
  r2_label_ = MakeResult("r2_result_label");
  points_label_ = MakeResult("points_result_label");
  sources_label_ = MakeResult("sources_label");
  // Handed the form before the result rows below are added. The rows a choice applies to are asked
  // for when it is made, not now.
  choices_ = std::make_unique<CurveChoiceControls>(
      *this, *form,
      [this](const analysis::CurveChange& change) {
        controller_.ChangeCurves(SelectedRows(), change);
      },
      field_format_);
  // A label of its own rather than a fixed row name, because ShowCurrent rewrites it for the
  // current curve's doping type.
  density_name_label_ = Named(new QLabel, "density_name_label");
  area_sigma_label_ = MakeResult("area_sigma_result_label");
  eps_sigma_label_ = MakeResult("eps_sigma_result_label");
  depth_label_ = MakeResult("depth_result_label");
  profile_spread_label_ = MakeResult("profile_spread_result_label");
  form->addRow(density_name_label_, density_label_);
  form->addRow(Q(analysis::LabelHeader(SummaryColumn::kDensitySigmaArea)), area_sigma_label_);
  form->addRow(Q(analysis::LabelHeader(SummaryColumn::kDensitySigmaEps)), eps_sigma_label_);
  form->addRow(QString::fromUtf8("W [µm]"), depth_label_);
  form->addRow(QString::fromUtf8("N(W) [cm⁻³]"), profile_spread_label_);
  // The explanations follow the rows they belong to, since ExplainResult looks up a row's name
  // through the form.
  ExplainResult(*form, density_label_,
                QT_TRANSLATE_NOOP("AnalysisWindow",
                                  "± は最小二乗の標準誤差 (統計的な σ) です。傾斜した接合や雑音の"
                                  "ない曲線では直線からのずれを表し、点数の平方根に反比例して小さく"
                                  "なるので、ドーピングの不確かさではありません"));
  // S enters N squared, hence the factor 2 that εs does not have: with N = 1e16 and f = 0.05 for
  // both, the area's part is 1e15 and that of εs 5e14.
  ExplainResult(*form, area_sigma_label_,
                QT_TRANSLATE_NOOP("AnalysisWindow",
                                  "電極面積の相対不確かさ f による N の誤差 2 f N "
                                  "(一次の近似、N ∝ 1/(εs S²)。tomvela --area-sigma)"));
  ExplainResult(*form, eps_sigma_label_,
                QT_TRANSLATE_NOOP("AnalysisWindow",
                                  "比誘電率の相対不確かさ f による N の誤差 f N "
                                  "(一次の近似、N ∝ 1/(εs S²)。tomvela --eps-sigma)"));
  ExplainResult(
      *form, depth_label_,
      QT_TRANSLATE_NOOP("AnalysisWindow", "当てはめ範囲の空乏層幅: N はこの深さにわたる平均です"));
  ExplainResult(*form, profile_spread_label_,
                QT_TRANSLATE_NOOP("AnalysisWindow",
                                  "当てはめ範囲の N(W) の最小と最大: 深さによる系統的な変化で、"
                                  "標準誤差ではありません。σ と二乗和しないで下さい"));
  form->addRow(QStringLiteral("V0 [V]"), intercept_label_);
  form->addRow(QStringLiteral("Vbi [V]"), vbi_label_);
  form->addRow(QStringLiteral("R²"), r2_label_);
  form->addRow(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "点数")), points_label_);
  form->addRow(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "値の出所")), sources_label_);
  warnings_ = Named(new QListWidget, "warnings_list");
  warnings_->setWordWrap(true);
  warnings_->setMaximumHeight(90);
  form->addRow(AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "警告")), warnings_);
  return panel;
}

void AnalysisWindow::ConnectControls() {
  // The row is -1 when the table has no current cell, for instance once it is emptied, and must
  // not become a huge index. ShowRows blocks the table's signals, so only a change made outside a
  // refill comes through here.
  connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (row >= 0) controller_.Select(static_cast<std::size_t>(row));
  });
  const std::pair<QLineEdit*, analysis::CurveField> fields[] = {
      {permittivity_edit_, analysis::CurveField::kPermittivity},
      {area_edit_, analysis::CurveField::kArea},
      {area_sigma_edit_, analysis::CurveField::kAreaSigma},
      {permittivity_sigma_edit_, analysis::CurveField::kPermittivitySigma},
      {temperature_edit_, analysis::CurveField::kTemperature},
  };
  for (const auto& [edit, field] : fields) {
    // The pointer and the field are copied into the lambda, because the loop's names are gone when
    // the signal comes. Enter sends the signal even if the text is unchanged; OnEdited sorts that
    // out.
    connect(edit, &QLineEdit::editingFinished, this,
            [this, edit = edit, field = field] { OnEdited(edit, field); });
  }
  // activated comes only from the user's choice, not from the code setting the index.
  connect(material_choice_, &QComboBox::activated, this, [this](int index) {
    if (index <= 0) return;
    const std::string name = material_choice_->itemData(index).toString().toStdString();
    controller_.ChangeCurves(SelectedRows(),
                             {.field = analysis::CurveField::kMaterial,
                              .text = name,
                              .to_text = {},
                              .choice = 0});
  });
  // Both ends lead to one handler, as a range is committed as a whole.
  for (QLineEdit* edit : {from_edit_, to_edit_}) {
    connect(edit, &QLineEdit::editingFinished, this, [this] { OnRangeEdited(); });
  }
}

// A text equal to the one last shown is no edit. Without this test, pressing Enter in an untouched
// field would write the current curve's value into every selected row. A changed text goes on as
// typed, unparsed, to all of SelectedRows.
void AnalysisWindow::OnEdited(QLineEdit* edit, analysis::CurveField field) {
  for (const auto& [each, shown] : Edits()) {
    if (each == edit && edit->text() == *shown) return;
  }
  controller_.ChangeCurves(
      SelectedRows(),
      {.field = field, .text = edit->text().toStdString(), .to_text = {}, .choice = 0});
}

// Gives row numbers in ascending order, whatever order they were clicked in. With nothing selected
// it is the current row alone, and it is empty only when there is no current curve either.
std::vector<std::size_t> AnalysisWindow::SelectedRows() const {
  std::vector<std::size_t> rows;
  for (const QModelIndex& row : table_->selectionModel()->selectedRows()) {
    rows.push_back(static_cast<std::size_t>(row.row()));
  }
  // Sorted before the search below, since lower_bound needs it.
  std::sort(rows.begin(), rows.end());
  // The current row is the one the form shows: it is always among them.
  if (const auto current = controller_.current();
      current && std::find(rows.begin(), rows.end(), *current) == rows.end()) {
    // Put in at its place, so the order holds: rows 1 and 4 with current row 2 give 1, 2, 4.
    rows.insert(std::lower_bound(rows.begin(), rows.end(), *current), *current);
  }
  return rows;
}

// Replaces the selection but leaves the current cell where it is, so the form goes on showing the
// same curve. The Rows flag widens the single index in column 0 to the whole row.
void AnalysisWindow::SelectRows(const std::vector<std::size_t>& rows) {
  table_->clearSelection();
  for (std::size_t row : rows) {
    table_->selectionModel()->select(
        table_->model()->index(static_cast<int>(row), 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
}

void AnalysisWindow::StoreSplitters() {
  const std::unique_ptr<QSettings> settings = StoredWindowSettings();
  // Without a settings store nothing is kept, and RestoreSplitters likewise leaves the panes as
  // the layout made them.
  if (!settings) return;
  for (QSplitter* splitter : splitters_) {
    QVariantList sizes;
    for (int size : splitter->sizes()) sizes.append(size);
    settings->setValue(kSplitterKey.arg(splitter->objectName()), sizes);
  }
}

// Only the first showing restores the kept sizes; when the window is hidden and shown again, the
// panes stay as the user last dragged them.
void AnalysisWindow::showEvent(QShowEvent* event) {
  // The sizes kept are the panes' at the window's size: the layout first
  // gives the splitters their room, then they divide it as they were.
  if (!splitters_restored_) {
    splitters_restored_ = true;
    layout()->activate();
    RestoreSplitters();
  }
  QWidget::showEvent(event);
}

void AnalysisWindow::RestoreSplitters() {
  const std::unique_ptr<QSettings> settings = StoredWindowSettings();
  if (!settings) return;
  // Kept as the panes' sizes; a window of another size divides its room in
  // the same proportions.
  for (QSplitter* splitter : splitters_) {
    const QVariantList kept = settings->value(kSplitterKey.arg(splitter->objectName())).toList();
    const QList<int> now = splitter->sizes();
    // Nothing kept yet gives an empty list, which also ends here, as does a list from a different
    // number of panes.
    if (kept.size() != now.size()) continue;
    double kept_total = 0;
    // A negative size counts as 0, here and in the scaling below, so that the shares add up to the
    // whole.
    for (const QVariant& size : kept) kept_total += std::max(0, size.toInt());
    const int room = std::accumulate(now.begin(), now.end(), 0);
    // Guards the division below, and leaves a splitter alone that has no room yet.
    if (!(kept_total > 0) || room <= 0) continue;
    QList<int> sizes;
    for (const QVariant& size : kept) {
      // Kept sizes of 600 and 300 in a room of 1200 become 600 × 1200 / 900 = 800 and 400.
      sizes.append(static_cast<int>(std::lround(std::max(0, size.toInt()) * room / kept_total)));
    }
    // Rounding can miss the room by a pixel, as when two equal panes in 101 become 51 each;
    // QSplitter evens that out and keeps its own size.
    splitter->setSizes(sizes);
  }
}

// Pairs each field with the text last written to it. The destructor, OnEdited and ShowCurrent all
// go through this list, so a new field must be added here to be filled, enabled and disconnected.
// The pointers lead into shown_ itself and stay good when it is assigned anew.
std::vector<std::pair<QLineEdit*, QString*>> AnalysisWindow::Edits() {
  return {{permittivity_edit_, &shown_.permittivity},
          {area_edit_, &shown_.area},
          {area_sigma_edit_, &shown_.area_sigma},
          {permittivity_sigma_edit_, &shown_.permittivity_sigma},
          {temperature_edit_, &shown_.temperature},
          {from_edit_, &shown_.from},
          {to_edit_, &shown_.to}};
}

void AnalysisWindow::OnRangeEdited() {
  if (from_edit_->text() == shown_.from && to_edit_->text() == shown_.to) return;
  controller_.CommitRange(from_edit_->text().toStdString(), to_edit_->text().toStdString());
}

void AnalysisWindow::Refresh() {
  ShowRows();
  ShowCurrent();
}

void AnalysisWindow::ShowRows() {
  // Filling the table and setting its current cell would otherwise reach the controller as a
  // Select by the user, in the middle of the refresh.
  const QSignalBlocker blocker(table_);
  const analysis::AnalysisSession& session = session_;
  // A shorter list drops the rows at the end; those that remain get new items in every column
  // below.
  table_->setRowCount(static_cast<int>(session.size()));
  const std::vector<QColor> colours = controller_.CurveColours();
  for (std::size_t i = 0; i < session.size(); ++i) {
    const analysis::SessionCurve& curve = session.curve(i);
    for (int column = 0; column < kColumnCount; ++column) {
      QString text = kColumns[column].cell(curve, field_format_);
      if (column == kColumnCount - 1) {
        // Made anew rather than taken from the cell function, to add the warnings that come from
        // comparing this curve with the others.
        QStringList all = WarningTexts(curve) + controller_.CrossWarnings(i);
        text = all.join(QStringLiteral("; "));
      }
      auto* item = new QTableWidgetItem(text);
      if (column == 1) item->setToolTip(Q(curve.file));
      if (column == kColumnCount - 1) item->setToolTip(text);
      if (column == 0) item->setBackground(colours[i]);
      // The table takes ownership of the item and deletes the one that was in the cell.
      table_->setItem(static_cast<int>(i), column, item);
    }
  }
  // The rows selected stay so while the list is the same, the current among them.
  const bool same_rows = selection_rows_ == session.size();
  // Stored only after the comparison above. Lists of equal length count as the same list; when the
  // length differs, the old selection is dropped and the current row alone is selected.
  selection_rows_ = session.size();
  if (const auto current = controller_.current()) {
    // Column 1 is the file name, as column 0 holds only the colour. Select adds the row to those
    // marked, where ClearAndSelect first lets go of the others.
    table_->setCurrentCell(static_cast<int>(*current), 1,
                           same_rows ? QItemSelectionModel::Select | QItemSelectionModel::Rows
                                     : QItemSelectionModel::ClearAndSelect |
                                           QItemSelectionModel::Rows);
  }
}

// Writes the form from the session: the fields, the choices, the results and the warnings of the
// current curve. Without a curve the same path empties everything and disables the fields. Each
// text written to a field is also kept in shown_, against which later edits are compared.
void AnalysisWindow::ShowCurrent() {
  const auto current = controller_.current();
  for (const auto& [edit, shown] : Edits()) edit->setEnabled(current.has_value());
  const NumberFormat f = field_format_;
  // Emptied first, so that without a current curve the loop at the end clears the fields.
  shown_ = {};
  warnings_->clear();
  const analysis::SessionCurve* shown_curve =
      current ? &session_.curve(*current) : nullptr;
  choices_->Show(shown_curve);
  const QString missing = shown_curve ? MissingText(*shown_curve) : QString();
  missing_label_->setText(missing);
  missing_label_->setVisible(!missing.isEmpty());
  {
    // The list returns to its prompt at each refresh: choosing a material changes εs once and is
    // not a state of the curve. The blocker keeps this reset from being announced as a change.
    const QSignalBlocker material_blocker(material_choice_);
    material_choice_->setCurrentIndex(0);
    material_choice_->setEnabled(current.has_value());
  }
  density_name_label_->setText(Q(Translate(analysis::DensityLabel(
                                   shown_curve ? shown_curve->inputs.doping_type : std::nullopt))) +
                               QStringLiteral(" [cm⁻³]"));
  if (current) {
    const analysis::SessionCurve& curve = *shown_curve;
    const analysis::CurveInputs& in = curve.inputs;
    // Filled by position, in the order that Fields() uses too: εs, S, T, from, to, then the σ of S
    // and of εs. This is not the order of Edits(), so a new member needs care in both places.
    shown_ = {Q(FieldText(in.permittivity, f)),  Q(FieldText(in.area_mm2, f)),
              Q(FieldText(in.temperature_k, f)), Q(FieldText(in.from_v, f)),
              Q(FieldText(in.to_v, f)),          Q(FieldText(in.area_sigma, f)),
              Q(FieldText(in.eps_sigma, f))};
    if (curve.analysis) {
      const analysis::CurveAnalysis& a = *curve.analysis;
      // The automatic range shows where it fell, so that the user edits from there.
      if (!in.from_v && !in.to_v) {
        // Only the shown texts get these voltages; the curve's inputs stay empty and its range
        // automatic. If just one end is open, its field stays blank.
        const auto [from, to] = RangeVoltages(a);
        shown_.from = Q(FieldText(from, f));
        shown_.to = Q(FieldText(to, f));
      }
    }
    warnings_->addItems(WarningTexts(curve) + controller_.CrossWarnings(*current));
  }
  // Each result label beside what it shows: the table's cell of its quantity
  // where the table has one ("なし" for a σ the curve lacks).
  const auto cell = [&](SummaryColumn quantity) {
    return shown_curve && shown_curve->analysis ? CellOf(quantity, *shown_curve, f) : QString();
  };
  // Tells two cases apart: a curve without an analysis gets an empty text, an analysed one without
  // this σ gets なし.
  const auto sigma_cell = [&](SummaryColumn quantity) {
    if (!shown_curve || !shown_curve->analysis) return QString();
    const QString text = cell(quantity);
    return text.isEmpty() ? AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "なし")) : text;
  };
  // The depth of the range and N(W)'s spread over it, "from – to".
  const auto depth_cell = [&](SummaryColumn from) {
    if (!shown_curve || !shown_curve->analysis) return QString();
    const analysis::DepthSpan& d = shown_curve->analysis->depth;
    const QString none = AnalysisTr(QT_TRANSLATE_NOOP("AnalysisWindow", "なし"));
    const int digits = analysis::ShownDigits(from);
    // kDepthFrom selects the depths in µm; any other quantity gets the smallest and largest N(W),
    // as the N(W) row does with kProfileMin.
    return from == SummaryColumn::kDepthFrom
               ? SpanText(d.from_um, d.to_um, digits, f, none)
               : SpanText(d.profile_min_cm3, d.profile_max_cm3, digits, f, none);
  };
  // N is put together from the fit itself, because the table has the density and its σ in separate
  // columns while the form shows them as one text. The sources need no analysis, so they also show
  // for a curve that could not be fitted.
  const std::pair<QLabel*, QString> results[] = {
      {density_label_, shown_curve && shown_curve->analysis
                           ? Q(WithSigma(shown_curve->analysis->fit.nd_cm3,
                                         shown_curve->analysis->fit.nd_sigma_cm3, f))
                           : QString()},
      {intercept_label_, cell(SummaryColumn::kIntercept)},
      {vbi_label_, cell(SummaryColumn::kVbi)},
      {r2_label_, cell(SummaryColumn::kR2)},
      {points_label_, cell(SummaryColumn::kPoints)},
      {sources_label_, shown_curve ? SourcesText(shown_curve->sources) : QString()},
      {area_sigma_label_, sigma_cell(SummaryColumn::kDensitySigmaArea)},
      {eps_sigma_label_, sigma_cell(SummaryColumn::kDensitySigmaEps)},
      {depth_label_, depth_cell(SummaryColumn::kDepthFrom)},
      {profile_spread_label_, depth_cell(SummaryColumn::kProfileMin)},
  };
  for (const auto& [label, text] : results) label->setText(text);
  // A text longer than its field shows its start (the sign and leading
  // digits), not the tail that setText leaves in view.
  for (const auto& [edit, shown] : Edits()) {
    edit->setText(*shown);
    // A field with the focus keeps its cursor where setText left it, so that it does not jump to
    // the front while the user is typing there.
    if (!edit->hasFocus()) edit->setCursorPosition(0);
  }
}

void AnalysisWindow::AddPage(QWidget* page, const QString& title) { pages_->addTab(page, title); }

// The page must have been added with AddPage before; the tab widget can only turn to a page it
// holds.
void AnalysisWindow::ShowPage(QWidget* page) { pages_->setCurrentWidget(page); }

// The open button follows the state at once, the progress bar only after the delay: a load of 200
// ms shows no bar, one of 800 ms shows it for the last 300.
void AnalysisWindow::SetLoading(bool loading) {
  open_button_->setEnabled(!loading);
  if (loading) {
    busy_delay_->start();
    return;
  }
  // Stopped before the hiding, since a timeout still to come would bring the bar back after the
  // load has ended.
  busy_delay_->stop();
  busy_bar_->hide();
  busy_label_->hide();
}

std::vector<QStringList> AnalysisWindow::Rows() const {
  std::vector<QStringList> rows;
  for (int r = 0; r < table_->rowCount(); ++r) {
    QStringList row;
    // Each cell has an item because ShowRows fills every column of every row; item() would give
    // null for a cell never filled.
    for (int c = 0; c < kColumnCount; ++c) row.append(table_->item(r, c)->text());
    rows.push_back(row);
  }
  return rows;
}

// The table's own current row, which is -1 when it has none.
std::optional<std::size_t> AnalysisWindow::CurrentRow() const {
  const int row = table_->currentRow();
  if (row < 0) return std::nullopt;
  return static_cast<std::size_t>(row);
}

// The texts as they stand in the fields, including one typed but not yet committed; shown_ holds
// those last written.
AnalysisWindow::CurveFields AnalysisWindow::Fields() const {
  return {permittivity_edit_->text(),
          area_edit_->text(),
          temperature_edit_->text(),
          from_edit_->text(),
          to_edit_->text(),
          area_sigma_edit_->text(),
          permittivity_sigma_edit_->text()};
}

// The order is fixed and differs from the form's: N, V0, Vbi, R², the points and the sources, then
// the two σ parts, the depth and the N(W) spread. Callers can tell the texts apart only by place.
QStringList AnalysisWindow::Results() const {
  return {density_label_->text(),    intercept_label_->text(),
          vbi_label_->text(),        r2_label_->text(),
          points_label_->text(),     sources_label_->text(),
          area_sigma_label_->text(), eps_sigma_label_->text(),
          depth_label_->text(),      profile_spread_label_->text()};
}

QStringList AnalysisWindow::Warnings() const {
  QStringList texts;
  for (int i = 0; i < warnings_->count(); ++i) texts.append(warnings_->item(i)->text());
  return texts;
}

// Asks whether the bar would show if the window did, so the answer holds for a hidden window too,
// where isVisible() would be false. It stays false while the delay of a load still runs.
bool AnalysisWindow::LoadingShown() const { return busy_bar_->isVisibleTo(this); }

}  // namespace tomvela::app
