/*
 * Asks for the paths to save to and to open, through one kept FileDialogState per dialog. The
 * constructor fills in the filters, and each question passes its state to CurrentDialogs().file,
 * which changes it in place, so settings last from one use to the next.
 */
#include "app/file_questions.h"

#include <QCoreApplication>

#include "app/file_filter.h"

namespace tomvela::app {
namespace {

// The dialogs' filters as the program declares them: caption|patterns|...
constexpr const char* kLogFilter = QT_TRANSLATE_NOOP(
    "FileQuestions", "ﾃｷｽﾄﾌｧｲﾙ(*.txt)|*.txt|ｿｰｽﾌｧｲﾙ(*.cpp,*.c,*.h)|*.cpp;*.c;*.h");
constexpr const char* kOpenFilter = QT_TRANSLATE_NOOP("FileQuestions", "ﾃｷｽﾄ|*.txt");
constexpr const char* kPictureFilter = QT_TRANSLATE_NOOP(
    "FileQuestions",
    "ビットマップ (*.bmp)|*.bmp|"
    "JPEG イメージファイル (*.jpg)|*.jpg|"
    "JPEG イメージファイル (*.jpeg)|*.jpeg|"
    "アイコン (*.ico)|*.ico|"
    "エンハンス メタファイル (*.emf)|*.emf|"
    "メタファイル (*.wmf)|*.wmf|"
    "すべてのファイル (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf");

// The name a save dialog starts with: the pattern of its first filter.
constexpr const char* kLogStartName = "*.txt";
constexpr const char* kPictureStartName = "*.bmp";

// A filter in the interface's language.
QStringList Filters(const char* filter) {
  // Translated when called, which is in the constructor: the translator must be installed before a
  // FileQuestions is made.
  return NameFilters(QCoreApplication::translate("FileQuestions", filter));
}

std::optional<std::string> Ask(FileDialogState& dialog) {
  // A dialog that is not accepted gives nullopt, which callers can tell from a name.
  if (!CurrentDialogs().file(dialog)) return std::nullopt;
  return dialog.file_name.toStdString();
}

}  // namespace

FileQuestions::FileQuestions() {
  log_dialog_.name_filters = Filters(kLogFilter);
  picture_dialog_.name_filters = Filters(kPictureFilter);
  // Only this dialog sets its mode; the other two rely on the default of FileDialogState.
  open_dialog_.mode = FileDialogState::Mode::kOpen;
  open_dialog_.name_filters = Filters(kOpenFilter);
}

std::optional<std::string> FileQuestions::AskSavePath(SaveQuestion question) {
  FileDialogState& dialog = question == SaveQuestion::kLog ? log_dialog_ : picture_dialog_;
  // Put back on every call, so the name saved last is not offered again; the open dialog's name is
  // left alone.
  dialog.file_name =
      QString::fromUtf8(question == SaveQuestion::kLog ? kLogStartName : kPictureStartName);
  return Ask(dialog);
}

std::optional<std::string> FileQuestions::AskOpenPath() { return Ask(open_dialog_); }

}  // namespace tomvela::app
