// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a run shows the user: its messages, the sweep settings brought up or
// put away, and the parameter and sweep texts it puts into the fields. The
// desktop program shows them in its windows (a data file opened, the
// analysis's Apply to model); tomvela-cli prints the messages.

#include <string_view>

#include "core/model/model.h"

namespace tomvela {

class RunFeedback {
 public:
  virtual ~RunFeedback() = default;
  // The message box: modal, returns when the user has closed it.
  virtual void ShowMessage(std::string_view text) = 0;
  // Shows or hides the sweep settings; showing a shown window changes nothing.
  virtual void SetSweepSettingsVisible(bool visible) = 0;
  virtual void SetFieldTexts(const JunctionTexts& texts) = 0;
  // The sweep settings' three texts; whether they are shown stays as it was.
  //   SetSweepTexts({"-1", "0.5", "0.01"}) -> the settings window shows them
  virtual void SetSweepTexts(const SweepTexts& texts) = 0;
};

}  // namespace tomvela
