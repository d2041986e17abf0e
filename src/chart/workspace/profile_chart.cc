// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/workspace/profile_chart.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "chart/japanese_font.h"
#include "chart/label_format.h"
#include "chart/replot_queue.h"

namespace tomvela {
namespace {

// Plots density against depth as one marker graph per curve, with a translucent band over the
// current curve's fit window. MakeProfileContainer orders the points beforehand; SetCurves hands
// them to graphs and derives the automatic ranges. Those ranges are stored apart from the axes'
// own, so a double click can restore them after panning or zooming. Changes to curves, window or
// current index go through ShowBand, and every repaint request through MarkForRepaint, whose flag
// Refresh clears.
constexpr int kFontPixels = 12;
constexpr double kProfileMarkerPixels = 5;
constexpr int kBandAlpha = 48;
constexpr int kMinWidth = 240;
constexpr int kMinHeight = 180;
// Room beside the points on the depth axis, as a part of their span.
constexpr double kDepthMargin = 0.05;
const QCPRange kEmptyDensity(1e14, 1e18);
const QCPRange kEmptyDepth(0, 1);

// Decade labels as "1E16": the characteristic charts' mantissa-E-exponent
// form, with the mantissa 1 a decade has (their own labels would read 10E15).
class DensityTicker : public QCPAxisTickerLog {
 protected:
  QString getTickLabel(double tick, const QLocale&, QChar, int) override {
    const double exponent = std::round(std::log10(tick));
    // The logarithm and power round, so a decade is recognised to within 1e-9: 1e16 gives exponent
    // 16 and ratio 1, hence "1E16". 2e16 also rounds to 16, but its ratio of 2 sends it to the
    // general format.
    if (std::abs(tick / std::pow(10.0, exponent) - 1) < 1e-9)
      return QStringLiteral("1E%1").arg(static_cast<int>(exponent));
    return QString::fromStdString(FormatScientificLabel(tick));
  }
};

QFont PlotFont() {
  QFont font(ChartFontFamily());
  font.setPixelSize(kFontPixels);
  return font;
}

}  // namespace

// The points ordered by depth, as the graph draws them: a profile comes in
// voltage order, which is depth order reversed, or unordered when noisy.
QSharedPointer<QCPGraphDataContainer> MakeProfileContainer(const std::vector<double>& depth_um,
                                                           const std::vector<double>& density_cm3) {
  // The shorter vector decides: a value without a partner is dropped, and empty input gives an
  // empty container, not a null one.
  const std::size_t count = std::min(depth_um.size(), density_cm3.size());
  QVector<QCPGraphData> data(static_cast<qsizetype>(count));
  for (std::size_t i = 0; i < count; ++i) {
    data[static_cast<qsizetype>(i)] = QCPGraphData(depth_um[i], density_cm3[i]);
  }
  const auto by_depth = [](const QCPGraphData& a, const QCPGraphData& b) { return a.key < b.key; };
  // The cheap cases come first: depths 0.3, 0.2, 0.1 are in order after one reversal and skip the
  // sort. Noisy depths are sorted from the reversed state, so points of equal depth end up in
  // reverse input order.
  if (!std::is_sorted(data.begin(), data.end(), by_depth)) {
    std::reverse(data.begin(), data.end());
    if (!std::is_sorted(data.begin(), data.end(), by_depth)) {
      std::stable_sort(data.begin(), data.end(), by_depth);
    }
  }
  auto container = QSharedPointer<QCPGraphDataContainer>::create();
  // With true the container takes the order on trust and does not sort, so the steps above must
  // leave the data ascending.
  container->add(data, true);
  return container;
}

namespace {

// From the decade at or below lower to the decade above upper.
QCPRange DecadesAround(const QCPRange& values) {
  // Needs positive values, since log10 has no finite result at zero or below. 3e15 .. 2e17 gives
  // 1e15 .. 1e18; an upper value exactly on a decade stays there.
  const double low = std::pow(10.0, std::floor(std::log10(values.lower)));
  double high = std::pow(10.0, std::ceil(std::log10(values.upper)));
  // A lone density of 1e16 gives the same decade twice; going one decade up keeps the range from
  // being empty.
  if (high <= low) high = low * 10;
  return QCPRange(low, high);
}

QCPRange PaddedDepth(const QCPRange& values) {
  double margin = values.size() * kDepthMargin;
  // A single depth has no span to take a part of, so its own size serves: 0.2 gives 0.19 .. 0.21.
  // At depth 0 that would be nothing too, hence the fixed 0.05 either side.
  if (margin <= 0)
    margin = values.lower == 0 ? kDepthMargin : std::fabs(values.lower) * kDepthMargin;
  return QCPRange(values.lower - margin, values.upper + margin);
}

void Expand(std::optional<QCPRange>& range, const QCPRange& with) {
  if (range) {
    range->expand(with);
  } else {
    range = with;
  }
}

}  // namespace

ProfileChart::ProfileChart(QWidget* parent)
    : QCustomPlot(parent), density_range_(kEmptyDensity), depth_range_(kEmptyDepth) {
  setMinimumSize(kMinWidth, kMinHeight);
  setWindowTitle(QStringLiteral("N(W)"));
  setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
  SetupAxes();
  // Has to run before any setter, because ShowBand uses band_ without checking it.
  SetupBand();
  ShowAutomaticRanges();
}

void ProfileChart::SetupAxes() {
  const QFont font = PlotFont();
  for (QCPAxis* axis : {xAxis, yAxis}) {
    axis->setLabelFont(font);
    axis->setTickLabelFont(font);
  }
  yAxis->setScaleType(QCPAxis::stLogarithmic);
  auto ticker = QSharedPointer<DensityTicker>::create();
  ticker->setLogBase(10);
  // Eight subticks split a decade at 2 to 9 times its start.
  ticker->setSubTickCount(8);
  yAxis->setTicker(ticker);
  yAxis->setLabel(QStringLiteral("N [cm⁻³]"));
  xAxis->setNumberFormat(QStringLiteral("g"));
  xAxis->setLabel(QStringLiteral("W [μm]"));
}

// Across the whole height of the plot, under the points.
void ProfileChart::SetupBand() {
  band_ = new QCPItemRect(this);
  band_->setLayer(QStringLiteral("background"));
  band_->setPen(Qt::NoPen);
  band_->topLeft->setTypeX(QCPItemPosition::ptPlotCoords);
  band_->topLeft->setTypeY(QCPItemPosition::ptAxisRectRatio);
  band_->bottomRight->setTypeX(QCPItemPosition::ptPlotCoords);
  band_->bottomRight->setTypeY(QCPItemPosition::ptAxisRectRatio);
  band_->setVisible(false);
}

void ProfileChart::SetCurves(std::vector<ProfileCurve> curves) {
  // The plot owns the graphs and removeGraph deletes them, so curves_ is emptied straight after
  // and keeps no dangling pointers.
  for (const Curve& curve : curves_) removeGraph(curve.graph);
  curves_.clear();
  std::optional<QCPRange> depths, densities;
  for (ProfileCurve& profile : curves) {
    QCPGraph* graph = addGraph(xAxis, yAxis);
    const QPen pen(profile.colour, 1);
    graph->setPen(pen);
    graph->setLineStyle(QCPGraph::lsNone);
    graph->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssCircle, pen, Qt::NoBrush, kProfileMarkerPixels));
    graph->setAdaptiveSampling(true);
    graph->setData(std::move(profile.container));
    bool found_depths = false;
    bool found_densities = false;
    const QCPRange keys = graph->getKeyRange(found_depths);
    // Only positive densities count, as the others have no place on a logarithmic axis and would
    // break DecadesAround.
    const QCPRange values = graph->getValueRange(found_densities, QCP::sdPositive);
    // A curve without a positive density adds neither range, so its depths alone cannot stretch
    // the depth axis.
    if (found_depths && found_densities) {
      Expand(depths, keys);
      Expand(densities, values);
    }
    curves_.push_back(
        {graph, profile.colour, QCPRange(profile.window_from_um, profile.window_to_um)});
  }
  depth_range_ = depths ? PaddedDepth(*depths) : kEmptyDepth;
  density_range_ = densities ? DecadesAround(*densities) : kEmptyDensity;
  ShowAutomaticRanges();
  // current_ outlives the replacement: the band moves to the new curve at that index, or hides
  // when there are too few curves.
  ShowBand();
}

