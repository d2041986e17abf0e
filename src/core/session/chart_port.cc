// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/session/chart_port.h"

namespace tomvela {
namespace {

// Buffers points in arrival order and leaves sorting to the series, whose Add places each one
// during Commit. Until then only Reserve touches the series.
class ReplayDraft final : public SeriesDraft {
 public:
  explicit ReplayDraft(SeriesSink& series) : series_(series) {}
  ~ReplayDraft() override {
    // Room the series kept for a fill that never came goes back.
    if (reserved_ && !committed_) series_.Reserve(0);
  }
  void Reserve(std::size_t points) override {
    series_.Reserve(points);
    reserved_ = true;
  }
  void Add(double x, double y) override { points_.emplace_back(x, y); }
  void Commit() override {
    // Set before Clear, which takes the reserved room; the destructor then won't call Reserve(0),
    // even if an Add below throws.
    committed_ = true;
    series_.Clear();
    for (const auto& [x, y] : points_) series_.Add(x, y);
    // Swapping with an empty vector frees the buffer now; clear() would keep its capacity.
    std::vector<std::pair<double, double>>().swap(points_);
  }

 private:
  SeriesSink& series_;
  std::vector<std::pair<double, double>> points_;
  bool reserved_ = false;
  bool committed_ = false;
};

class NullDraft final : public SeriesDraft {
 public:
  void Reserve(std::size_t) override {}
  void Add(double, double) override {}
  void Commit() override {}
};

}  // namespace

std::unique_ptr<SeriesDraft> SeriesSink::NewDraft() { return std::make_unique<ReplayDraft>(*this); }

std::unique_ptr<SeriesDraft> NullSeries::NewDraft() { return std::make_unique<NullDraft>(); }

}  // namespace tomvela
