// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/characteristic_chart.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>

#include "chart/chart_overlays.h"
#include "chart/chart_picture.h"
#include "chart/japanese_font.h"
#include "chart/replot_queue.h"
#include "chart/span_band.h"
#include "chart/step_down_ticker.h"
#include "chart/title_lines.h"

namespace tomvela {
namespace {

constexpr int kBevelWidth = 1;
constexpr int kFontPixels = 12;
// The silver box reaches this far beyond the title text on either side.
constexpr int kTitleBoxPadding = 4;
constexpr int kTickLength = 4;
// Space above and below the title.
constexpr int kTitleMargin = 3;
// Layout passes that may lengthen the bottom label step or widen the right
// margin; a label still past the edge after them is dropped by QCustomPlot.
constexpr int kMaxLayoutPasses = 8;
// The bottom axis aims at this many label steps, fewer when labels are wide.
constexpr int kBottomTickCount = 5;
constexpr int kMinBottomTickCount = 2;
// Least space between two bottom labels, in pixels.
constexpr int kLabelGap = 4;
// A zoom rectangle narrower or lower than this is taken for a slip of the
// hand, not a zoom into a sliver of the range.
constexpr int kMinZoomPixels = 16;
// A span drag narrower than this is a click, and picks nothing.
constexpr int kMinSpanPixels = 3;
const QColor kSilver(192, 192, 192);
const QColor kGridColor(160, 160, 160);

QFont ChartFont() {
  QFont font(ChartFontFamily());
  font.setPixelSize(kFontPixels);
  return font;
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int PercentOf(int percent, int length) {
  return static_cast<int>(std::lround(percent / 100.0 * length));
}

// One-pixel lines along the inside of r.
void DrawOutline(QPainter* painter, const QRect& r, const QColor& top_left,
                 const QColor& bottom_right) {
  painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), top_left);
  painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), top_left);
  painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottom_right);
  painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), bottom_right);
}

// The frame of the plot area follows QCustomPlot's own axis lines: a value
// at the lower end of a range maps onto the axis rect's left or bottom pixel,
// one at the upper end one pixel past its right or top.
QRect PlotFrame(const QRect& axis_rect) {
  return QRect(QPoint(axis_rect.left(), axis_rect.top() - 1),
               QPoint(axis_rect.left() + axis_rect.width(), axis_rect.bottom()));
}

// Shows range on axis. A range of one value has no width to map pixels to,
// so the axis shows a range around that value and only its one label.
void ShowRange(QCPAxis& axis, StepDownTicker& ticker, const QCPRange& range) {
  if (QCPRange::validRange(range)) {
    ticker.SetSingleLabel(std::nullopt);
    axis.setRange(range);
    return;
  }
  const double value = range.center();
  const double half_width = value == 0 ? 1 : std::fabs(value);
  QCPRange shown(value - half_width, value + half_width);
  if (!QCPRange::validRange(shown)) shown = QCPRange(value - 1, value + 1);
  ticker.SetSingleLabel(value);
  axis.setRange(shown);
}

}  // namespace

// The graph's points, in the container QCustomPlot draws from, so they are
// held once. QCPDataContainer::add puts a point with an x already present
// before the equal ones; a run's points must go after them.
class PointStore : public QCPGraphDataContainer {
 public:
  void Insert(const QCPGraphData& point) {
    if (isEmpty() || !(point.key < (constEnd() - 1)->key)) {
      mData.append(point);
      return;
    }
    const auto at = std::upper_bound(
        begin(), end(), point.key,
        [](double key, const QCPGraphData& p) { return key < p.key; });
    mData.insert(at, point);
  }

  // Room for the next fill, kept aside so that the points shown stay until
  // Release; throws std::bad_alloc when the memory is not there.
  void Reserve(std::size_t points) {
    QVector<QCPGraphData> room;
    room.reserve(static_cast<qsizetype>(points));
    room_ = std::move(room);
  }

  // Room for this many points in the container itself; throws
  // std::bad_alloc when the memory is not there.
  void ReserveNow(std::size_t points) { mData.reserve(static_cast<qsizetype>(points)); }

  // Gives the points' memory back, keeping only the room reserved for the
  // next fill.
  void Release() {
    mData = std::exchange(room_, QVector<QCPGraphData>());
    mPreallocSize = 0;
    mPreallocIteration = 0;
  }

  std::size_t CapacityBytes() const {
    return static_cast<std::size_t>(mData.capacity() + room_.capacity()) * sizeof(QCPGraphData);
  }