void ProfileChart::SetWindow(std::size_t curve, double from_um, double to_um) {
  if (curve >= curves_.size()) return;
  // QCPRange swaps its ends when they come reversed, so the band's lower edge is the smaller
  // depth.
  curves_[curve].window = QCPRange(from_um, to_um);
  ShowBand();
}

void ProfileChart::SetCurrent(std::size_t curve) {
  // Stored unchecked, even before the curves arrive; ShowBand compares it with the count each
  // time.
  current_ = curve;
  ShowBand();
}

std::size_t ProfileChart::CurveCount() const { return curves_.size(); }

std::optional<QCPRange> ProfileChart::Band() const {
  if (!band_->visible()) return std::nullopt;
  return QCPRange(band_->topLeft->coords().x(), band_->bottomRight->coords().x());
}

void ProfileChart::ShowBand() {
  const bool shown = current_ < curves_.size();
  band_->setVisible(shown);
  if (shown) {
    const Curve& curve = curves_[current_];
    QColor fill = curve.colour;
    fill.setAlpha(kBandAlpha);
    band_->setBrush(fill);
    // The y coordinates are ratios of the axis rect, 0 at the top and 1 at the bottom, so zooming
    // the density axis leaves the band at full height.
    band_->topLeft->setCoords(curve.window.lower, 0);
    band_->bottomRight->setCoords(curve.window.upper, 1);
  }
  MarkForRepaint();
}

void ProfileChart::ShowAutomaticRanges() {
  xAxis->setRange(depth_range_);
  yAxis->setRange(density_range_);
  MarkForRepaint();
}

void ProfileChart::mouseDoubleClickEvent(QMouseEvent* event) {
  // A left double click stops here, so QCustomPlot does not emit its own double-click signals for
  // it.
  if (event->button() == Qt::LeftButton) {
    ShowAutomaticRanges();
    return;
  }
  QCustomPlot::mouseDoubleClickEvent(event);
}

void ProfileChart::MarkForRepaint() { QueueRepaintOnce(this, repaint_queued_); }

void ProfileChart::Refresh() {
  // Cleared before drawing, so that a later change can queue the next repaint.
  repaint_queued_ = false;
  replot();
}

}  // namespace tomvela
