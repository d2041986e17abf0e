// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/characteristic_log.h"

#include <cassert>
#include <cstring>

#include "core/platform/platform.h"
#include "core/text/text.h"

namespace tomvela {
namespace {

constexpr std::size_t kChunkBytes = 1 << 20;
// A point line is at most two numbers and the gap, plus CR LF.
constexpr std::size_t kMaxPointLineBytes = 2 * kMaxGeneralFloatChars + kColumnGap.size() + 2;

// Converted on the first call and kept, since the legend is the same for every log.
const std::string& LegendBytes() {
  static const std::string bytes = [] {
    std::string all;
    for (std::string_view line : kLegendLines) all += Utf8ToCp932(line) + "\r\n";
    return all;
  }();
  return bytes;
}

// Writes neither a line end nor a terminating null and returns the position after the last
// character. The caller provides room for kMaxPointLineBytes; Line takes the text as it is, while
// WriteText adds CR LF.
char* AppendPointLine(char* out, const LogPoint& point) {
  out = FormatGeneralTo(out, point.voltage);
  std::memcpy(out, kColumnGap.data(), kColumnGap.size());
  out = FormatGeneralTo(out + kColumnGap.size(), point.value);
  return out;
}

std::string NumberLine(double value) { return FormatGeneral(value); }

}  // namespace

void CharacteristicLog::Clear() {
  // clear() would keep the capacity; swapping with an empty temporary frees it.
  header_.reset();
  // Give the memory back: a cleared log of a long sweep should not keep it.
  std::vector<LogPoint>().swap(points_);
}

void CharacteristicLog::Reserve(std::size_t points) { ReserveForBulkFill(points_, points); }

void CharacteristicLog::WriteHeader(Characteristic code, const JunctionParameters& parameters) {
  // A used log needs Clear before its next header, since points belong to the header they were
  // written under.
  assert(!header_ && points_.empty());
  header_ = Header{code, parameters};
}

void CharacteristicLog::WritePoint(double voltage, double value) {
  assert(header_);
  points_.push_back({voltage, value});
}

std::size_t CharacteristicLog::LineCount() const {
  // With a header and 3 points this is 11 + 3 = 14.
  return header_ ? kHeaderLines + points_.size() : 0;
}

std::string CharacteristicLog::Line(std::size_t index) const {
  assert(index < LineCount());
  const JunctionParameters& p = header_->parameters;
  switch (index) {
    case 0: return std::to_string(CodeOf(header_->code));
    case 1: return NumberLine(p.donor_density);
    case 2: return NumberLine(p.permittivity);
    case 3: return NumberLine(p.diffusion_potential);
    case 4: return NumberLine(p.electrode_area);
    default: break;
  }
  if (index < kHeaderLines) return std::string(kLegendLines[index - 5]);
  char buffer[kMaxPointLineBytes];
  char* end = AppendPointLine(buffer, points_[index - kHeaderLines]);
  return std::string(buffer, end);
}

void CharacteristicLog::WriteText(const ByteSink& sink) const {
  // An empty log never calls the sink.
  if (!header_) return;
  std::string head;
  // These five lines hold numbers only, so they skip the conversion the legend needs.
  for (std::size_t i = 0; i < 5; ++i) head += Line(i) + "\r\n";
  head += LegendBytes();
  sink(head);

  // The room for one more line past kChunkBytes lets the size check wait until a line is complete:
  // out is below kChunkBytes when each line starts, so the line fits.
  std::string chunk(kChunkBytes + kMaxPointLineBytes, '\0');
  char* const begin = chunk.data();
  char* out = begin;
  for (const LogPoint& point : points_) {
    out = AppendPointLine(out, point);
    *out++ = '\r';
    *out++ = '\n';
    // Checked after the line end, so no piece splits a line.
    if (static_cast<std::size_t>(out - begin) >= kChunkBytes) {
      sink(std::string_view(begin, static_cast<std::size_t>(out - begin)));
      out = begin;
    }
  }
  // The rest after the last full chunk; nothing is left when there are no points or the last line
  // triggered a flush.
  if (out != begin) sink(std::string_view(begin, static_cast<std::size_t>(out - begin)));
}

std::string CharacteristicLog::Text() const {
  std::string text;
  WriteText([&](std::string_view bytes) { text += bytes; });
  return text;
}

void SaveLogToFile(const CharacteristicLog& log, const std::string& path) {
  // Rendering happens during the save, chunk by chunk, so the whole text is never built here.
  WriteFileAtomically(path, [&](const ByteSink& sink) { log.WriteText(sink); });
}

}  // namespace tomvela