 private:
  QVector<QCPGraphData> room_;
};

// Points filled away from the chart, in the container the chart will draw.
class ChartDraft final : public SeriesDraft {
 public:
  explicit ChartDraft(CharacteristicChart& chart)
      : chart_(chart), store_(QSharedPointer<PointStore>::create()) {}
  void Reserve(std::size_t points) override { store_->ReserveNow(points); }
  void Add(double x, double y) override {
    if (store_->isEmpty() || y > max_y_) max_y_ = y;
    store_->Insert(QCPGraphData(x, y));
  }
  // Keeps the chart's old points, to be freed with the draft.
  void Commit() override { store_ = chart_.TakePoints(std::exchange(store_, {}), max_y_); }

 private:
  CharacteristicChart& chart_;
  QSharedPointer<PointStore> store_;
  double max_y_ = 0;
};

// The rubber band of a zoom drag, on the overlay layer so that moving it
// redraws nothing else.
class ZoomBand : public QCPLayerable {
 public:
  explicit ZoomBand(QCustomPlot* plot) : QCPLayerable(plot, "overlay") {
    setVisible(false);
  }
  void Show(const QRect& rect) {
    rect_ = rect.normalized();
    setVisible(true);
  }

 protected:
  void applyDefaultAntialiasingHint(QCPPainter* painter) const override {
    painter->setAntialiasing(false);
  }
  void draw(QCPPainter* painter) override {
    painter->setPen(QPen(Qt::black, 0, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect_.adjusted(0, 0, -1, -1));
  }

 private:
  QRect rect_;
};

namespace {

// The raised bevel around the chart and the outline of the plot area.
class ChartFrame : public QCPLayerable {
 public:
  ChartFrame(QCustomPlot* plot, QCPAxisRect* axis_rect)
      : QCPLayerable(plot, "axes"), axis_rect_(axis_rect) {}

 protected:
  // QCustomPlot clips a layerable to its clip rect moved one pixel up, which
  // cuts off the bottom row of the viewport: the bevel's bottom line.
  QRect clipRect() const override {
    return mParentPlot->viewport().adjusted(0, 0, 0, 1);
  }
  void applyDefaultAntialiasingHint(QCPPainter* painter) const override {
    painter->setAntialiasing(false);
  }
  void draw(QCPPainter* painter) override {
    DrawOutline(painter, PlotFrame(axis_rect_->rect()), Qt::black, Qt::black);
    const QPalette& palette = mParentPlot->palette();
    DrawOutline(painter, mParentPlot->viewport(),
                palette.color(QPalette::Light), palette.color(QPalette::Dark));
  }

 private:
  QCPAxisRect* axis_rect_;
};

}  // namespace

// The chart title, on a silver box as high as the text and a little wider
// when the settings ask for one. Its whole text is broken into lines that fit
// the width each layout gives it (title_lines.h).
class ChartTitle : public QCPTextElement {
 public:
  ChartTitle(QCustomPlot* plot, const QString& text, bool boxed)
      : QCPTextElement(plot, text, ChartFont()), whole_text_(text), boxed_(boxed) {
    setTextColor(Qt::black);
  }

  // Breaks the text for a title of this many pixels across, margins included.
  void FitTo(int outer_width) {
    const int padding = boxed_ ? 2 * kTitleBoxPadding : 0;
    const int width = outer_width - mMargins.left() - mMargins.right() - padding;
    setText(TitleLines(whole_text_, QFontMetrics(mFont), width));
  }

 protected:
  void draw(QCPPainter* painter) override {
    if (boxed_) {
      const QFontMetrics metrics(mFont);
      const QRect text = metrics.boundingRect(QRect(), Qt::TextDontClip, mText);
      QRect box(0, 0, text.width() + 2 * kTitleBoxPadding, text.height());
      box.moveCenter(mRect.center());
      painter->fillRect(box, kSilver);
    }
    QCPTextElement::draw(painter);
  }

 private:
  QString whole_text_;
  bool boxed_;
};

CharacteristicChart::CharacteristicChart(const ChartSettings& settings,
                                         QWidget* parent)
    : QCustomPlot(parent), settings_(settings) {
  SetupLook();
  SetupTitle();
  SetupAxes();
  SetupSeries();
}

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
  plotLayout()->insertRow(0);
  title_ = new ChartTitle(this, FromUtf8(Translate(settings_.title)), settings_.title_box);
  plotLayout()->addElement(0, 0, title_);
}

