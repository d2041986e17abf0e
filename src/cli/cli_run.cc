#include "cli/cli_run.h"

#include <future>
#include <ostream>

#include "core/error.h"
#include "core/main_commands.h"
#include "core/messages.h"

namespace tomvela::cli {
namespace {

constexpr const char* kVersion = "tomvela-cli 1.00 beta 1\n";

bool Ran(CommandResult result) {
  return result == CommandResult::kCompleted || result == CommandResult::kStoppedEarly;
}

void WriteLog(const CharacteristicLog& log, const std::string& file, std::ostream& out) {
  if (file != "-") {
    SaveLogToFile(log, file);
    return;
  }
  log.WriteText([&](std::string_view bytes) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  });
  out.flush();
  if (!out) throw StreamWriteError();
}

// Two files are formatted and written side by side: each is a hundred
// megabytes of numbers for a million-point sweep.
void WriteLogs(CliView& view, const Options& o, std::ostream& out) {
  const CharacteristicLog& cv = view.Log(Characteristic::Cv);
  const CharacteristicLog& inv = view.Log(Characteristic::InvCapSquared);
  if (o.cv_file && o.inv_file && *o.cv_file != "-" && *o.inv_file != "-") {
    auto inv_done = std::async(std::launch::async, [&] { SaveLogToFile(inv, *o.inv_file); });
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

int Run(const Options& o, std::ostream& out, std::ostream& err, PictureSaver* pictures) {
  CliView view(o, err, pictures);
  MainCommands commands(view, NumberFormat{'.'});
  const bool selected = view.IsSelected(Characteristic::Cv) ||
                        view.IsSelected(Characteristic::InvCapSquared);
  if (o.open_file && !selected) {
    err << messages::kNoSelection << '\n';
    return 1;
  }
  const CommandResult result = o.open_file ? commands.Open1Click() : commands.Button1Click();
  if (!Ran(result)) return 1;
  WriteLogs(view, o, out);
  if (o.cv_picture) view.SaveChartPicture(Characteristic::Cv, *o.cv_picture);
  if (o.inv_picture) view.SaveChartPicture(Characteristic::InvCapSquared, *o.inv_picture);
  return 0;
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
           const PictureSaverFactory& make_pictures) {
  const ParsedOptions parsed = ParseOptions(arguments);
  if (!parsed.error.empty()) {
    err << "tomvela-cli: " << parsed.error << '\n' << kUsage;
    return 2;
  }
  const Options& o = parsed.options;
  if (o.help) {
    out << kUsage;
    return 0;
  }
  if (o.version) {
    out << kVersion;
    return 0;
  }
  std::unique_ptr<PictureSaver> pictures;
  try {
    if ((o.cv_picture || o.inv_picture)) {
      if (make_pictures) pictures = make_pictures();
      if (!pictures) throw Error("この tomvela-cli は画像の保存に対応していません");
    }
    return Run(o, out, err, pictures.get());
  } catch (const Error& e) {
    err << ErrorBoxText(e.what()) << '\n';
    return 1;
  }
}

}  // namespace tomvela::cli
