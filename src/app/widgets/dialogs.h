// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The modal boxes and file dialogs the windows show, behind one replaceable
// set of functions so that tests answer them instead of a user.

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <new>
#include <string_view>

#include "app/widgets/png_size.h"
#include "core/errors/errors.h"
#include "core/language/language.h"

namespace tomvela::app {

// One file dialog's settings, kept from one use to the next the way a dialog
// component on a window keeps them.
struct FileDialogState {
  // kOpenMany: one or more existing files, all in file_names after a confirm.
  enum class Mode { kSave, kOpen, kOpenMany };
  Mode mode = Mode::kSave;
  QStringList name_filters;  // Qt name filters (file_filter.h)
  int filter_index = 0;      // the filter in force
  QString file_name;         // the name field's text; the full path after a confirm
  QStringList file_names{};  // kOpenMany: the full paths chosen (file_name is the first)
};

struct Dialogs {
  // The message box: modal, centred on the screen, captioned with the
  // application title, no icon, one "OK".
  std::function<void(const QString& text)> message;
  // The error box: as the message box, with the stop icon. Shows text as is.
  std::function<void(const QString& text)> error;
  // A modal file dialog set up from state. A confirm stores the chosen full
  // path and filter in state and returns true; a cancel changes nothing and
  // returns false. Saving, a name with wildcards (IsNamePattern, file_filter.h)
  // is no confirm: the dialog picks the filter of that pattern, if it lists
  // one, and stays open.
  //   "*.txt", Enter -> still open, on the filter "… (*.txt)"
  std::function<bool(FileDialogState& state)> file;
  // The size of a PNG picture (png_size_dialog.h), asked from state. OK stores
  // the answer in state and returns true; Cancel returns false.
  std::function<bool(PngSize& state)> png_size;
};

// The Qt dialogs.
Dialogs QtDialogs();

// The set in use; QtDialogs() until replaced.
Dialogs& CurrentDialogs();

void ShowMessage(const QString& text);
// Shows message in the error box, with the full stop of ErrorBoxText.
void ShowErrorBox(std::string_view message);

// Runs command; an exception that leaves it ends it there and is shown in
// the error box, so none reaches the event loop (memory that ran out with the
// program's own message). Returns false after one.
template <typename Command>
bool RunGuarded(Command&& command) {
  try {
    command();
    return true;
  } catch (const std::bad_alloc&) {
    ShowErrorBox(Translate(messages::kOutOfMemory));
    return false;
  } catch (const std::exception& e) {
    ShowErrorBox(e.what());
    return false;
  }
}

}  // namespace tomvela::app
