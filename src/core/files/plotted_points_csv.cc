// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/plotted_points_csv.h"

#include <algorithm>
#include <cmath>

#include "core/files/csv_cell.h"
#include "core/model/model.h"
#include "core/text/text.h"

namespace tomvela {
namespace {

// %g style keeps the digits of a large value from running on as zeros no
// double holds.
constexpr std::size_t kMaxRowChars = 2 * kMaxShortestNumberChars + 2;
// The text goes out in pieces of about this size, so that ten million rows
// never stand in memory at once.
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

// A zero as "0": a point mirrored onto the other V axis (V -> -V) may hold
// -0, which reads as a different value in a table.
double UnsignedZero(double value) { return value == 0 ? 0.0 : value; }

// Rows gathered into a buffer of about a megabyte, which goes to the sink
// whenever it is full.
class ChunkWriter {
 public:
  explicit ChunkWriter(const ByteSink& sink)
      : sink_(sink), buffer_(kChunkBytes + kMaxRowChars, '\0') {}

  void Text(std::string_view text) {
    Room(text.size());
    std::copy(text.begin(), text.end(), buffer_.data() + used_);
    used_ += text.size();
  }

  // "x,y" then tail (",series" or nothing) and the line end.
  void Row(double x, double y, std::string_view tail) {
    Room(kMaxRowChars + tail.size());
    char* const begin = buffer_.data();
    char* out = AppendShortestNumber(begin + used_, UnsignedZero(x), NumberStyle::kGeneral);
    *out++ = ',';
    out = AppendShortestNumber(out, UnsignedZero(y), NumberStyle::kGeneral);
    out = std::copy(tail.begin(), tail.end(), out);
    *out++ = '\n';
    used_ = static_cast<std::size_t>(out - begin);
    if (used_ >= kChunkBytes) Flush();
  }

  void Flush() {
    if (used_ != 0) sink_(std::string_view(buffer_.data(), used_));
    used_ = 0;
  }

 private:
  // A series name may be longer than the slack kept after a full chunk.
  void Room(std::size_t bytes) {
    if (used_ + bytes > buffer_.size()) buffer_.resize(used_ + bytes);
  }

  const ByteSink& sink_;
  std::string buffer_;
  std::size_t used_ = 0;
};

// The "," and the name as one field (the header explains the rule).
std::string SeriesTail(std::string_view name) { return ',' + CsvCell(name); }

void WriteDrawn(ChunkWriter& out, const std::vector<DrawnSeries>& drawn) {
  for (const DrawnSeries& series : drawn) {
    const std::string tail = SeriesTail(series.name);
    for (const auto& [x, y] : series.points) {
      if (std::isfinite(x) && std::isfinite(y)) out.Row(x, y, tail);
    }
  }
}

}  // namespace

std::string_view PlottedPointsHeader(Characteristic c) {
  return c == Characteristic::Cv ? "V [V],C [uF]" : "V [V],1/C^2 [1/uF^2]";
}

void WritePlottedPointsCsv(Characteristic c, const std::vector<LogPoint>& points,
                           const std::vector<DrawnSeries>& drawn, const ByteSink& sink) {
  const double chart_scale = JunctionModel::ChartScale(c);
  const bool named = !drawn.empty();
  ChunkWriter out(sink);
  out.Text(PlottedPointsHeader(c));
  out.Text(named ? ",series\n" : "\n");
  const std::string model_tail = named ? SeriesTail(kModelSeriesName) : std::string();
  for (const LogPoint& point : points) {
    out.Row(point.voltage, PlottedValue(point.value, chart_scale), model_tail);
  }
  WriteDrawn(out, drawn);
  out.Flush();
}

std::string DrawnSeriesCsv(std::string_view header, const std::vector<DrawnSeries>& drawn) {
  std::string csv;
  const ByteSink sink = [&csv](std::string_view bytes) { csv += bytes; };
  ChunkWriter out(sink);
  out.Text(header);
  out.Text(",series\n");
  WriteDrawn(out, drawn);
  out.Flush();
  return csv;
}

void WritePlottedPointsCsv(Characteristic c, const std::vector<LogPoint>& points,
                           const ByteSink& sink) {
  WritePlottedPointsCsv(c, points, {}, sink);
}

std::string PlottedPointsCsv(Characteristic c, const std::vector<LogPoint>& points,
                             const std::vector<DrawnSeries>& drawn) {
  std::string csv;
  WritePlottedPointsCsv(c, points, drawn, [&csv](std::string_view bytes) { csv += bytes; });
  return csv;
}

void SavePlottedPointsCsv(Characteristic c, const std::vector<LogPoint>& points,
                          const std::string& path, const std::vector<DrawnSeries>& drawn) {
  WriteFileAtomically(path,
                      [&](const ByteSink& sink) { WritePlottedPointsCsv(c, points, drawn, sink); });
}

}  // namespace tomvela
