#pragma once
// The windows as the command-line tool has them: fields filled from the
// options, messages to standard error, dialogs answered with the names given.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "cli/cli_options.h"
#include "core/window_view.h"

namespace tomvela::cli {

class CliSettings final : public SettingsView {
 public:
  CliSettings(const Options& options, std::ostream& messages);
  std::string StartText() const override { return start_; }
  std::string EndText() const override { return end_; }
  std::string StepText() const override { return step_; }
  std::string FlagText() const override { return flag_; }
  void SetFlagText(const std::string& text) override { flag_ = text; }
  void SetVisible(bool) override {}
  void ShowMessage(const std::string& text) override;

 private:
  std::string start_, end_, step_, flag_;
  std::ostream& messages_;
};

// Saves a chart of the run as a picture; absent when the tool was built
// without the charts.
class PictureSaver {
 public:
  virtual ~PictureSaver() = default;
  virtual SeriesSink& Series(Characteristic c) = 0;
  virtual void Save(Characteristic c, const std::string& path) = 0;
};

class CliView final : public MainView {
 public:
  CliView(const Options& options, std::ostream& messages, PictureSaver* pictures);

  std::string FieldText(Field field) const override;
  void SetFieldText(Field field, const std::string& text) override;
  bool IsSelected(Characteristic c) const override;
  SeriesSink& Series(Characteristic c) override;
  CharacteristicLog& Log(Characteristic c) override;
  void SetSaveEnabled(bool) override {}
  void ShowMessage(const std::string& text) override;
  std::optional<std::string> RunSaveDialog(const std::string&) override { return std::nullopt; }
  std::optional<std::string> RunPictureDialog(const std::string&) override { return std::nullopt; }
  std::optional<std::string> RunOpenDialog() override { return open_file_; }
  void SaveChartPicture(Characteristic c, const std::string& path) override;
  SettingsView& Settings() override { return settings_; }

 private:
  std::string fields_[4];
  bool selected_[2];
  std::optional<std::string> open_file_;
  CharacteristicLog logs_[2];
  NullSeries null_series_;
  PictureSaver* pictures_;
  CliSettings settings_;
  std::ostream& messages_;
};

}  // namespace tomvela::cli
