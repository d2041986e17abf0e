// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_run.h"

#include <future>
#include <new>
#include <ostream>
#include <system_error>

#include "cli/analyze_options.h"
#include "cli/analyze_run.h"
#include "cli/cli_options.h"
#include "cli/command_failures.h"
#include "cli/option_help.h"
#include "core/errors/errors.h"
#include "core/files/files.h"
#include "core/language/language.h"
#include "core/session/session.h"
#include "core/version.h"

namespace tomvela::cli {
namespace {

// A run's messages go to standard error; there are no fields or windows to
// update.
class MessagesToStream final : public RunFeedback {
 public:
  explicit MessagesToStream(std::ostream& err) : err_(err) {}
  void ShowMessage(std::string_view text) override { err_ << text << '\n'; }
  void SetSweepSettingsVisible(bool) override {}
  void SetFieldTexts(const JunctionTexts&) override {}
  void SetSweepTexts(const SweepTexts&) override {}

 private:
  std::ostream& err_;
};

InputSnapshot InputOf(const Options& o) {
  return {{o.nd.value_or(""), o.eps.value_or(""), o.vd.value_or(""), o.area.value_or("")},
          {o.start, o.end, o.step},
          {o.cv_file || o.cv_picture, o.inv_file || o.inv_picture}};
}

bool Ran(CommandResult result) {
  return result == CommandResult::kCompleted || result == CommandResult::kStoppedEarly;
}

// Standard output that could not take the bytes (closed, a full disk) is a
// failed write, as it is for a file.
void CheckWritten(std::ostream& out) {
  out.flush();
  if (!out) throw StreamWriteError();
}

void WriteLog(const CharacteristicLog& log, const std::string& file, std::ostream& out) {
  if (file != "-") {
    SaveLogToFile(log, file);
    return;
  }
  log.WriteText([&](std::string_view bytes) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  });
  CheckWritten(out);
}

PictureFormat FormatOf(const Options& o, const std::string& file) {
  return file == "-" ? o.picture.standard_output_format : PictureFormatOf(file);
}

// The charts draw every format but CSV, which comes from the log.
bool NeedsCharts(const Options& o) {
  for (const auto& file : {o.cv_picture, o.inv_picture}) {
    if (file && FormatOf(o, *file) != PictureFormat::kCsv) return true;
  }
  return false;
}

// A picture, or the plotted points, to file or standard output; the points
// come straight from the log, a piece at a time.
void WritePicture(const Options& o, PictureCharts* charts, const CharacteristicLog& log,
                  Characteristic c, const std::string& file, std::ostream& out) {
  const ByteSink to_out = [&out](std::string_view bytes) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  };
  const PictureFormat format = FormatOf(o, file);
  if (format == PictureFormat::kCsv && file != "-") {
    SavePlottedPointsCsv(c, log.points(), file);
  } else if (format == PictureFormat::kCsv) {
    WritePlottedPointsCsv(c, log.points(), to_out);
  } else if (file != "-") {
    WriteFileAtomically(file, charts->PictureBytes(c, format, o.picture.png));
  } else {
    to_out(charts->PictureBytes(c, format, o.picture.png));
  }
  if (file == "-") CheckWritten(out);
}

// --help and --version: text on standard output, which must take it.
int WriteInformation(const std::string& text, std::ostream& out, std::ostream& err) {
  out << text;
  out.flush();
  if (out) return 0;
  err << "tomvela-cli: " << ErrorBoxText(Translate(messages::kStreamWrite)) << '\n';
  return 1;
}

// Two files are formatted and written side by side: each is a hundred
// megabytes of numbers for a million-point sweep. Without a second thread
// (none to be had under a tight memory limit) they are written in turn.
void WriteLogs(const CharacteristicLog& cv, const CharacteristicLog& inv, const Options& o,
               std::ostream& out) {
  if (o.cv_file && o.inv_file && *o.cv_file != "-" && *o.inv_file != "-") {
    std::future<void> inv_done;
    try {
      inv_done = std::async(std::launch::async, [&] { SaveLogToFile(inv, *o.inv_file); });
    } catch (const std::system_error&) {
      SaveLogToFile(cv, *o.cv_file);
      SaveLogToFile(inv, *o.inv_file);
      return;
    }
    std::exception_ptr cv_error;
    try {
      SaveLogToFile(cv, *o.cv_file);
    } catch (...) {
      cv_error = std::current_exception();
    }
    inv_done.wait();
    if (cv_error) std::rethrow_exception(cv_error);
    inv_done.get();
    return;
  }
  if (o.cv_file) WriteLog(cv, *o.cv_file, out);
  if (o.inv_file) WriteLog(inv, *o.inv_file, out);
}

int Run(const Options& o, std::ostream& out, std::ostream& err, PictureCharts* pictures) {
  const InputSnapshot input = InputOf(o);
  if (o.open_file && !input.selection.Any()) {
    err << Translate(messages::kNoSelection) << '\n';
    return 1;
  }
  MessagesToStream feedback(err);
  CharacteristicLog logs[2];
  NullSeries unplotted[2];
  auto series = [&](Characteristic c) -> SeriesSink* {
    return pictures ? &pictures->Series(c) : &unplotted[IndexOf(c)];
  };
  CharacteristicRunner runner(
      NumberFormat{'.'}, feedback,
      {{&logs[0], &logs[1]}, {series(Characteristic::Cv), series(Characteristic::InvCapSquared)}});
  const CommandResult result =
      o.open_file ? runner.RunDataFile(*o.open_file, input) : runner.Start(input);
  if (!Ran(result)) return 1;
  WriteLogs(logs[0], logs[1], o, out);
  if (o.cv_picture) {
    WritePicture(o, pictures, logs[0], Characteristic::Cv, *o.cv_picture, out);
  }
  if (o.inv_picture) {
    WritePicture(o, pictures, logs[1], Characteristic::InvCapSquared, *o.inv_picture, out);
  }
  return 0;
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
           const PictureChartsFactory& make_pictures, const AnalysisFigureDrawer& draw_figure) {
  // The messages of the options follow --lang, so once it is known the
  // options are read again; an error before it is in the locale's language.
  SetLanguage(EnvironmentLanguage());
  if (IsAnalyzeCommand(arguments)) return RunAnalyze(arguments, out, err, draw_figure);
  const ParsedOptions parsed = ParseInChosenLanguage(&ParseOptions, arguments);
  if (!parsed.error.empty()) {
    err << "tomvela-cli: " << parsed.error << '\n' << Usage();
    return 2;
  }
  const Options& o = parsed.options;
  if (o.help) return WriteInformation(Help(), out, err);
  if (o.version) return WriteInformation("tomvela-cli " + std::string(kVersion) + "\n", out, err);
  std::unique_ptr<PictureCharts> pictures;
  return ReportingFailures(err, [&] {
    if (NeedsCharts(o)) {
      if (make_pictures) pictures = make_pictures();
      if (!pictures) throw Error(std::string(Translate(messages::kNoPictureSupport)));
    }
    return Run(o, out, err, pictures.get());
  });
}

}  // namespace tomvela::cli