void CharacteristicChart::SetupAxes() {
  axis_rect_ = axisRect();
  axis_rect_->setAutoMargins(QCP::msLeft | QCP::msBottom);
  left_axis_ = axis_rect_->axis(QCPAxis::atLeft);
  bottom_axis_ = axis_rect_->axis(QCPAxis::atBottom);
  left_ticker_ = QSharedPointer<StepDownTicker>::create(
      settings_.left.labels, settings_.left.round_first_label);
  bottom_ticker_ = QSharedPointer<StepDownTicker>::create(
      settings_.bottom.labels, settings_.bottom.round_first_label);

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
    axis->setBasePen(QPen(Qt::black, 0));
    axis->setTickPen(QPen(Qt::black, 0));
    axis->setTickLength(0, kTickLength);
    axis->setSubTicks(false);
    axis->grid()->setPen(QPen(kGridColor, 0, Qt::DotLine));
    axis->grid()->setZeroLinePen(Qt::NoPen);
  }

  // These belong to the plot, which deletes them.
  new ChartFrame(this, axis_rect_);
  zoom_band_ = new ZoomBand(this);
  span_band_ = new SpanBand(this);
}

void CharacteristicChart::SetupSeries() {
  QCPGraph* graph = addGraph(bottom_axis_, left_axis_);
  points_ = QSharedPointer<PointStore>::create();
  graph->setData(points_);
  graph->setPen(QPen(Qt::red, 1, Qt::SolidLine));
  graph->setLineStyle(QCPGraph::lsLine);
  graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
  // Ten million points draw as a few per pixel column.
  graph->setAdaptiveSampling(true);
  graph->setAntialiased(false);
  overlays_ = std::make_unique<ChartOverlays>(*this, bottom_axis_, left_axis_);
}

void CharacteristicChart::Clear() {
  points_->Release();
  max_y_ = 0;
  MarkForRepaint();
}

void CharacteristicChart::Reserve(std::size_t points) { points_->Reserve(points); }

void CharacteristicChart::Add(double x, double y) {
  if (points_->isEmpty() || y > max_y_) max_y_ = y;
  points_->Insert(QCPGraphData(x, y));
  MarkForRepaint();
}

std::unique_ptr<SeriesDraft> CharacteristicChart::NewDraft() {
  return std::make_unique<ChartDraft>(*this);
}

QSharedPointer<PointStore> CharacteristicChart::TakePoints(QSharedPointer<PointStore> store,
                                                           double max_y) {
  QSharedPointer<PointStore> old = std::exchange(points_, std::move(store));
  graph(0)->setData(points_);
  max_y_ = max_y;
  MarkForRepaint();
  return old;
}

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

void CharacteristicChart::SetOverlayFit(std::size_t curve, OverlayFit fit) {
  overlays_->SetFit(curve, std::move(fit));
  MarkForRepaint();
}

std::size_t CharacteristicChart::OverlayCount() const { return overlays_->Count(); }

std::vector<DrawnSeries> CharacteristicChart::OverlaySeries() const { return overlays_->Drawn(); }

void CharacteristicChart::SetSpanHandler(std::function<void(double from, double to)> handler) {
  span_handler_ = std::move(handler);
}

int CharacteristicChart::PointCount() const { return points_->size(); }

std::size_t CharacteristicChart::PointBytes() const {
  return points_->CapacityBytes();
}

bool CharacteristicChart::IsEmpty() const { return points_->isEmpty() && !overlays_->Extent(); }

std::optional<PlotExtent> CharacteristicChart::DrawnExtent() const {
  std::optional<PlotExtent> series;
  if (!points_->isEmpty()) {
    series = PlotExtent{points_->constBegin()->key, (points_->constEnd() - 1)->key, max_y_};
  }
  return UnionOf(series, overlays_->Extent());
}

QCPRange CharacteristicChart::LeftRange() const {
  if (ranges_fixed_) return left_axis_->range();
  const std::optional<PlotExtent> extent = DrawnExtent();
  return QCPRange(0, extent ? extent->max_y : 0);
}

QCPRange CharacteristicChart::BottomRange() const {
  if (ranges_fixed_) return bottom_axis_->range();
  const std::optional<PlotExtent> extent = DrawnExtent();
  if (!extent) return QCPRange(0, 0);
  return QCPRange(extent->min_x, extent->max_x);
}

void CharacteristicChart::ApplyAutomaticRanges() {
  ShowRange(*left_axis_, *left_ticker_, LeftRange());
  ShowRange(*bottom_axis_, *bottom_ticker_, BottomRange());
}

