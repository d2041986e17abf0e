// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysis/admittance_page.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/analysis/shown_number.h"
#include "app/widgets/controls.h"
#include "chart/pictures/workspace_picture.h"
#include "core/language/language.h"

namespace tomvela::app {
namespace {

// The context string must equal the one in the QT_TRANSLATE_NOOP marks below; with another context
// the lookup finds no translation and returns the source text.
QString PageTr(const char* text) { return QCoreApplication::translate("AdmittancePage", text); }
QString PageText(const std::string& text) { return QString::fromStdString(text); }
// A string_view need not end in a null character, so its length is passed along.
QString PageText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr int kPageColumns = 7;

struct PlotFrame {
  AdmittancePlot plot;
  const char* base;  // the chart's object name; its buttons' "save_<base>_button"
};
// Keep this in AdmittancePlot's order: CreateCharts fills charts_ from it, and Chart uses the enum
// value as the index.
constexpr PlotFrame kPlots[] = {
    {AdmittancePlot::kCapacitance, "cf_chart"},
    {AdmittancePlot::kSlope, "slope_chart"},
    {AdmittancePlot::kArrhenius, "arrhenius_chart"},
    {AdmittancePlot::kDefects, "defect_chart"},
};

QLabel* MakePageResult(const char* name) {
  auto* label = Named(new QLabel, name);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

// The session is held by reference and must outlive the page; the commands and the number format
// are the page's own copies.
AdmittancePage::AdmittancePage(const analysis::AdmittanceSession& session,
                               AdmittancePageCommands commands, NumberFormat field_format)
    : session_(session), commands_(std::move(commands)), field_format_(field_format) {
  setObjectName(QStringLiteral("admittance_page"));
  table_ = Named(new QTableWidget(0, kPageColumns), "admittance_table");
  // The headings' order is also that of the cells array in ShowRows; change both together with
  // kPageColumns.
  table_->setHorizontalHeaderLabels(
      {QString(), PageTr(QT_TRANSLATE_NOOP("AdmittancePage", "ファイル")), QStringLiteral("T [K]"),
       QStringLiteral("Rs [Ω]"), QStringLiteral("f0 [Hz]"),
       QStringLiteral("-dC/d ln f [nF]"),
       PageTr(QT_TRANSLATE_NOOP("AdmittancePage", "使用・理由"))});
  // This stops typing into cells only; the check boxes still work, through the item flags set in
  // ShowRows.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setToolTip(PageTr(QT_TRANSLATE_NOOP(
      "AdmittancePage", "チェックを外した温度は Arrhenius の直線から外します")));
  // itemChanged reports a change in any cell, but only column 0 carries a check box. The row
  // number goes out as the temperature's index, which holds because ShowRows fills the rows in the
  // order of the session's temperatures.
  connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (item->column() != 0) return;
    commands_.include(static_cast<std::size_t>(item->row()), item->checkState() == Qt::Checked);
  });

  auto* upper = new QSplitter(Qt::Horizontal);
  upper->addWidget(table_);
  upper->addWidget(CreatePanel());
  upper->setStretchFactor(0, 1);
  auto* splitter = Named(new QSplitter(Qt::Vertical), "admittance_splitter");
  splitter->addWidget(upper);
  splitter->addWidget(CreateCharts());
  // Spare height is shared one part to the table and panel, two parts to the charts.
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);
  // Must come last: Show writes to the table, the labels, the field and the charts, which all have
  // to exist by now.
  Show();
}

QWidget* AdmittancePage::CreatePanel() {
  auto* panel = Named(new QWidget, "admittance_panel");
  auto* form = new QFormLayout(panel);
  rs_edit_ = Named(new QLineEdit, "admittance_rs_edit");
  rs_edit_->setMaximumWidth(120);
  rs_edit_->setToolTip(PageTr(QT_TRANSLATE_NOOP(
      "AdmittancePage",
      "auto: 各掃引の Re Z の最小値 (Rs の上限)。空欄: 補正なし。数値: その Rs [Ω] を除きます")));
  // editingFinished also comes when the field merely loses focus. Comparing with the text last
  // shown keeps that from entering the value again: with "auto" shown, tabbing through calls
  // nothing, while typing 5 passes "5" on.
  connect(rs_edit_, &QLineEdit::editingFinished, this, [this] {
    if (rs_edit_->text() != rs_shown_) commands_.enter_series_resistance(rs_edit_->text().toStdString());
  });
  form->addRow(PageTr(QT_TRANSLATE_NOOP("AdmittancePage", "直列抵抗 Rs [Ω]")), rs_edit_);
  ea_label_ = MakePageResult("activation_energy_label");
  xi0_label_ = MakePageResult("prefactor_label");
  ln_xi0_sigma_label_ = MakePageResult("prefactor_sigma_label");
  r2_label_ = MakePageResult("arrhenius_r2_label");
  used_label_ = MakePageResult("arrhenius_temperatures_label");
  form->addRow(QStringLiteral("Ea [eV]"), ea_label_);
  form->addRow(QStringLiteral("ξ0 [1/(s K²)]"), xi0_label_);
  form->addRow(QStringLiteral("σ ln ξ0"), ln_xi0_sigma_label_);
  form->addRow(QStringLiteral("R²"), r2_label_);
  form->addRow(PageTr(QT_TRANSLATE_NOOP("AdmittancePage", "使った温度 [K]")), used_label_);
  warnings_ = Named(new QListWidget, "admittance_warnings_list");
  warnings_->setWordWrap(true);
  form->addRow(PageTr(QT_TRANSLATE_NOOP("AdmittancePage", "警告")), warnings_);
  return panel;
}

