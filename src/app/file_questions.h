#pragma once
// The three file dialogs of the main window, each keeping its settings from
// one use to the next: saving a log, saving a chart picture, opening a data
// file. The save dialogs start with the name "*.txt" or "*.bmp"; the open
// dialog offers the name last confirmed in it.
//
// The picture dialog lists the bitmap filters first (the bitmap is the
// default), then PNG, SVG, PDF and CSV. A name confirmed with one of those
// four and typed without an extension gets the filter's extension; with a
// bitmap filter it stays as typed. A .png name then asks for the picture's
// size, remembered for the session; a cancel there cancels the save.
//   "fig" with the PNG filter -> size question -> "fig.png"
//   "fig" with the bitmap filter -> "fig" (a bitmap)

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
  // The size the last PNG question was answered with (6 x 4 inches at 300
  // dpi before any).
  const PngSize& png_size() const { return png_size_; }

 private:
  std::optional<std::string> AskPicturePath();

  FileDialogState log_dialog_;
  FileDialogState picture_dialog_;
  FileDialogState open_dialog_;
  PngSize png_size_;
};

}  // namespace tomvela::app
