/*
 * Lets the commands run without a real window: they read the values a test puts in the public
 * members, and what they set lands there too. Messages, dialogs, chart pictures and showing or
 * hiding the settings add journal lines, while setting a field, a flag or the Save state does not.
 * Both windows write to one journal, so a test can check the order across them.
 */
#pragma once
// An in-memory main window and settings window that record what the commands
// do to them, in order, as short journal lines.

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/window_view.h"

namespace tomvela::testing {

struct RecordedSeries final : SeriesSink {
  std::vector<std::pair<double, double>> points;
  void Clear() override { points.clear(); }
  void Add(double x, double y) override { points.emplace_back(x, y); }
};

class FakeSettings final : public SettingsView {
 public:
  // Only a reference is kept, so the journal must outlive this object.
  explicit FakeSettings(std::vector<std::string>& journal) : journal_(journal) {}
  std::string StartText() const override { return start; }
  std::string EndText() const override { return end; }
  std::string StepText() const override { return step; }
  std::string FlagText() const override { return flag; }
  void SetFlagText(const std::string& text) override { flag = text; }
  void SetVisible(bool v) override {
    visible = v;
    journal_.push_back(v ? "settings shown" : "settings hidden");
  }
  void ShowMessage(const std::string& text) override { journal_.push_back("message " + text); }

  // These are texts, as a user would type them; a test can change them before a click to alter the
  // sweep.
  std::string start = "-10", end = "0.59", step = "0.1", flag;
  bool visible = false;

 private:
  std::vector<std::string>& journal_;
};

class FakeMainView final : public MainView {
 public:
  std::string FieldText(Field f) const override { return fields[Index(f)]; }
  void SetFieldText(Field f, const std::string& text) override { fields[Index(f)] = text; }
  bool IsSelected(Characteristic c) const override { return selected[Index(c)]; }
  SeriesSink& Series(Characteristic c) override { return series[Index(c)]; }
  CharacteristicLog& Log(Characteristic c) override { return logs[Index(c)]; }
  void SetSaveEnabled(bool enabled) override { save_enabled = enabled; }
  void ShowMessage(const std::string& text) override { journal.push_back("message " + text); }

  // Each dialog takes the next prepared answer (nullopt = cancel).
  std::optional<std::string> RunSaveDialog(const std::string& name) override {
    journal.push_back("save dialog " + name);
    return Next();
  }
  std::optional<std::string> RunPictureDialog(const std::string& name) override {
    journal.push_back("picture dialog " + name);
    return Next();
  }
  std::optional<std::string> RunOpenDialog() override {
    journal.push_back("open dialog");
    return Next();
  }
  // No file is written; the number in the line is the characteristic's index, 0 or 1.
  void SaveChartPicture(Characteristic c, const std::string& path) override {
    journal.push_back("picture " + std::to_string(Index(c)) + " " + path);
  }
  SettingsView& Settings() override { return settings; }

  std::string fields[4];
  bool selected[2] = {true, true};
  RecordedSeries series[2];
  CharacteristicLog logs[2];
  bool save_enabled = false;
  std::deque<std::optional<std::string>> dialog_answers;
  std::vector<std::string> journal;
  // Must stay below journal, since members are built in declaration order and this one binds to
  // it.
  FakeSettings settings{journal};

 private:
  // The enumerator's value is used as the array index unchecked, so it must stay within 0 to 3 for
  // fields and 0 to 1 for the arrays of two.
  template <typename E>
  static std::size_t Index(E e) { return static_cast<std::size_t>(e); }
  // All three dialogs draw on this one queue, so answers must be queued in the order the dialogs
  // come, whatever their kind.
  std::optional<std::string> Next() {
    if (dialog_answers.empty()) return std::nullopt;
    auto answer = dialog_answers.front();
    dialog_answers.pop_front();
    return answer;
  }
};

}  // namespace tomvela::testing
