// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What saving a chart of the analysis window needs of it (workspace_picture.h):
// the plot to draw, the pictures' title and the CSV of every series it plots.
//
//   the 1/C²-V chart -> Title() "1/C²-V", Csv() "V [V],1/C^2 [1/uF^2],series\n…"
//   the series chart -> Title() "N, Vbi-T", Csv() "T [K],value,series\n…"

#include <qcustomplot.h>

#include <QString>
#include <string>

namespace tomvela {

class SavableChart {
 public:
  virtual QCustomPlot& Plot() = 0;
  virtual QString Title() const = 0;
  virtual std::string Csv() const = 0;

 protected:
  ~SavableChart() = default;
};

}  // namespace tomvela
