// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An in-memory interface for the session: the user's side records what the
// session shows and asks, in order, as short journal lines, and answers the
// file questions from a queue; the charts keep their points.

#include <cstdint>
#include <deque>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/session/session.h"

namespace tomvela::testing {

struct RecordedSeries final : SeriesSink {
  std::vector<std::pair<double, double>> points;
  // Room for more points than this is memory the machine does not have.
  std::size_t memory_for_points = SIZE_MAX;
  void Clear() override { points.clear(); }
  void Add(double x, double y) override { points.emplace_back(x, y); }
  void Reserve(std::size_t count) override {
    if (count > memory_for_points) throw std::bad_alloc();
  }
};

class FakeUser final : public UserPort {
 public:
  void ShowMessage(std::string_view text) override {
    journal.push_back("message " + std::string(text));
  }
  void SetSweepSettingsVisible(bool visible) override {
    settings_visible = visible;
    journal.push_back(visible ? "settings shown" : "settings hidden");
  }
  void SetFieldTexts(const JunctionTexts& texts) override { fields = texts; }
  void SetSweepTexts(const SweepTexts& texts) override { sweep = texts; }
  // Each question takes the next prepared answer (nullopt = cancel).
  std::optional<std::string> AskSavePath(SaveQuestion question) override {
    journal.push_back(question == SaveQuestion::kLog ? "save log?" : "save picture?");
    return Next();
  }
  std::optional<std::string> AskOpenPath() override {
    journal.push_back("open?");
    return Next();
  }
  void SetSaveEnabled(bool enabled) override { save_enabled = enabled; }

  JunctionTexts fields;
  SweepTexts sweep;
  bool settings_visible = false;
  bool save_enabled = false;
  std::deque<std::optional<std::string>> answers;
  std::vector<std::string> journal;

 private:
  std::optional<std::string> Next() {
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

class FakeCharts final : public ChartPort {
 public:
  explicit FakeCharts(std::vector<std::string>& journal) : journal_(journal) {}
  SeriesSink& Series(Characteristic c) override { return series[IndexOf(c)]; }
  void SaveChartPicture(Characteristic c, const std::string& path) override {
    journal_.push_back("picture " + std::to_string(CodeOf(c)) + " " + path);
  }
  RecordedSeries series[2];

 private:
  std::vector<std::string>& journal_;
};

}  // namespace tomvela::testing
