// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the calculator's windows ask of the program: each button, menu item
// and the closing of the main window calls one command here. The windows
// know only this; the Application (app/application.h) implements it, so
// that the windows never include the object that owns them.
//
//   the Start button, F5 -> Start()
//   the settings window's Set button -> ApplySweepSettings()
//   closing the main window -> Quit()

#include "core/session/session.h"

namespace tomvela::app {

class CalculatorCommands {
 public:
  virtual void Start() = 0;
  virtual void RunSample() = 0;
  virtual void Clear() = 0;
  virtual void OpenDataFile() = 0;
  virtual void OverwriteSave() = 0;
  virtual void SaveLogAs(Characteristic c) = 0;
  virtual void SaveBothLogsAs() = 0;
  virtual void SavePictureAs(Characteristic c) = 0;
  virtual void SaveBothPicturesAs() = 0;
  virtual void ShowSweepSettings() = 0;
  virtual void ApplySweepSettings() = 0;
  virtual void OpenMeasured() = 0;
  virtual void ShowAnalysis() = 0;
  virtual void ShowHelp() = 0;
  virtual void ShowAbout() = 0;
  virtual void Quit() = 0;

 protected:
  ~CalculatorCommands() = default;
};

}  // namespace tomvela::app
