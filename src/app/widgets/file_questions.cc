// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/widgets/file_questions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <iterator>
#include <string_view>

#include "app/widgets/file_filter.h"
#include "core/files/files.h"

namespace tomvela::app {
namespace {

// The dialogs' filters as the program declares them: caption|patterns|...
constexpr const char* kLogFilter = QT_TRANSLATE_NOOP(
    "FileQuestions", "ﾃｷｽﾄﾌｧｲﾙ(*.txt)|*.txt|ｿｰｽﾌｧｲﾙ(*.cpp,*.c,*.h)|*.cpp;*.c;*.h");
constexpr const char* kOpenFilter = QT_TRANSLATE_NOOP("FileQuestions", "ﾃｷｽﾄ|*.txt");
// The formats for papers and other programs come after the first seven, so
// that those keep their places in the list.
constexpr const char* kPictureFilter = QT_TRANSLATE_NOOP(
    "FileQuestions",
    "ビットマップ (*.bmp)|*.bmp|"
    "JPEG イメージファイル (*.jpg)|*.jpg|"
    "JPEG イメージファイル (*.jpeg)|*.jpeg|"
    "アイコン (*.ico)|*.ico|"
    "エンハンス メタファイル (*.emf)|*.emf|"
    "メタファイル (*.wmf)|*.wmf|"
    "すべてのファイル (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|"
    "PNG イメージファイル (*.png)|*.png|"
    "SVG イメージファイル (*.svg)|*.svg|"
    "PDF ファイル (*.pdf)|*.pdf|"
    "CSV ファイル (プロットした点) (*.csv)|*.csv");
// The analysis window's charts: the formats for papers and other programs
// alone, in the order of kExportFormats.
constexpr const char* kWorkspaceChartFilter =
    QT_TRANSLATE_NOOP("FileQuestions",
                      "PNG イメージファイル (*.png)|*.png|"
                      "SVG イメージファイル (*.svg)|*.svg|"
                      "PDF ファイル (*.pdf)|*.pdf|"
                      "CSV ファイル (プロットした点) (*.csv)|*.csv");

// The files the measured-data reader takes: its kind comes from the content,
// so any name may be opened.
constexpr const char* kMeasuredFilter = QT_TRANSLATE_NOOP(
    "FileQuestions",
    "測定データ (*.txt;*.csv;*.tsv;*.dat)|*.txt;*.csv;*.tsv;*.dat|すべてのファイル (*)|*");
constexpr const char* kProjectFilter = QT_TRANSLATE_NOOP(
    "FileQuestions", "Tomvela の解析 (*.tomvela)|*.tomvela|すべてのファイル (*)|*");
constexpr const char* kSummaryFilter =
    QT_TRANSLATE_NOOP("FileQuestions", "CSV ファイル (*.csv)|*.csv|すべてのファイル (*)|*");

// The picture filters whose format is not a bitmap, by their place in the
// list; a name confirmed with one of them and typed without an extension
// gets the format's extension.
constexpr int kFirstExportFilter = 7;
constexpr PictureFormat kExportFormats[] = {PictureFormat::kPng, PictureFormat::kSvg,
                                            PictureFormat::kPdf, PictureFormat::kCsv};

// The name a save dialog starts with: the pattern of its first filter.
constexpr const char* kLogStartName = "*.txt";
constexpr const char* kPictureStartName = "*.bmp";
constexpr const char* kSummaryStartName = "*.csv";
constexpr const char* kWorkspaceChartStartName = "*.png";

// A filter in the interface's language.
QStringList Filters(const char* filter) {
  return NameFilters(QCoreApplication::translate("FileQuestions", filter));
}

std::optional<std::string> Ask(FileDialogState& dialog) {
  if (!CurrentDialogs().file(dialog)) return std::nullopt;
  return dialog.file_name.toStdString();
}

// The chosen name, with the extension of the chosen export filter when it
// has none. The bitmap filters add nothing: a bitmap is saved under the name
// as typed.
QString WithFilterExtension(const FileDialogState& dialog, int first_export = kFirstExportFilter) {
  const int format = dialog.filter_index - first_export;
  if (format < 0 || format >= static_cast<int>(std::size(kExportFormats))) return dialog.file_name;
  if (!QFileInfo(dialog.file_name).suffix().isEmpty()) return dialog.file_name;
  const std::string_view extension = ExtensionOf(kExportFormats[format]);
  return dialog.file_name +
         QString::fromLatin1(extension.data(), static_cast<qsizetype>(extension.size()));
}

}  // namespace

FileQuestions::FileQuestions() {
  log_dialog_.name_filters = Filters(kLogFilter);
  picture_dialog_.name_filters = Filters(kPictureFilter);
  open_dialog_.mode = FileDialogState::Mode::kOpen;
  open_dialog_.name_filters = Filters(kOpenFilter);
  measured_dialog_.mode = FileDialogState::Mode::kOpenMany;
  measured_dialog_.name_filters = Filters(kMeasuredFilter);
  summary_dialog_.name_filters = Filters(kSummaryFilter);
  workspace_chart_dialog_.name_filters = Filters(kWorkspaceChartFilter);
  project_save_dialog_.name_filters = Filters(kProjectFilter);
  project_open_dialog_.mode = FileDialogState::Mode::kOpen;
  project_open_dialog_.name_filters = Filters(kProjectFilter);
}

std::optional<std::string> FileQuestions::AskSavePath(SaveQuestion question) {
  if (question == SaveQuestion::kPicture) return AskPicturePath(picture_dialog_);
  log_dialog_.file_name = QString::fromUtf8(kLogStartName);
  return Ask(log_dialog_);
}

std::optional<std::string> FileQuestions::AskPicturePath(FileDialogState& dialog) {
  dialog.file_name = QString::fromUtf8(kPictureStartName);
  if (!Ask(dialog)) return std::nullopt;
  dialog.file_name = WithFilterExtension(dialog);
  const std::string path = dialog.file_name.toStdString();
  if (PictureFormatOf(path) == PictureFormat::kPng && !CurrentDialogs().png_size(png_size_)) {
    return std::nullopt;
  }
  return path;
}

std::optional<std::string> FileQuestions::AskOpenPath() { return Ask(open_dialog_); }

std::vector<std::string> FileQuestions::AskMeasuredPaths() {
  if (!CurrentDialogs().file(measured_dialog_)) return {};
  std::vector<std::string> paths;
  for (const QString& name : measured_dialog_.file_names) paths.push_back(name.toStdString());
  return paths;
}

std::optional<std::string> FileQuestions::AskSummaryCsvPath() {
  summary_dialog_.file_name = QString::fromUtf8(kSummaryStartName);
  if (!Ask(summary_dialog_)) return std::nullopt;
  if (summary_dialog_.filter_index == 0 && QFileInfo(summary_dialog_.file_name).suffix().isEmpty())
    summary_dialog_.file_name += QStringLiteral(".csv");
  return summary_dialog_.file_name.toStdString();
}

std::optional<std::string> FileQuestions::AskAnalysisSavePath() {
  FileDialogState& dialog = project_save_dialog_;
  dialog.file_name = QStringLiteral("*.tomvela");
  if (!Ask(dialog)) return std::nullopt;
  if (dialog.filter_index == 0 && QFileInfo(dialog.file_name).suffix().isEmpty())
    dialog.file_name += QStringLiteral(".tomvela");
  return dialog.file_name.toStdString();
}

std::optional<std::string> FileQuestions::AskAnalysisOpenPath() {
  return Ask(project_open_dialog_);
}

std::optional<std::string> FileQuestions::AskWorkspaceChartPath() {
  FileDialogState& dialog = workspace_chart_dialog_;
  dialog.file_name = QString::fromUtf8(kWorkspaceChartStartName);
  if (!Ask(dialog)) return std::nullopt;
  dialog.file_name = WithFilterExtension(dialog, 0);
  const std::string path = dialog.file_name.toStdString();
  if (PictureFormatOf(path) != PictureFormat::kCsv && !CurrentDialogs().png_size(png_size_)) {
    return std::nullopt;
  }
  return path;
}

}  // namespace tomvela::app
