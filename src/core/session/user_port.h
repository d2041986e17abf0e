// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Everything the session asks of the interface besides the charts: what a run
// shows (run_feedback.h), the file questions, and whether the overwrite save
// is offered.

#include <optional>
#include <string>

#include "core/session/run_feedback.h"

namespace tomvela {

enum class SaveQuestion { kLog, kPicture };

class UserPort : public RunFeedback {
 public:
  // Modal file questions: the full path chosen, or nullopt on cancel.
  virtual std::optional<std::string> AskSavePath(SaveQuestion question) = 0;
  virtual std::optional<std::string> AskOpenPath() = 0;
  virtual void SetSaveEnabled(bool enabled) = 0;
};

}  // namespace tomvela
