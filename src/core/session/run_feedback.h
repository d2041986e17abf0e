// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a run shows the user: its messages, the sweep settings brought up or
// put away, and the parameter texts it puts into the fields. The desktop
// program shows them in its windows; tomvela-cli prints the messages.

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
};

}  // namespace tomvela