void CharacteristicChart::updateLayout() {
  repaint_queued_ = false;
  if (!ranges_fixed_) ApplyAutomaticRanges();
  LayOut();
}

// The left axis is laid out as an ordinary left axis, which reserves its
// strip at the left of the plot area, and is then moved into the plot area
// by a negative offset: QCustomPlot draws the line, the ticks, the labels and
// the title from the offset, so all of them move together, while the strip
// and the grid lines stay where they were. The axis rect counts an axis'
// offset into its margin, so each layout starts from offset 0.
void CharacteristicChart::LayOut() {
  const QRect view = viewport();
  const MarginPercent& margins = settings_.margins;
  plotLayout()->setMargins(
      QMargins(kBevelWidth + PercentOf(margins.left, view.width()),
               kBevelWidth + PercentOf(margins.top, view.height()),
               kBevelWidth + PercentOf(margins.right, view.width()),
               kBevelWidth + PercentOf(margins.bottom, view.height())));
  // Room above the plot for half of the top left label, which is centred on
  // the top of the axis.
  const int top_margin = QFontMetrics(ChartFont()).height() / 2 + 1;
  // The title is centred on the whole chart, not on the space the side
  // margins leave.
  title_->setMargins(QMargins(
      std::max(0, PercentOf(margins.right - margins.left, view.width())),
      kTitleMargin,
      std::max(0, PercentOf(margins.left - margins.right, view.width())),
      kTitleMargin));
  title_->FitTo(view.width() - 2 * kBevelWidth - PercentOf(margins.left, view.width()) -
                PercentOf(margins.right, view.width()));
  int right_margin = 0;
  left_axis_->setOffset(0);
  bottom_ticker_->setTickCount(kBottomTickCount);
  for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
    axis_rect_->setMargins(QMargins(0, top_margin, right_margin, 0));
    QCustomPlot::updateLayout();
    const std::vector<Extent> labels = BottomLabelExtents();
    // Wide labels that would run into each other ask for a longer step.
    const bool crowded =
        std::adjacent_find(labels.begin(), labels.end(),
                           [](const Extent& a, const Extent& b) {
                             return a.right + kLabelGap > b.left;
                           }) != labels.end();
    if (crowded && bottom_ticker_->tickCount() > kMinBottomTickCount) {
      bottom_ticker_->setTickCount(bottom_ticker_->tickCount() - 1);
      continue;
    }
    // QCustomPlot drops a label that crosses the widget's edge, which would
    // lose the label at the axis maximum: widen the right margin instead.
    const double limit = viewport().right() - kBevelWidth;
    double overflow = 0;
    for (const Extent& label : labels) {
      overflow = std::max(overflow, label.right - limit);
    }
    if (overflow <= 0) break;
    right_margin += static_cast<int>(std::ceil(overflow));
  }
  left_axis_->setOffset(-static_cast<int>(
      std::lround(settings_.left_axis_position_percent / 100.0 *
                  axis_rect_->width())));
}

// The horizontal extents of the bottom labels, left to right, in pixels.
std::vector<CharacteristicChart::Extent> CharacteristicChart::BottomLabelExtents()
    const {
  const QFontMetrics metrics(bottom_axis_->tickLabelFont());
  const QVector<double> ticks = bottom_axis_->tickVector();
  const QVector<QString> labels = bottom_axis_->tickVectorLabels();
  std::vector<Extent> extents;
  for (qsizetype i = 0; i < std::min(ticks.size(), labels.size()); ++i) {
    const double centre = bottom_axis_->coordToPixel(ticks[i]);
    const double half_width =
        metrics.boundingRect(0, 0, 0, 0, Qt::TextDontClip, labels[i]).width() /
        2.0;
    extents.push_back({centre - half_width, centre + half_width});
  }
  return extents;
}

QRect CharacteristicChart::PlotRect() const {
  return PlotFrame(axis_rect_->rect());
}

int CharacteristicChart::LeftAxisX() const {
  return axis_rect_->left() - left_axis_->offset();
}

void CharacteristicChart::UndoZoom() {
  ranges_fixed_ = false;
  replot();
}

void CharacteristicChart::Zoom(const QCPRange& left, const QCPRange& bottom) {
  ranges_fixed_ = true;
  ShowRange(*left_axis_, *left_ticker_, left);
  ShowRange(*bottom_axis_, *bottom_ticker_, bottom);
  replot();
}

