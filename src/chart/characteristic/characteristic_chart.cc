// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/characteristic/characteristic_chart.h"

#include <QImage>
#include <QMouseEvent>
#include <optional>
#include <utility>

#include "chart/characteristic/chart_drag.h"
#include "chart/characteristic/chart_frame.h"
#include "chart/characteristic/chart_layout.h"
#include "chart/overlays/chart_overlays.h"
#include "chart/pictures/scaled_pictures.h"
#include "chart/characteristic/point_store.h"
#include "chart/replot_queue.h"
#include "chart/characteristic/step_down_ticker.h"

namespace tomvela {
namespace {

constexpr int kTickLength = 4;
const QColor kGridColor(160, 160, 160);

// A string_view need not end in a zero byte, so the length is passed along with the data.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Points filled away from the chart, in the container the chart will draw.
class ChartDraft final : public SeriesDraft {
 public:
  explicit ChartDraft(CharacteristicChart& chart)
      : chart_(chart), store_(QSharedPointer<PointStore>::create()) {}
  void Reserve(std::size_t points) override { store_->ReserveNow(points); }
  void Add(double x, double y) override { store_->Insert(x, y); }
  // Keeps the chart's old points, to be freed with the draft.
  void Commit() override { store_ = chart_.TakePoints(std::exchange(store_, {})); }

