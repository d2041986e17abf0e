// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A legend beside the data, never over it: it stands at the top of a column
// of the plot's layout, right of the axis rects, no wider than its entries
// need, with an empty stretch below it. Its entries fill a column top down,
// then the next, up to kFittedLegendColumns; when even those cannot hold
// them all, the last place reads "… and N more" (the rest are named where
// the curves are listed). How many rows fit follows the height the owner
// gives it, measured each time the plot is laid out, so a picture of
// another size than the window's is fitted again.
//
//   12 entries, room for 5 rows -> 2 columns of 5: 9 entries and "… and 3 more"
//   3 entries, room for 5 rows  -> one column of 3
//   no entries                  -> hidden, its column 0 wide

#include <qcustomplot.h>

#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

namespace tomvela {

inline constexpr int kFittedLegendColumns = 2;

class FittedLegend : public QCPLegend {
  Q_OBJECT

 public:
  // In grid's cell (row, column), which must be free; the plot owns it.
  // height answers the pixels the cell has from top to bottom.
  FittedLegend(QCPLayoutGrid* grid, int row, int column, std::function<int()> height);

  // Replaces the entries, in order (a plottable deleted later drops out),
  // and lays them out at once; an entry already named keeps its item.
  void SetEntries(std::vector<QCPAbstractPlottable*> plottables);
  std::size_t EntryCount() const { return entries_.size(); }
  // Entries named at the last layout, and those cut ("… and N more").
  int Named() const { return named_; }
  int Cut() const { return cut_; }

  // Lays the entries out for the height before the layout measures the legend.
  void update(UpdatePhase phase) override;

 private:
  void Arrange(int rows);
  int RowHeight() const;
  int RowsForHeight() const;

  std::function<int()> height_;
  std::vector<QPointer<QCPAbstractPlottable>> entries_;
  int arranged_rows_ = -1;
  bool entries_changed_ = true;
  int named_ = 0, cut_ = 0;
};

// "… and 3 more", in the current language.
QString MoreEntriesText(int count);

}  // namespace tomvela
