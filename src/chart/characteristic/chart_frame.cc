// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/characteristic/chart_frame.h"

#include <QFontMetrics>
#include <QPalette>

#include "chart/japanese_font.h"
#include "chart/title_lines.h"

namespace tomvela {
namespace {

constexpr int kChartFontPixels = 12;
// The silver box reaches this far beyond the title text on either side.
constexpr int kTitleBoxPadding = 4;
const QColor kTitleBoxSilver(192, 192, 192);

// One-pixel lines along the inside of r.
void DrawOutline(QPainter* painter, const QRect& r, const QColor& top_left,
                 const QColor& bottom_right) {
  painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), top_left);
  painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), top_left);
  painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottom_right);
  painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), bottom_right);
}

}  // namespace

QFont ChartFont() {
  QFont font(ChartFontFamily());
  font.setPixelSize(kChartFontPixels);
  return font;
}

QRect PlotFrame(const QRect& axis_rect) {
  return QRect(QPoint(axis_rect.left(), axis_rect.top() - 1),
               QPoint(axis_rect.left() + axis_rect.width(), axis_rect.bottom()));
}

ChartFrame::ChartFrame(QCustomPlot* plot, QCPAxisRect* axis_rect)
    : QCPLayerable(plot, "axes"), axis_rect_(axis_rect) {}

// QCustomPlot clips a layerable to its clip rect moved one pixel up, which
// cuts off the bottom row of the viewport: the bevel's bottom line.
QRect ChartFrame::clipRect() const { return mParentPlot->viewport().adjusted(0, 0, 0, 1); }

void ChartFrame::applyDefaultAntialiasingHint(QCPPainter* painter) const {
  painter->setAntialiasing(false);
}

void ChartFrame::draw(QCPPainter* painter) {
  DrawOutline(painter, PlotFrame(axis_rect_->rect()), Qt::black, Qt::black);
  const QPalette& palette = mParentPlot->palette();
  DrawOutline(painter, mParentPlot->viewport(), palette.color(QPalette::Light),
              palette.color(QPalette::Dark));
}

ChartTitle::ChartTitle(QCustomPlot* plot, const QString& text, bool boxed)
    : QCPTextElement(plot, text, ChartFont()), whole_text_(text), boxed_(boxed) {
  setTextColor(Qt::black);
}

void ChartTitle::FitTo(int outer_width) {
  const int padding = boxed_ ? 2 * kTitleBoxPadding : 0;
  const int width = outer_width - mMargins.left() - mMargins.right() - padding;
  setText(TitleLines(whole_text_, QFontMetrics(mFont), width));
}

void ChartTitle::draw(QCPPainter* painter) {
  if (boxed_) {
    const QFontMetrics metrics(mFont);
    const QRect text = metrics.boundingRect(QRect(), Qt::TextDontClip, mText);
    QRect box(0, 0, text.width() + 2 * kTitleBoxPadding, text.height());
    box.moveCenter(mRect.center());
    painter->fillRect(box, kTitleBoxSilver);
  }
  QCPTextElement::draw(painter);
}

}  // namespace tomvela
