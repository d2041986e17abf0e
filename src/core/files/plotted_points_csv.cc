#include "core/files/plotted_points_csv.h"

#include <charconv>

#include "core/model/junction.h"
#include "core/model/sweep.h"

namespace tomvela {
namespace {

// "-1.7976931348623157e+308" is the longest text; %g style keeps the digits
// of a large value from running on as zeros no double holds.
constexpr std::size_t kMaxNumberChars = 32;

void AppendNumber(std::string& out, double value) {
  char text[kMaxNumberChars];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general);
  out.append(text, result.ptr);
}

}  // namespace

std::string_view PlottedPointsHeader(Characteristic c) {
  return c == Characteristic::Cv ? "V [V],C [uF]" : "V [V],1/C^2 [1/uF^2]";
}

std::string PlottedPointsCsv(Characteristic c, const std::vector<LogPoint>& points) {
  const double chart_scale = JunctionModel::ChartScale(c);
  std::string csv(PlottedPointsHeader(c));
  csv += '\n';
  csv.reserve(csv.size() + points.size() * 2 * kMaxNumberChars);
  for (const LogPoint& point : points) {
    AppendNumber(csv, point.voltage);
    csv += ',';
    AppendNumber(csv, PlottedValue(point.value, chart_scale));
    csv += '\n';
  }
  return csv;
}

}  // namespace tomvela
