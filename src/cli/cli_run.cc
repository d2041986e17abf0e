#include "cli/cli_run.h"

#include <future>
#include <new>
#include <system_error>
#include <ostream>

#include "cli/analyze_options.h"
#include "cli/analyze_run.h"
#include "cli/cli_options.h"
#include "core/error.h"
#include "core/messages.h"
#include "core/session/characteristic_runner.h"

namespace tomvela::cli {
namespace {

constexpr const char* kVersion = "tomvela-cli 1.00 beta 1\n";

// A run's messages go to standard error; there are no fields or windows to
// update.
class MessagesToStream final : public RunFeedback {
 public:
  explicit MessagesToStream(std::ostream& err) : err_(err) {}
  void ShowMessage(std::string_view text) override { err_ << text << '\n'; }
  void SetSweepSettingsVisible(bool) override {}
  void SetFieldTexts(const JunctionTexts&) override {}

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

void WritePicture(PictureCharts& charts, Characteristic c, const std::string& file,
                  std::ostream& out) {
  if (file != "-") {
    charts.SaveChartPicture(c, file);
    return;
  }
  const std::string bytes = charts.PictureBytes(c);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  CheckWritten(out);
}

// --help and --version: text on standard output, which must take it.
int WriteInformation(const char* text, std::ostream& out, std::ostream& err) {
  out << text;
  out.flush();
  if (out) return 0;
  err << "tomvela-cli: " << ErrorBoxText(messages::kStreamWrite) << '\n';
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
    err << messages::kNoSelection << '\n';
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
  if (o.cv_picture) WritePicture(*pictures, Characteristic::Cv, *o.cv_picture, out);
  if (o.inv_picture) WritePicture(*pictures, Characteristic::InvCapSquared, *o.inv_picture, out);
  return 0;
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
           const PictureChartsFactory& make_pictures) {
  if (IsAnalyzeCommand(arguments)) return RunAnalyze(arguments, out, err);
  const ParsedOptions parsed = ParseOptions(arguments);
  if (!parsed.error.empty()) {
    err << "tomvela-cli: " << parsed.error << '\n' << kUsage;
    return 2;
  }
  const Options& o = parsed.options;
  if (o.help) return WriteInformation(kUsage, out, err);
  if (o.version) return WriteInformation(kVersion, out, err);
  std::unique_ptr<PictureCharts> pictures;
  try {
    if (o.cv_picture || o.inv_picture) {
      if (make_pictures) pictures = make_pictures();
      if (!pictures) throw Error(std::string(messages::kNoPictureSupport));
    }
    return Run(o, out, err, pictures.get());
  } catch (const Error& e) {
    err << ErrorBoxText(e.what()) << '\n';
    return 1;
  } catch (const std::bad_alloc&) {
    err << messages::kOutOfMemory << '\n';
    return 1;
  }
}

}  // namespace tomvela::cli