QWidget* AdmittancePage::CreateCharts() {
  auto* charts = Named(new QWidget, "admittance_charts");
  auto* grid = new QGridLayout(charts);
  grid->setContentsMargins(0, 0, 0, 0);
  int place = 0;
  for (const PlotFrame& p : kPlots) {
    auto* chart = Named(new AdmittanceChart(p.plot), p.base);
    // Kept for Chart and Show; the chart itself gets a Qt parent when it joins the layout below.
    charts_.push_back(chart);
    auto* frame = new QWidget;
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(chart->Title()), 1);
    const std::string base = p.base;
    // The object names are built from the base, so the first chart's buttons are
    // "save_cf_chart_button" and "copy_cf_chart_button".
    auto* save = Named(new QPushButton(PageTr(QT_TRANSLATE_NOOP("AdmittancePage", "保存…"))),
                       ("save_" + base + "_button").c_str());
    auto* copy = Named(new QPushButton(PageTr(QT_TRANSLATE_NOOP("AdmittancePage", "コピー"))),
                       ("copy_" + base + "_button").c_str());
    for (QPushButton* button : {save, copy}) {
      button->setAutoDefault(false);
      row->addWidget(button);
    }
    connect(save, &QPushButton::clicked, this, [this, chart] { commands_.save(*chart); });
    // The image is made at the click, so it shows the chart's current state. Copying needs no
    // command, unlike saving, which is left to the page's owner.
    connect(copy, &QPushButton::clicked, this,
            [chart] { QGuiApplication::clipboard()->setImage(WorkspaceChartImage(*chart)); });
    column->addLayout(row);
    column->addWidget(chart, 1);
    // Fills a grid of two columns row by row: place 2, the Arrhenius chart, gives row 1, column 0.
    grid->addWidget(frame, place / 2, place % 2);
    ++place;
  }
  for (int i = 0; i < 2; ++i) {
    grid->setRowStretch(i, 1);
    grid->setColumnStretch(i, 1);
  }
  return charts;
}

// The enum value is the position in charts_; at() throws for a value outside the list.
AdmittanceChart& AdmittancePage::Chart(AdmittancePlot plot) const {
  return *charts_.at(static_cast<std::size_t>(plot));
}

// Redraws everything from the session's current result. The page does not watch the session, so
// this has to be called after each change to it.
void AdmittancePage::Show() {
  ShowRows();
  ShowResults();
  for (AdmittanceChart* chart : charts_) chart->Show(session_.result());
}

