#pragma once
// The three file dialogs of the main window, each keeping its settings from
// one use to the next: saving a log, saving a chart picture, opening a data
// file. The save dialogs start with the name "*.txt" or "*.bmp"; the open
// dialog offers the name last confirmed in it.

#include <optional>
#include <string>

#include "app/dialogs.h"
#include "core/session/user_port.h"

namespace tomvela::app {

class FileQuestions {
 public:
  FileQuestions();

  std::optional<std::string> AskSavePath(SaveQuestion question);
  std::optional<std::string> AskOpenPath();

 private:
  FileDialogState log_dialog_;
  FileDialogState picture_dialog_;
  FileDialogState open_dialog_;
};

}  // namespace tomvela::app