 private:
  // Used only in Commit, which swaps the graph's data and marks the chart for repaint. Commit
  // therefore belongs on the chart's thread, and the chart must still exist when it runs.
  CharacteristicChart& chart_;
  // Until Commit these are the new points; afterwards they are the chart's former ones, so a
  // second Commit would swap those back in.
  QSharedPointer<PointStore> store_;
};

// The order of the steps matters: SetupSeries needs the axes that SetupAxes stores, and the drag's
// callbacks reach points_ and overlays_, which are null until SetupSeries has run.
CharacteristicChart::CharacteristicChart(const ChartSettings& settings, QWidget* parent)
    : QCustomPlot(parent), settings_(settings) {
  SetupLook();
  SetupTitle();
  SetupAxes();
  SetupSeries();
}

// Defined here because the header only forward-declares ChartDrag, and unique_ptr needs the
// complete type to delete it.
CharacteristicChart::~CharacteristicChart() = default;

void CharacteristicChart::SetupLook() {
  setFixedSize(kChartWidth, kChartHeight);
  // The viewport follows the size only at the first resize event, which a
  // chart that is never shown does not get.
  setViewport(rect());
  setBackground(palette().brush(QPalette::Button));
  // The screen draws as a saved picture does, pixel for pixel: a picture is
  // drawn without the label cache and without whole-polyline drawing, both of
  // which place some pixels differently.
  setPlottingHints(QCP::phNone);
  plotLayout()->setRowSpacing(0);
}

void CharacteristicChart::SetupTitle() {
  // The default axis rect sits in row 0; the inserted row pushes it down to row 1 and leaves cell
  // (0, 0) free for the title.
  plotLayout()->insertRow(0);
  title_ = new ChartTitle(this, FromUtf8(Translate(settings_.title)), settings_.title_box);
  plotLayout()->addElement(0, 0, title_);
}

void CharacteristicChart::SetupAxes() {
  axis_rect_ = axisRect();
  axis_rect_->setAutoMargins(QCP::msLeft | QCP::msBottom);
  left_axis_ = axis_rect_->axis(QCPAxis::atLeft);
  bottom_axis_ = axis_rect_->axis(QCPAxis::atBottom);
  // Both tickers are kept under their own type because ShowRange takes the ticker along with the
  // axis, while the axis hands back only the base type.
  left_ticker_ = QSharedPointer<StepDownTicker>::create(settings_.left.labels,
                                                        settings_.left.round_first_label);
  bottom_ticker_ = QSharedPointer<StepDownTicker>::create(settings_.bottom.labels,
                                                          settings_.bottom.round_first_label);

  const QFont font = ChartFont();
  const struct {
    QCPAxis* axis;
    const AxisSettings& settings;
    QSharedPointer<StepDownTicker> ticker;
  } axes[] = {{left_axis_, settings_.left, left_ticker_},
              {bottom_axis_, settings_.bottom, bottom_ticker_}};
  for (const auto& [axis, axis_settings, ticker] : axes) {
    axis->setTicker(ticker);
    // Plain label texts: the default "gbd" would typeset an "E" as a power.
    axis->setNumberFormat("g");
    axis->setLabel(FromUtf8(axis_settings.title));
    axis->setLabelFont(font);
    axis->setTickLabelFont(font);
    axis->setLabelColor(Qt::black);
    axis->setTickLabelColor(Qt::black);
    // A pen of width 0 is cosmetic in Qt: one pixel wide whatever the painter's scale.
    axis->setBasePen(QPen(Qt::black, 0));
    axis->setTickPen(QPen(Qt::black, 0));
    // The first argument is the length inside the plot, the second the length outside, so the
    // ticks point outwards only.
    axis->setTickLength(0, kTickLength);
    axis->setSubTicks(false);
    axis->grid()->setPen(QPen(kGridColor, 0, Qt::DotLine));
    // Without a pen of its own, the line at 0 is drawn as an ordinary dotted grid line.
    axis->grid()->setZeroLinePen(Qt::NoPen);
  }

  // The frame belongs to the plot, which deletes it, as are the drag's bands.
  new ChartFrame(this, axis_rect_);
  // The callbacks capture this, which holds because the chart owns the drag. Through zoom the
  // replot priority is fixed at rpRefreshHint; through fix_ranges the drag chooses it.
  drag_ = std::make_unique<ChartDrag>(DragSurface{
      .plot = *this,
      .axis_rect = *axis_rect_,
      .left_axis = *left_axis_,
      .bottom_axis = *bottom_axis_,
      .plot_rect = [this] { return PlotRect(); },
      .is_empty = [this] { return IsEmpty(); },
      .zoom = [this](const QCPRange& left, const QCPRange& bottom) { Zoom(left, bottom); },
      .undo_zoom = [this] { UndoZoom(); },
      .fix_ranges = [this](const QCPRange& left, const QCPRange& bottom,
                           RefreshPriority priority) { FixRanges(left, bottom, priority); }});
}

void CharacteristicChart::SetupSeries() {
  // This has to be the first graph added, before the overlays are created: TakePoints reaches it
  // as graph(0).
  QCPGraph* graph = addGraph(bottom_axis_, left_axis_);
  points_ = QSharedPointer<PointStore>::create();
  // The graph shares this container and does not copy it, so points inserted through points_ are
  // drawn at the next replot.
  graph->setData(points_);
  graph->setPen(QPen(Qt::red, 1, Qt::SolidLine));
  graph->setLineStyle(QCPGraph::lsLine);
  graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
  // Ten million points draw as a few per pixel column.
  graph->setAdaptiveSampling(true);
  graph->setAntialiased(false);
  overlays_ = std::make_unique<ChartOverlays>(*this, bottom_axis_, left_axis_);
  fit_span_ = std::make_unique<FitSpanBand>(this, axis_rect_, bottom_axis_, left_axis_);
}

void CharacteristicChart::Clear() {
  points_->Release();
  MarkForRepaint();
}

void CharacteristicChart::Reserve(std::size_t points) { points_->Reserve(points); }

void CharacteristicChart::Add(double x, double y) {
  points_->Insert(x, y);
  MarkForRepaint();
}

std::unique_ptr<SeriesDraft> CharacteristicChart::NewDraft() {
  return std::make_unique<ChartDraft>(*this);
}

// points_ and the graph must share one container; if only one were changed, the ranges and the
// count would describe points other than those drawn. The old container is handed back, so the
// caller decides when its memory is freed.
QSharedPointer<PointStore> CharacteristicChart::TakePoints(QSharedPointer<PointStore> store) {
  QSharedPointer<PointStore> old = std::exchange(points_, std::move(store));
  graph(0)->setData(points_);
  MarkForRepaint();
  return old;
}

// Merges many changes into one replot: with 1000 calls to Add in a row, the first sets the flag
// and queues, and the other 999 return at once.
void CharacteristicChart::MarkForRepaint() {
  if (repaint_queued_) return;
  repaint_queued_ = true;
  // Each layout clears the flag: a chart replotted meanwhile is not again.
  QueueReplot(this, [this] {
    if (repaint_queued_) replot(rpRefreshHint);
  });
}

void CharacteristicChart::Refresh() { replot(rpQueuedRefresh); }

void CharacteristicChart::SetOverlays(std::vector<OverlayPoints> curves) {
  overlays_->Set(std::move(curves));
  MarkForRepaint();
}

void CharacteristicChart::AddOverlays(std::vector<OverlayPoints> curves) {
  overlays_->Add(std::move(curves));
  MarkForRepaint();
}

void CharacteristicChart::SetOverlayColours(const std::vector<QColor>& colours) {
  // Stops at the shorter of the two lists: with 3 colours and 2 curves the third colour is
  // ignored, with 1 colour the second curve keeps its own.
  for (std::size_t i = 0; i < colours.size() && i < overlays_->Count(); ++i) {
    overlays_->SetColour(i, colours[i]);
  }
  MarkForRepaint();
}

void CharacteristicChart::SetOverlayFit(std::size_t curve, OverlayFit fit) {
  overlays_->SetFit(curve, std::move(fit));
  MarkForRepaint();
}

void CharacteristicChart::ShowFitSpan(double from, double to, const QColor& colour) {
  fit_span_->Show(from, to, colour);
  MarkForRepaint();
}

void CharacteristicChart::HideFitSpan() {
  if (!fit_span_->Visible()) return;
  fit_span_->Hide();
  MarkForRepaint();
}

std::optional<QCPRange> CharacteristicChart::FitSpan() const {
  if (!fit_span_->Visible()) return std::nullopt;
  return fit_span_->Span();
}

std::size_t CharacteristicChart::OverlayCount() const { return overlays_->Count(); }

std::vector<DrawnSeries> CharacteristicChart::OverlaySeries() const { return overlays_->Drawn(); }

void CharacteristicChart::SetSpanHandler(std::function<void(double from, double to)> handler) {
  drag_->SetSpanHandler(std::move(handler));
}

// Counts the series alone; the points of the overlays are not included.
int CharacteristicChart::PointCount() const { return points_->size(); }

std::size_t CharacteristicChart::PointBytes() const { return points_->CapacityBytes(); }

// Overlays count too, so a chart holding only measured curves is not empty to the drag, which asks
// through is_empty.
bool CharacteristicChart::IsEmpty() const { return points_->isEmpty() && !overlays_->Extent(); }

std::optional<PlotExtent> CharacteristicChart::DrawnExtent() const {
  std::optional<PlotExtent> series;
  if (!points_->isEmpty()) {
    // The container is sorted by x, so its first and last points give the x range without a scan.
    // That needs at least one point, hence the check above; the largest y may lie anywhere and is
    // asked of the store.
    series =
        PlotExtent{points_->constBegin()->key, (points_->constEnd() - 1)->key, points_->MaxY()};
  }
  return UnionOf(series, overlays_->Extent());
}

QCPRange CharacteristicChart::LeftRange() const {
  // Fixed ranges live in the axis itself. Automatic ones are worked out from the present points,
  // so they can be ahead of what the axis shows until the next layout.
  if (ranges_fixed_) return left_axis_->range();
  const std::optional<PlotExtent> extent = DrawnExtent();
  // The lower end is 0 whatever the points are: y values of 2 and 5 give 0 to 5, not 2 to 5.
  return QCPRange(0, extent ? extent->max_y : 0);
}

QCPRange CharacteristicChart::BottomRange() const {
  if (ranges_fixed_) return bottom_axis_->range();
  const std::optional<PlotExtent> extent = DrawnExtent();
  if (!extent) return QCPRange(0, 0);
  return QCPRange(extent->min_x, extent->max_x);
}

// To be called only while ranges_fixed_ is false; otherwise LeftRange and BottomRange return the
// axes' own ranges and nothing would follow the points.
void CharacteristicChart::ApplyAutomaticRanges() {
  ShowRange(*left_axis_, *left_ticker_, LeftRange());
  ShowRange(*bottom_axis_, *bottom_ticker_, BottomRange());
}

// QCustomPlot calls this in each replot and also when it draws into a picture. The ranges are set
// before the layout because they decide the tick labels, whose size decides the automatic margins.
void CharacteristicChart::updateLayout() {
  repaint_queued_ = false;
  if (!ranges_fixed_) ApplyAutomaticRanges();
  // The base pass is handed over as a callback for LayOutChart to run. It must be the qualified
  // call: a plain updateLayout() would re-enter this override.
  LayOutChart(*this, {*title_, *axis_rect_, *left_axis_, *bottom_axis_, *bottom_ticker_}, settings_,
              [this] { QCustomPlot::updateLayout(); });
}

QRect CharacteristicChart::PlotRect() const { return PlotFrame(axis_rect_->rect()); }

// The axis line stands offset() pixels left of the axis rect: a rect starting at 60 with an offset
// of 5 gives 55.
int CharacteristicChart::LeftAxisX() const { return axis_rect_->left() - left_axis_->offset(); }

void CharacteristicChart::UndoZoom() {
  // Clearing the flag is enough, since the layout inside replot() then sets the automatic ranges
  // from the present points.
  ranges_fixed_ = false;
  replot();
}

void CharacteristicChart::Zoom(const QCPRange& left, const QCPRange& bottom) {
  FixRanges(left, bottom, rpRefreshHint);
}

void CharacteristicChart::FixRanges(const QCPRange& left, const QCPRange& bottom,
                                    RefreshPriority priority) {
  // Must be set before the replot, whose layout would otherwise replace the ranges given here with
  // the automatic ones.
  ranges_fixed_ = true;
  ShowRange(*left_axis_, *left_ticker_, left);
  ShowRange(*bottom_axis_, *bottom_ticker_, bottom);
  replot(priority);
}

void CharacteristicChart::mousePressEvent(QMouseEvent* event) {
  // A press the drag takes ends here; only one it declines goes on to QCustomPlot. Moves and
  // releases are split in the same way.
  if (!drag_->Press(event->button(), event->position().toPoint())) {
    QCustomPlot::mousePressEvent(event);
  }
}

// A quick second press arrives as a double click; it starts a drag all the
// same, so a zoom followed at once by an undo is not lost.
void CharacteristicChart::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void CharacteristicChart::mouseMoveEvent(QMouseEvent* event) {
  if (!drag_->Move(event->position().toPoint())) QCustomPlot::mouseMoveEvent(event);
}

void CharacteristicChart::mouseReleaseEvent(QMouseEvent* event) {
  if (!drag_->Release(event->button(), event->position().toPoint())) {
    QCustomPlot::mouseReleaseEvent(event);
  }
}

QImage CharacteristicChart::RenderImage() {
  QImage image(kChartWidth, kChartHeight, QImage::Format_RGB32);
  // A new QImage has undefined pixels, so it is filled first, with the palette role that also
  // backs the chart on screen.
  image.fill(palette().color(QPalette::Button));
  QCPPainter painter(&image);
  toPainter(&painter, kChartWidth, kChartHeight);
  // Ended by hand because the painter's destructor would run only after the return value has been
  // made from the image.
  painter.end();
  return image;
}

std::string CharacteristicChart::RenderBmp() { return EncodeBmp(RenderImage()); }

}  // namespace tomvela
