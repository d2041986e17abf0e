// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/series_plot_csv.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "core/files/files.h"

namespace tomvela::analysis {
namespace {

// Turns a series chart into CSV by pairing its x values with each value column in turn: N, then
// Vbi, then the line if it has points.
DrawnSeries Pairs(std::string name, const std::vector<double>& x, const std::vector<double>& y) {
  DrawnSeries series{std::move(name), {}};
  // The shorter vector sets the count, so neither is read past its end: 3 x values and 2 y values
  // give 2 points.
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) series.points.push_back({x[i], y[i]});
  return series;
}

}  // namespace

std::string SeriesPlotCsv(const SeriesPlot& plot) {
  std::vector<DrawnSeries> drawn{Pairs("N [cm^-3]", plot.value, plot.nd_cm3),
                                 Pairs("Vbi [V]", plot.value, plot.vbi_v)};
  if (!plot.line_t.empty()) drawn.push_back(Pairs("Vbi(T) line [V]", plot.line_t, plot.line_vbi));
  const char* header = plot.by == SeriesBy::kTemperature ? "T [K],value" : "f [Hz],value";
  return DrawnSeriesCsv(header, drawn);
}

}  // namespace tomvela::analysis
