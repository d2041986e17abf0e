// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the core needs of the charts: a series of points per characteristic,
// the chart saved as a picture, and what else a chart draws.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/files/files.h"
#include "core/model/model.h"

namespace tomvela {

// Points gathered apart from the series on show, so that a run can fill them
// on any thread while the chart keeps drawing its points; Commit then shows
// them in one step, on the thread that owns the series. A draft must not
// outlive the series that made it.
//   draft = series.NewDraft(); draft->Add(1, 2); draft->Add(0, 3);
//   draft->Commit() -> the series holds (0, 3), (1, 2) and nothing else
class SeriesDraft {
 public:
  virtual ~SeriesDraft() = default;
  // Room for this many points; throws std::bad_alloc when the memory is not
  // there.
  virtual void Reserve(std::size_t points) = 0;
  // Adds (x, y) in the order SeriesSink::Add keeps.
  virtual void Add(double x, double y) = 0;
  // The series' points become the draft's, replacing all it had. Once only;
  // the draft may keep the points replaced until it is destroyed.
  virtual void Commit() = 0;
};

class SeriesSink {
 public:
  virtual ~SeriesSink() = default;
  // Removes every point.
  virtual void Clear() = 0;
  // Adds (x, y). Points stay in ascending x: a point whose x is not below the
  // last point's x is appended, any other goes after the last point whose x is
  // not greater than its own (equal x keep their order of arrival).
  virtual void Add(double x, double y) = 0;
  // Room for about this many points of the next fill, made now while the
  // points shown stay; the next Clear takes it. A series may ignore it; one
  // that keeps it throws std::bad_alloc when the memory is not there.
  // Reserve(0) gives room made earlier back.
  virtual void Reserve(std::size_t /*points*/) {}
  // A draft for this series. This one reserves through Reserve, keeps the
  // points in a list and replays them through Clear and Add on Commit; a
  // series that can take a filled container at once does better.
  virtual std::unique_ptr<SeriesDraft> NewDraft();
};

// A series that keeps nothing, for runs whose points nobody plots.
class NullSeries final : public SeriesSink {
 public:
  void Clear() override {}
  void Add(double, double) override {}
  std::unique_ptr<SeriesDraft> NewDraft() override;
};

class ChartPort {
 public:
  virtual ~ChartPort() = default;
  virtual SeriesSink& Series(Characteristic c) = 0;
  // Draws the chart of c and saves it at path in the format its extension
  // names (files/picture_format.h; the session writes CSV itself); throws
  // Error as the atomic save does (files/atomic_file.h).
  virtual void SaveChartPicture(Characteristic c, const std::string& path) = 0;
  // What the chart of c draws besides the series, such as measured points
  // and fitted lines, for its CSV; none unless a chart draws more.
  virtual std::vector<DrawnSeries> DrawnBesideSeries(Characteristic /*c*/) const { return {}; }
};

}  // namespace tomvela
