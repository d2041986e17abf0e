// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/widgets/dialogs.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "app/widgets/app_title.h"
#include "app/widgets/file_filter.h"
#include "app/widgets/png_size_dialog.h"
#include "core/errors/errors.h"

namespace tomvela::app {
namespace {

// A message box placed in the middle of its screen once its size is known,
// whatever window is active.
class CentredMessageBox final : public QMessageBox {
 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
  }
};

void ShowBox(QMessageBox::Icon icon, const QString& text) {
  CentredMessageBox box;
  box.setWindowTitle(ApplicationTitle());
  box.setIcon(icon);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

// The index of the filter a dialog reports as selected. With the details
// hidden, Qt reports the caption the list shows rather than the filter set.
int FilterIndex(const QStringList& filters, const QString& selected) {
  const qsizetype exact = filters.indexOf(selected);
  if (exact >= 0) return static_cast<int>(exact);
  for (qsizetype i = 0; i < filters.size(); ++i) {
    if (filters[i].startsWith(selected + QStringLiteral(" ("))) return static_cast<int>(i);
  }
  return -1;
}

// A file dialog that, saving, takes a name with wildcards for a filter, as
// the platform's own dialogs do: it stays open, on the filter of that pattern
// when the list has one, and writes nothing. Enter in a fresh save dialog,
// whose name field holds "*.txt", would otherwise write a file of that name.
class FileDialog final : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

 protected:
  void accept() override {
    const QStringList chosen = selectedFiles();
    if (acceptMode() == AcceptSave && !chosen.isEmpty() && IsNamePattern(chosen.first())) {
      SelectFilterOf(chosen.first().mid(chosen.first().lastIndexOf(u'/') + 1));
      return;
    }
    QFileDialog::accept();
  }

 private:
  void SelectFilterOf(const QString& pattern) {
    const QString patterns = QStringLiteral(" (") + pattern + u')';
    for (const QString& filter : nameFilters()) {
      if (filter.endsWith(patterns)) selectNameFilter(filter);
    }
  }
};

bool RunFileDialog(FileDialogState& state) {
  const bool save = state.mode == FileDialogState::Mode::kSave;
  FileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The filter list shows the captions as the program writes them.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  // An existing file is replaced without a question, and a name that does
  // not exist may be opened (the open command reports it).
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(state.mode == FileDialogState::Mode::kOpenMany ? QFileDialog::ExistingFiles
                                                                    : QFileDialog::AnyFile);
  dialog.setNameFilters(state.name_filters);
  if (state.filter_index >= 0 && state.filter_index < state.name_filters.size())
    dialog.selectNameFilter(state.name_filters[state.filter_index]);
  if (!state.file_name.isEmpty()) dialog.selectFile(state.file_name);
  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  state.file_name = chosen.first();
  state.file_names = chosen;
  const int filter = FilterIndex(state.name_filters, dialog.selectedNameFilter());
  if (filter >= 0) state.filter_index = filter;
  return true;
}

}  // namespace

Dialogs QtDialogs() {
  return Dialogs{
      .message = [](const QString& text) { ShowBox(QMessageBox::NoIcon, text); },
      .error = [](const QString& text) { ShowBox(QMessageBox::Critical, text); },
      .file = RunFileDialog,
      .png_size = RunPngSizeDialog,
  };
}

Dialogs& CurrentDialogs() {
  static Dialogs dialogs = QtDialogs();
  return dialogs;
}

void ShowMessage(const QString& text) { CurrentDialogs().message(text); }

void ShowErrorBox(std::string_view message) {
  CurrentDialogs().error(QString::fromStdString(ErrorBoxText(message)));
}

}  // namespace tomvela::app
