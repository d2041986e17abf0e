#pragma once
// What the windows offer the commands. The desktop program implements these
// with real widgets; tests and the command-line tool with plain objects.

#include <optional>
#include <string>

#include "core/characteristic.h"
#include "core/characteristic_log.h"
#include "core/series_sink.h"

namespace tomvela {

// The main window's four parameter fields.
enum class Field { DonorDensity = 0, Permittivity, DiffusionPotential, ElectrodeArea };
inline constexpr Field kAllFields[] = {Field::DonorDensity, Field::Permittivity,
                                       Field::DiffusionPotential, Field::ElectrodeArea};

// The sweep settings window (Form3).
class SettingsView {
 public:
  virtual ~SettingsView() = default;
  virtual std::string StartText() const = 0;  // Edit1
  virtual std::string EndText() const = 0;    // Edit2
  virtual std::string StepText() const = 0;   // Edit3
  virtual std::string FlagText() const = 0;   // the hidden Edit4: "", "0" or "1"
  virtual void SetFlagText(const std::string& text) = 0;
  virtual void SetVisible(bool visible) = 0;  // showing a shown window changes nothing
  // The message box: modal, returns when the user has closed it.
  virtual void ShowMessage(const std::string& text) = 0;
};

// The main window (Form1).
class MainView {
 public:
  virtual ~MainView() = default;
  virtual std::string FieldText(Field field) const = 0;  // Edit1..Edit4
  virtual void SetFieldText(Field field, const std::string& text) = 0;
  virtual bool IsSelected(Characteristic c) const = 0;   // CheckBox1, CheckBox2
  virtual SeriesSink& Series(Characteristic c) = 0;      // Series1, Series2
  virtual CharacteristicLog& Log(Characteristic c) = 0;  // Memo1, Memo2
  virtual void SetSaveEnabled(bool enabled) = 0;         // Save1
  virtual void ShowMessage(const std::string& text) = 0;  // the message box

  // Modal file dialogs: the name field starts with file_name; the full path
  // chosen, or nullopt on cancel.
  virtual std::optional<std::string> RunSaveDialog(const std::string& file_name) = 0;
  virtual std::optional<std::string> RunPictureDialog(const std::string& file_name) = 0;
  // The open dialog offers the name last confirmed in it.
  virtual std::optional<std::string> RunOpenDialog() = 0;

  // Draws the chart of c into a 297 x 250 bitmap and saves it as a BMP file;
  // throws Error as the atomic save does.
  virtual void SaveChartPicture(Characteristic c, const std::string& path) = 0;

  virtual SettingsView& Settings() = 0;  // Form3
};

}  // namespace tomvela
