// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/fitted_legend.h"

#include <QFontMetrics>
#include <algorithm>
#include <string>
#include <utility>
#include <utility>

#include "core/language/language.h"

namespace tomvela {
namespace {

constexpr std::string_view kMoreEntries = TOMVELA_TRANSLATE_NOOP("Core", "… ほか %1 件");

// The last place of a legend that cannot name every entry.
class MoreEntriesItem : public QCPAbstractLegendItem {
 public:
  MoreEntriesItem(QCPLegend* legend, QString text)
      : QCPAbstractLegendItem(legend), text_(std::move(text)) {}

 protected:
  void draw(QCPPainter* painter) override {
    painter->setFont(mFont);
    painter->setPen(QPen(mTextColor));
    painter->drawText(mRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text_);
  }
  QSize minimumOuterSizeHint() const override {
    const QFontMetrics metrics(mFont);
    return {metrics.horizontalAdvance(text_) + mMargins.left() + mMargins.right(),
            std::max(metrics.height(), mParentLegend->iconSize().height()) + mMargins.top() +
                mMargins.bottom()};
  }

 private:
  QString text_;
};

}  // namespace

QString MoreEntriesText(int count) {
  return QString::fromStdString(Substitute(Translate(kMoreEntries), {std::to_string(count)}));
}

FittedLegend::FittedLegend(QCPLayoutGrid* grid, int row, int column, std::function<int()> height)
    : height_(std::move(height)) {
  // The legend on top of its column, the stretch under it taking the rest.
  auto* column_grid = new QCPLayoutGrid;
  grid->addElement(row, column, column_grid);
  column_grid->setRowSpacing(0);
  column_grid->addElement(0, 0, this);
  column_grid->addElement(1, 0, new QCPLayoutElement(grid->parentPlot()));
  column_grid->setRowStretchFactor(0, 0.001);
  setSizeConstraintRect(scrOuterRect);
  // As narrow as the legend: the axis rects beside it take the width.
  grid->setColumnStretchFactor(column, 0.001);
  setLayer(QStringLiteral("legend"));
  setVisible(false);
}


void FittedLegend::SetEntries(std::vector<QCPAbstractPlottable*> plottables) {
  entries_.assign(plottables.begin(), plottables.end());
  entries_changed_ = true;
  // Laid out at once, so that the items are there before the next replot.
  Arrange(RowsForHeight());
}

int FittedLegend::RowHeight() const {
  return std::max(QFontMetrics(font()).height(), iconSize().height());
}

int FittedLegend::RowsForHeight() const {
  const int room = height_() - margins().top() - margins().bottom();
  return std::max(1, (room + rowSpacing()) / (RowHeight() + rowSpacing()));
}

void FittedLegend::update(UpdatePhase phase) {
  if (phase == upPreparation) {
    // A plottable removed from the plot took its item out and laid the rest
    // out in one column.
    if (std::erase_if(entries_, [](const auto& p) { return p.isNull(); }) > 0) {
      entries_changed_ = true;
    }
    Arrange(RowsForHeight());
  }
  QCPLegend::update(phase);
}

void FittedLegend::Arrange(int rows) {
  if (!entries_changed_ && rows == arranged_rows_) return;
  entries_changed_ = false;
  arranged_rows_ = rows;
  // The items taken out and put back in their new places: an entry keeps
  // its item, and only the added entries cost a new one.
  std::vector<QCPAbstractLegendItem*> old;
  for (int i = 0; i < elementCount(); ++i) {
    if (auto* item = qobject_cast<QCPAbstractLegendItem*>(elementAt(i))) old.push_back(item);
  }
  for (QCPAbstractLegendItem* item : old) take(item);
  simplify();
  const auto reuse = [&old](QCPAbstractPlottable* plottable) -> QCPAbstractLegendItem* {
    for (QCPAbstractLegendItem*& item : old) {
      auto* entry = qobject_cast<QCPPlottableLegendItem*>(item);
      if (entry && entry->plottable() == plottable) return std::exchange(item, nullptr);
    }
    return nullptr;
  };
  const int count = static_cast<int>(entries_.size());
  const int places = rows * kFittedLegendColumns;
  named_ = count <= places ? count : places - 1;
  cut_ = count - named_;
  // Column by column, each place set directly: addItem would search the
  // grid for a free cell on every entry.
  for (int i = 0; i < named_; ++i) {
    QCPAbstractPlottable* plottable = entries_[static_cast<std::size_t>(i)];
    QCPAbstractLegendItem* item = reuse(plottable);
    if (!item) item = new QCPPlottableLegendItem(this, plottable);
    addElement(i % rows, i / rows, item);
  }
  if (cut_ > 0) {
    addElement(named_ % rows, named_ / rows, new MoreEntriesItem(this, MoreEntriesText(cut_)));
  }
  for (QCPAbstractLegendItem* item : old) delete item;
  // No taller or wider than its entries: the stretch below takes the rest.
  setMaximumSize(minimumOuterSizeHint());
  setVisible(count > 0);
}

}  // namespace tomvela