void AdmittancePage::ShowRows() {
  // Filling the cells would otherwise emit itemChanged, and the handler would take each check
  // state set here for a user's tick and call the include command.
  const QSignalBlocker blocker(table_);
  const analysis::Admittance& a = session_.result();
  const NumberFormat f = field_format_;
  table_->setRowCount(static_cast<int>(a.temperatures.size()));
  for (std::size_t i = 0; i < a.temperatures.size(); ++i) {
    const analysis::TemperatureSpectrum& t = a.temperatures[i];
    QString f0, peak;
    // Without a step frequency the cell stays empty; with one but no sigma, the value stands
    // alone, rounded with 4 instead of paired with its error.
    if (t.step.f0_hz) {
      f0 = PageText(t.step.f0_sigma_hz ? WithSigma(*t.step.f0_hz, *t.step.f0_sigma_hz, f)
                                : Rounded(*t.step.f0_hz, 4, f));
    }
    // A peak that is not positive leaves the cell blank. The factor turns farads into the
    // heading's nF: 4.139e-9 becomes 4.139.
    if (t.step.peak_f > 0) peak = PageText(Rounded(t.step.peak_f * 1e9, 4, f));
    // The file cell shows the name without its directory and adds the sweep number only when it is
    // not 1, as in "a.txt (2)". The last cell holds the reason when the sweep is not usable.
    const QString cells[kPageColumns] = {
        QString(),
        QFileInfo(PageText(t.file)).fileName() +
            (t.sweep != 1 ? QStringLiteral(" (%1)").arg(t.sweep) : QString()),
        PageText(Rounded(t.temperature_k, 4, f)),
        PageText(Rounded(t.rs_ohm, 3, f)),
        f0,
        peak,
        t.usable ? PageTr(QT_TRANSLATE_NOOP("AdmittancePage", "使用")) : PageText(t.reason)};
    for (int column = 0; column < kPageColumns; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      if (column == 0) {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // The tick comes from the session's choice, the last column from the fit's result, so the
        // two are read from different places.
        item->setCheckState(session_.Included(i) ? Qt::Checked : Qt::Unchecked);
      }
      if (column == 1) item->setToolTip(PageText(t.file));
      // The table takes ownership of the item and deletes the one it replaces, so no pointer to a
      // cell should be kept across a Show.
      table_->setItem(static_cast<int>(i), column, item);
    }
  }
}

void AdmittancePage::ShowResults() {
  const analysis::Admittance& a = session_.result();
  const NumberFormat f = field_format_;
  const analysis::SeriesResistanceChoice& rs = session_.series_resistance();
  // rs_shown_ has to be updated together with the field, since the editingFinished handler
  // compares against it. Text the user typed is replaced here by the session's own value.
  rs_shown_ = rs.automatic ? PageText(analysis::kAutomaticSeriesResistance) : PageText(FieldText(rs.ohm, f));
  rs_edit_->setText(rs_shown_);
  // These stay empty when there is no Arrhenius line, so the loop below wipes the results of an
  // earlier fit instead of leaving them standing.
  QString ea, xi0, ln_sigma, r2, used;
  if (a.arrhenius) {
    const analysis::ArrheniusFit& line = *a.arrhenius;
    ea = PageText(line.ea_sigma_ev ? WithSigma(line.ea_ev, *line.ea_sigma_ev, f) : Rounded(line.ea_ev, 4, f));
    xi0 = PageText(Rounded(line.xi0_per_s_k2, 3, f));
    // The sigma is optional even when a line was fitted; its label is then blank.
    if (line.ln_xi0_sigma) ln_sigma = PageText(Rounded(*line.ln_xi0_sigma, 2, f));
    r2 = PageText(Rounded(line.r2, 6, f));
    QStringList temperatures;
    for (double t : line.temperatures_k) temperatures.append(PageText(Rounded(t, 4, f)));
    used = temperatures.join(QStringLiteral(", "));
  }
  const std::pair<QLabel*, QString> results[] = {
      {ea_label_, ea}, {xi0_label_, xi0}, {ln_xi0_sigma_label_, ln_sigma},
      {r2_label_, r2}, {used_label_, used}};
  for (const auto& [label, text] : results) label->setText(text);
  warnings_->clear();
  for (const analysis::AdmittanceWarning& w : a.warnings) {
    warnings_->addItem(PageText(w.code) + QStringLiteral(": ") + PageText(w.shown));
  }
}

// Reads the widgets and not the session, so it reports what the last Show wrote. Each cell must
// hold an item, which ShowRows ensures; column 0 yields "" because its item has no text.
std::vector<QStringList> AdmittancePage::Rows() const {
  std::vector<QStringList> rows;
  for (int r = 0; r < table_->rowCount(); ++r) {
    QStringList row;
    for (int c = 0; c < kPageColumns; ++c) row.append(table_->item(r, c)->text());
    rows.push_back(row);
  }
  return rows;
}

// Taken from the boxes themselves, one entry per row in the same order as Rows.
std::vector<bool> AdmittancePage::Included() const {
  std::vector<bool> included;
  for (int r = 0; r < table_->rowCount(); ++r) {
    included.push_back(table_->item(r, 0)->checkState() == Qt::Checked);
  }
  return included;
}

// The order is fixed, as callers pick results by index: 0 is Ea and 4 the temperatures used.
// Without a fit all five are empty strings.
QStringList AdmittancePage::Results() const {
  return {ea_label_->text(), xi0_label_->text(), ln_xi0_sigma_label_->text(), r2_label_->text(),
          used_label_->text()};
}

QStringList AdmittancePage::Warnings() const {
  QStringList texts;
  for (int i = 0; i < warnings_->count(); ++i) texts.append(warnings_->item(i)->text());
  return texts;
}

}  // namespace tomvela::app
