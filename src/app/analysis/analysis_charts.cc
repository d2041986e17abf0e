// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysis/analysis_charts.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>
#include <utility>

#include "app/widgets/controls.h"
#include "chart/figure_style.h"
#include "chart/pictures/workspace_picture.h"

namespace tomvela::app {
namespace {

// Builds the three workspace charts and the series chart, each under a row with a cursor label and
// save and copy buttons, and passes the controller's data on to them. ShowCurves empties the three
// workspace charts and AddCurves appends to them in one order, so an index names the same curve in
// SetColours, ShowFit and the shallow marks. Fits, spans and colours therefore come after the
// curves they refer to. Saving goes out through the callback given at construction, while copying
// goes straight to the clipboard. ShowSeries rearranges the lower row, whose layout otherwise
// stays fixed.
QString ChartsTr(const char* text) { return QCoreApplication::translate("AnalysisWindow", text); }

OverlayFit CvOverlayFit(const analysis::FitPlot& fit) {
  return {fit.first, fit.last, fit.model_v, fit.model_c_uf};
}
OverlayFit InvOverlayFit(const analysis::FitPlot& fit) {
  return {fit.first, fit.last, fit.line_v, fit.line_inv_c2_uf};
}

WorkspaceAxes AxesOf(FigureQuantity x, FigureQuantity y, std::string csv_header) {
  return {QuantityName(x), QuantityUnit(x), QuantityName(y), QuantityUnit(y),
          std::move(csv_header)};
}

// The CSV columns in ASCII, as the calculator's chart CSV writes them.
WorkspaceAxes CvAxes() {
  return AxesOf(FigureQuantity::kVoltage, FigureQuantity::kCapacitance, "V [V],C [uF]");
}
WorkspaceAxes InvAxes() {
  return AxesOf(FigureQuantity::kVoltage, FigureQuantity::kInverseSquare, "V [V],1/C^2 [1/uF^2]");
}
WorkspaceAxes ProfileAxes() {
  return AxesOf(FigureQuantity::kDepth, FigureQuantity::kDensity, "W [um],N [cm^-3]");
}

WorkspaceChart* MakeWorkspaceChart(WorkspaceAxes axes, const char* name) {
  auto* chart = Named(new WorkspaceChart(std::move(axes)), name);
  chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  return chart;
}

}  // namespace

QString CurveLegend(const analysis::SessionCurve& curve) {
  return QString::fromStdString(analysis::CurveLabelOf(curve));
}

AnalysisCharts::AnalysisCharts(std::function<void(SavableChart&)> save) : save_(std::move(save)) {
  setObjectName(QStringLiteral("analysis_charts"));
  cv_chart_ = MakeWorkspaceChart(CvAxes(), "cv_workspace_chart");
  inv_chart_ = MakeWorkspaceChart(InvAxes(), "inv_workspace_chart");
  profile_chart_ = MakeWorkspaceChart(ProfileAxes(), "profile_workspace_chart");
  // Set here as well as in the box: setChecked below runs before toggled is connected, so it does
  // not reach the chart.
  profile_chart_->SetLogarithmic(true);
  logarithmic_box_ =
      Named(new QCheckBox(ChartsTr(QT_TRANSLATE_NOOP("AnalysisWindow", "N 軸を対数に"))),
            "profile_logarithmic_check_box");
  logarithmic_box_->setChecked(true);
  connect(logarithmic_box_, &QCheckBox::toggled, this,
          [this](bool on) { profile_chart_->SetLogarithmic(on); });

  grid_ = new QGridLayout(this);
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->addWidget(Framed(cv_chart_, "cv_chart", nullptr), 0, 0);
  grid_->addWidget(Framed(inv_chart_, "inv_chart", nullptr), 0, 1);
  profile_frame_ = Framed(profile_chart_, "profile_chart", logarithmic_box_);
  // One row, two columns: N(W) fills the lower row until ShowSeries narrows it.
  grid_->addWidget(profile_frame_, 1, 0, 1, 2);
  series_frame_ = SeriesFrame();
  // Hidden explicitly, since Qt shows a child that was not explicitly hidden together with its
  // parent. ShowSeries also reads this state to know which layout is in place.
  series_frame_->hide();
  for (int i = 0; i < 2; ++i) {
    grid_->setRowStretch(i, 1);
    grid_->setColumnStretch(i, 1);
  }
}

// The chart under a row with its cursor text, extra, and its buttons; the
// widgets are named after name: "cv_chart_cursor_label", "save_cv_chart_button".
QWidget* AnalysisCharts::Framed(WorkspaceChart* chart, const char* name, QWidget* extra) {
  auto* frame = new QWidget;
  auto* column = new QVBoxLayout(frame);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  auto* row = new QHBoxLayout;
  const std::string base(name);
  auto* cursor = Named(new QLabel, (base + "_cursor_label").c_str());
  cursor->setMinimumWidth(60);
  chart->SetCursorListener([cursor](const QString& text) { cursor->setText(text); });
  row->addWidget(cursor, 1);
  if (extra) row->addWidget(extra);
  AddSaveAndCopy(row, *chart, base);
  column->addLayout(row);
  column->addWidget(chart, 1);
  return frame;
}

// The series chart under its cursor text and its buttons.
QWidget* AnalysisCharts::SeriesFrame() {
  auto* frame = Named(new QWidget(this), "series_chart_frame");
  auto* column = new QVBoxLayout(frame);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  auto* row = new QHBoxLayout;
  series_chart_ = Named(new SeriesChart, "series_chart");
  auto* cursor = Named(new QLabel, "series_chart_cursor_label");
  cursor->setMinimumWidth(60);
  series_chart_->SetCursorListener([cursor](const QString& text) { cursor->setText(text); });
  row->addWidget(cursor, 1);
  AddSaveAndCopy(row, *series_chart_, "series_chart");
  column->addLayout(row);
  column->addWidget(series_chart_, 1);
  return frame;
}

// "save_<base>_button" asks where and saves chart; "copy_<base>_button" puts
// it on the clipboard as an image.
void AnalysisCharts::AddSaveAndCopy(QHBoxLayout* row, SavableChart& chart,
                                    const std::string& base) {
  auto* save = Named(new QPushButton(ChartsTr(QT_TRANSLATE_NOOP("AnalysisWindow", "保存…"))),
                     ("save_" + base + "_button").c_str());
  auto* copy = Named(new QPushButton(ChartsTr(QT_TRANSLATE_NOOP("AnalysisWindow", "コピー"))),
                     ("copy_" + base + "_button").c_str());
  for (QPushButton* button : {save, copy}) {
    // Inside a QDialog an auto-default button can be pressed by Enter typed in a field, which
    // would save or copy unasked.
    button->setAutoDefault(false);
    row->addWidget(button);
  }
  // The chart is captured by reference; this holds because the chart and its buttons are children
  // of the same frame.
  connect(save, &QPushButton::clicked, this, [this, &chart] { save_(chart); });
  connect(copy, &QPushButton::clicked, this,
          [&chart] { QGuiApplication::clipboard()->setImage(WorkspaceChartImage(chart)); });
}

// kProfile leaves the switch for the final return, so every path returns a chart, and without a
// default label compilers can still warn of an enumerator not handled.
WorkspaceChart& AnalysisCharts::Chart(WorkspacePlot plot) const {
  switch (plot) {
    case WorkspacePlot::kCv:
      return *cv_chart_;
    case WorkspacePlot::kInverseSquare:
      return *inv_chart_;
    case WorkspacePlot::kProfile:
      break;
  }
  return *profile_chart_;
}

void AnalysisCharts::ShowCurves(const std::vector<ChartedCurve>& curves) {
  // Cleared here because AddCurves returns at once for an empty list: ShowCurves({}) must still
  // leave the charts empty.
  for (WorkspaceChart* chart : {cv_chart_, inv_chart_, profile_chart_}) chart->SetCurves({});
  AddCurves(curves);
}

void AnalysisCharts::AddCurves(const std::vector<ChartedCurve>& curves) {
  if (curves.empty()) return;
  // One pass fills all three lists, which keeps each curve at the same index on every chart.
  std::vector<WorkspaceCurve> cv, inv, profile;
  for (const ChartedCurve& c : curves) {
    const QColor colour = c.colour;
    // The name always carries the sweep, unlike the legend: "/d/cigs-303K.txt" with sweep 1 gives
    // "cigs-303K.txt sweep 1".
    const QString name = QFileInfo(QString::fromStdString(c.curve.file)).fileName() +
                         QStringLiteral(" sweep ") + QString::number(c.curve.sweep);
    const QString legend = CurveLegend(c.curve);
    cv.push_back({{colour, c.graphs.cv, name}, legend});
    inv.push_back({{colour, c.graphs.inv, name}, legend});
    profile.push_back({{colour, c.graphs.profile, name}, legend});
  }
  // Counted before the new curves go in. With 2 curves shown and 3 added, first is 2 and the
  // shallow marks go to curves 2, 3 and 4.
  const std::size_t first = profile_chart_->CurveCount();
  cv_chart_->AddCurves(std::move(cv));
  inv_chart_->AddCurves(std::move(inv));
  profile_chart_->AddCurves(std::move(profile));
  for (std::size_t i = 0; i < curves.size(); ++i) {
    profile_chart_->MarkShallowPoints(first + i, curves[i].graphs.profile_shallow);
  }
}

void AnalysisCharts::SetColours(const std::vector<QColor>& colours) {
  for (WorkspaceChart* chart : {cv_chart_, inv_chart_, profile_chart_}) chart->SetColours(colours);
}

// The same points are marked on both charts, but the line differs: the model's C on C-V, the
// straight line on 1/C²-V. N(W) takes no fit.
void AnalysisCharts::ShowFit(std::size_t curve, const analysis::FitPlot& fit) {
  cv_chart_->SetFit(curve, CvOverlayFit(fit));
  inv_chart_->SetFit(curve, InvOverlayFit(fit));
}

// The range goes to 1/C²-V in volts and the window to N(W) in um. Both bands are hidden together,
// so neither outlasts the curve it belongs to.
void AnalysisCharts::ShowCurrent(const std::optional<CurrentSpans>& spans) {
  if (!spans) {
    inv_chart_->HideSpan();
    profile_chart_->HideSpan();
    return;
  }
  inv_chart_->ShowSpan(spans->from_v, spans->to_v, spans->colour);
  profile_chart_->ShowSpan(spans->from_um, spans->to_um, spans->colour);
}

void AnalysisCharts::SetRangeDragHandler(std::function<void(double from, double to)> handler) {
  inv_chart_->SetSpanHandler(std::move(handler));
}

void AnalysisCharts::ShowSeries(const std::optional<analysis::SeriesPlot>& series) {
  // Given to the chart before the early return below, so a series already on show still takes its
  // new values.
  if (series) series_chart_->Show(*series);
  // isVisibleTo asks for the frame's own state, even while the window is closed. isVisible would
  // then be false, and a call to hide the series would return here and leave it to reappear with
  // the window.
  if (series.has_value() == series_frame_->isVisibleTo(this)) return;
  // Taken out first because its span changes between one column and two.
  grid_->removeWidget(profile_frame_);
  if (series) {
    grid_->addWidget(profile_frame_, 1, 0);
    grid_->addWidget(series_frame_, 1, 1);
  } else {
    // Removing it from the grid leaves the frame a child of this widget, so it can be put back
    // later; setVisible below is what hides it.
    grid_->removeWidget(series_frame_);
    grid_->addWidget(profile_frame_, 1, 0, 1, 2);
  }
  series_frame_->setVisible(series.has_value());
}

}  // namespace tomvela::app
