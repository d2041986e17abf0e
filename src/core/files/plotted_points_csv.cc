// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/plotted_points_csv.h"

#include <charconv>

#include "core/model/junction.h"
#include "core/model/sweep.h"

namespace tomvela {
namespace {

// "-1.7976931348623157e+308" is the longest text; %g style keeps the digits
// of a large value from running on as zeros no double holds.
constexpr std::size_t kMaxNumberChars = 32;
constexpr std::size_t kMaxRowChars = 2 * kMaxNumberChars + 2;
// The text goes out in pieces of about this size, so that ten million rows
// never stand in memory at once.
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

char* AppendNumber(char* out, double value) {
  return std::to_chars(out, out + kMaxNumberChars, value, std::chars_format::general).ptr;
}

}  // namespace

std::string_view PlottedPointsHeader(Characteristic c) {
  return c == Characteristic::Cv ? "V [V],C [uF]" : "V [V],1/C^2 [1/uF^2]";
}

void WritePlottedPointsCsv(Characteristic c, const std::vector<LogPoint>& points,
                           const ByteSink& sink) {
  const double chart_scale = JunctionModel::ChartScale(c);
  std::string chunk(PlottedPointsHeader(c));
  chunk += '\n';
  const std::size_t header_bytes = chunk.size();
  chunk.resize(header_bytes + kChunkBytes + kMaxRowChars);
  char* const begin = chunk.data();
  char* out = begin + header_bytes;
  for (const LogPoint& point : points) {
    out = AppendNumber(out, point.voltage);
    *out++ = ',';
    out = AppendNumber(out, PlottedValue(point.value, chart_scale));
    *out++ = '\n';
    if (static_cast<std::size_t>(out - begin) >= kChunkBytes) {
      sink(std::string_view(begin, static_cast<std::size_t>(out - begin)));
      out = begin;
    }
  }
  if (out != begin) sink(std::string_view(begin, static_cast<std::size_t>(out - begin)));
}

std::string PlottedPointsCsv(Characteristic c, const std::vector<LogPoint>& points) {
  std::string csv;
  WritePlottedPointsCsv(c, points, [&csv](std::string_view bytes) { csv += bytes; });
  return csv;
}

void SavePlottedPointsCsv(Characteristic c, const std::vector<LogPoint>& points,
                          const std::string& path) {
  WriteFileAtomically(path, [&](const ByteSink& sink) { WritePlottedPointsCsv(c, points, sink); });
}

}  // namespace tomvela