void CharacteristicChart::ZoomToPixels(QPoint from, QPoint to) {
  const QRect plot = PlotRect();
  to = QPoint(std::min(to.x(), plot.right()), std::min(to.y(), plot.bottom()));
  if (to.x() - from.x() < kMinZoomPixels || to.y() - from.y() < kMinZoomPixels) return;
  const QCPRange bottom(bottom_axis_->pixelToCoord(from.x()),
                        bottom_axis_->pixelToCoord(to.x()));
  const QCPRange left(left_axis_->pixelToCoord(to.y()),
                      left_axis_->pixelToCoord(from.y()));
  if (!QCPRange::validRange(bottom) || !QCPRange::validRange(left)) return;
  Zoom(left, bottom);
}

void CharacteristicChart::PanBy(QPoint delta) {
  if (delta.isNull()) return;
  const QRect area = axis_rect_->rect();
  const double dx = -delta.x() * pan_start_bottom_.size() / area.width();
  const double dy = delta.y() * pan_start_left_.size() / area.height();
  ranges_fixed_ = true;
  ShowRange(*left_axis_, *left_ticker_, pan_start_left_ + dy);
  ShowRange(*bottom_axis_, *bottom_ticker_, pan_start_bottom_ + dx);
  replot(rpQueuedReplot);
}

void CharacteristicChart::PickSpan(QPoint from, QPoint to) {
  const QRect plot = PlotRect();
  const int left = std::clamp(std::min(from.x(), to.x()), plot.left(), plot.right());
  const int right = std::clamp(std::max(from.x(), to.x()), plot.left(), plot.right());
  if (right - left < kMinSpanPixels || IsEmpty()) return;
  span_handler_(bottom_axis_->pixelToCoord(left), bottom_axis_->pixelToCoord(right));
}

void CharacteristicChart::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (drag_ == Drag::kNone && PlotRect().contains(pos)) {
    if (event->button() == Qt::LeftButton) {
      drag_ = span_handler_ ? Drag::kSpan : Drag::kZoom;
      drag_start_ = pos;
      return;
    }
    // An empty chart has no range to move.
    if (event->button() == Qt::RightButton && !IsEmpty()) {
      drag_ = Drag::kPan;
      drag_start_ = pos;
      pan_start_left_ = left_axis_->range();
      pan_start_bottom_ = bottom_axis_->range();
      return;
    }
  }
  QCustomPlot::mousePressEvent(event);
}

// A quick second press arrives as a double click; it starts a drag all the
// same, so a zoom followed at once by an undo is not lost.
void CharacteristicChart::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
}

void CharacteristicChart::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  switch (drag_) {
    case Drag::kZoom:
      zoom_band_->Show(QRect(drag_start_, pos));
      layer("overlay")->replot();
      return;
    case Drag::kSpan:
      span_band_->Show(drag_start_.x(), pos.x(), PlotRect());
      layer("overlay")->replot();
      return;
    case Drag::kPan:
      PanBy(pos - drag_start_);
      return;
    case Drag::kNone:
      break;
  }
  QCustomPlot::mouseMoveEvent(event);
}

void CharacteristicChart::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (drag_ == Drag::kZoom && event->button() == Qt::LeftButton) {
    drag_ = Drag::kNone;
    zoom_band_->setVisible(false);
    layer("overlay")->replot();
    const QPoint delta = pos - drag_start_;
    if (delta.x() > 0 && delta.y() > 0) {
      // Without points, a zoom would only make up a range around the one label.
      if (!IsEmpty()) ZoomToPixels(drag_start_, pos);
    } else if (!delta.isNull()) {
      UndoZoom();
    }
    return;
  }
  if (drag_ == Drag::kSpan && event->button() == Qt::LeftButton) {
    drag_ = Drag::kNone;
    span_band_->setVisible(false);
    layer("overlay")->replot();
    // Last: the handler may well replace the overlays or the handler itself.
    PickSpan(drag_start_, pos);
    return;
  }
  if (drag_ == Drag::kPan && event->button() == Qt::RightButton) {
    drag_ = Drag::kNone;
    PanBy(pos - drag_start_);
    return;
  }
  QCustomPlot::mouseReleaseEvent(event);
}

QImage CharacteristicChart::RenderImage() {
  QImage image(kChartWidth, kChartHeight, QImage::Format_RGB32);
  image.fill(palette().color(QPalette::Button));
  QCPPainter painter(&image);
  toPainter(&painter, kChartWidth, kChartHeight);
  painter.end();
  return image;
}

std::string CharacteristicChart::RenderBmp() { return EncodeBmp(RenderImage()); }

}  // namespace tomvela
