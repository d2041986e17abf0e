// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/analysis_project.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <system_error>

#include "core/errors/errors.h"
#include "core/files/files.h"
#include "core/language/language.h"
#include "core/report/report.h"

namespace tomvela::analysis {
namespace {

namespace fs = std::filesystem;

// Saves the curves of an analysis session as a JSON project and opens them again. The project
// holds no measured data, only each curve's file, sweep, inputs and a fingerprint of the file.
// Opening therefore checks the project text in full, reads the measured files again, refuses those
// that have changed, and analyses each sweep found with its saved inputs. A malformed project
// throws, while trouble with a measured file is listed beside the curves that did open. Writing
// and reading share their key names and value names, so the two sides must change together.
constexpr std::string_view kFormat = "tomvela-analysis";

// %1 the project.
constexpr std::string_view kNotAProject =
    TOMVELA_TRANSLATE_NOOP("Core", "%1 は Tomvela の解析ファイルではありません");
// %1 the project, %2 its version.
constexpr std::string_view kNewerProject = TOMVELA_TRANSLATE_NOOP(
    "Core", "%1 はこのプログラムより新しい版 (%2) の解析ファイルです");
// %1 the measured file.
constexpr std::string_view kFileChanged = TOMVELA_TRANSLATE_NOOP(
    "Core", "ファイル %1 は解析を保存した後に変わっているため開きませんでした");
// %1 the measured file, %2 the sweep.
constexpr std::string_view kSweepMissing =
    TOMVELA_TRANSLATE_NOOP("Core", "ファイル %1 に掃引 %2 がありません");

// Decides whether a measured file is still the one that was analysed; the defaulted comparison
// needs both size and hash to agree.
struct Fingerprint {
  std::uint64_t bytes = 0;
  std::string fnv1a64;  // 16 hex digits
  bool operator==(const Fingerprint&) const = default;
};

// Reads the file in pieces of 64 KiB, so memory does not grow with its size. A file that cannot be
// opened or fails during reading gives nullopt, not the hash of a part.
std::optional<Fingerprint> FingerprintOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // Start value of 64-bit FNV-1a; its prime follows in the loop. Saved projects hold hashes made
  // with both, so another value for either would make unchanged files look changed.
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  std::uint64_t bytes = 0;
  char piece[1 << 16];
  // The last, short piece makes read fail but still leaves its count in gcount. A file of 70000
  // bytes gives 65536, then 4464, then 0, which ends the loop.
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    const auto n = static_cast<std::size_t>(in.gcount());
    for (std::size_t i = 0; i < n; ++i) {
      // Through unsigned char first: where char is signed, a byte such as 0xE9 would otherwise be
      // widened with its sign and flip the upper bits of the hash too.
      hash ^= static_cast<std::uint64_t>(static_cast<unsigned char>(piece[i]));
      hash *= 0x100000001b3ULL;
    }
    bytes += n;
  }
  if (in.bad()) return std::nullopt;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex(16, '0');
  // Filled from the right, four bits at a time, so leading zeros stay and the text always has 16
  // digits: a hash of 0x1A ends in "001a".
  for (int k = 15; k >= 0; --k, hash >>= 4) hex[static_cast<std::size_t>(k)] = kHex[hash & 0xF];
  return Fingerprint{bytes, hex};
}

fs::path AbsoluteOf(const fs::path& path) {
  std::error_code ignored;
  const fs::path absolute = fs::absolute(path, ignored);
  // When no absolute path can be made, the path is used as given. Normalising removes "." and
  // inner "..", which the comparison by text in StoredPath relies on; symbolic links are not
  // followed.
  return (absolute.empty() ? path : absolute).lexically_normal();
}

// Relative to the project's folder when the file lies in it or under it.
std::string StoredPath(const std::string& file, const fs::path& project_folder) {
  const fs::path absolute = AbsoluteOf(file);
  const fs::path relative = absolute.lexically_relative(project_folder);
  // With the project in /data/p, /data/p/raw/a.txt is stored as "raw/a.txt", so the folder can be
  // moved as a whole. /data/b.txt would need "..", and a file on another drive has no relative
  // path; both are stored absolute.
  if (relative.empty() || *relative.begin() == "..") return absolute.generic_string();
  return relative.generic_string();
}

fs::path FolderOf(const std::string& project_path) {
  return AbsoluteOf(project_path).parent_path();
}

// The file as the program names it: a relative name joined to the project's
// folder as the project was given, so a relative project gives relative names.
std::string ResolvedPath(const std::string& stored, const std::string& project_path) {
  const fs::path path(stored);
  if (path.is_absolute()) return path.lexically_normal().string();
  // A project given as "runs/x.json" with "raw/a.txt" stored yields "runs/raw/a.txt", still
  // relative to the working folder.
  return (fs::path(project_path).parent_path() / path).lexically_normal().string();
}

// These names stand in saved projects: SourceName writes them and Entry::Origin refuses a name
// that is not here, so renaming one shuts out projects that use it.
constexpr std::pair<ValueSource, std::string_view> kSourceNames[] = {
    {ValueSource::kNone, "none"},
    {ValueSource::kOption, "option"},
    {ValueSource::kFile, "file"},
    {ValueSource::kMainWindow, "main_window"},
    {ValueSource::kTyped, "typed"}};

std::string_view SourceName(ValueSource source) {
  for (const auto& [s, name] : kSourceNames)
    if (s == source) return name;
  // A source missing from the table is written as "none" and so reads back as kNone.
  return "none";
}

void WriteCurve(JsonWriter& w, const SessionCurve& c, const std::string& stored,
                const std::optional<Fingerprint>& print) {
  const CurveInputs& in = c.inputs;
  w.BeginObject();
  w.Key("file");
  w.String(stored);
  w.Key("sweep");
  w.Integer(c.sweep);
  w.Key("bytes");
  // A file that could not be read has no fingerprint. Both keys are then null, and opening the
  // project goes on without comparing the file.
  if (print)
    w.Integer(static_cast<std::int64_t>(print->bytes));
  else
    w.Null();
  w.Key("fnv1a64");
  if (print)
    w.String(print->fnv1a64);
  else
    w.Null();
  w.Key("permittivity");
  w.Number(in.permittivity);
  w.Key("permittivity_source");
  w.String(SourceName(c.sources.permittivity));
  w.Key("area_mm2");
  w.Number(in.area_mm2);
  w.Key("area_source");
  w.String(SourceName(c.sources.area));
  w.Key("temperature_K");
  w.Number(in.temperature_k);
  w.Key("temperature_source");
  w.String(SourceName(c.sources.temperature));
  w.Key("area_sigma");
  w.Number(in.area_sigma);
  w.Key("eps_sigma");
  w.Number(in.eps_sigma);
  w.Key("from_V");
  w.Number(in.from_v);
  w.Key("to_V");
  w.Number(in.to_v);
  w.Key("bias");
  if (in.bias)
    w.String(BiasConventionName(*in.bias));
  else
    w.Null();
  w.Key("doping_type");
  if (in.doping_type)
    w.String(DopingTypeName(*in.doping_type));
  else
    w.Null();
  w.Key("profile_window");
  w.Integer(static_cast<std::int64_t>(in.profile_window));
  w.Key("model");
  // The same two words are listed in SavedCurveOf, which refuses others.
  if (in.impedance.model)
    w.String(*in.impedance.model == CapacitanceModel::kParallel ? "parallel" : "series");
  else
    w.Null();
  w.Key("frequency_Hz");
  w.Number(in.impedance.frequency_hz);
  w.Key("frequency_from_option");
  w.Bool(in.impedance.frequency_from_option);
  w.Key("rs_ohm");
  w.Number(in.impedance.rs_ohm);
  w.Key("rs_auto");
  w.Bool(in.impedance.rs_automatic);
  w.EndObject();
}

// A member of a saved curve, refusing a value of the wrong kind: a hand-edited
// project that says something else than it seems is no project.
class Entry {
 public:
  Entry(const JsonValue& value, const std::string& project) : value_(value), project_(project) {}

  [[noreturn]] void Refuse() const {
    throw Error(Substitute(Translate(kNotAProject), {project_}));
  }

  // A missing key and a null both mean "not set" and give nullptr; only a value of another kind is
  // refused. Callers can thus treat a project that lacks a key like one whose value was never
  // entered.
  const JsonValue* Member(std::string_view key, JsonValue::Kind kind) const {
    const JsonValue* v = value_.Find(key);
    if (!v || v->kind == JsonValue::Kind::kNull) return nullptr;
    if (v->kind != kind) Refuse();
    return v;
  }
  std::optional<double> Number(std::string_view key) const {
    const JsonValue* v = Member(key, JsonValue::Kind::kNumber);
    return v ? std::optional(v->number) : std::nullopt;
  }
  std::optional<std::string> Text(std::string_view key) const {
    const JsonValue* v = Member(key, JsonValue::Kind::kString);
    return v ? std::optional(v->text) : std::nullopt;
  }
  bool Flag(std::string_view key) const {
    const JsonValue* v = Member(key, JsonValue::Kind::kBool);
    // A flag that is absent or null counts as false.
    return v && v->boolean;
  }
  ValueSource Origin(std::string_view key) const {
    const std::optional<std::string> name = Text(key);
    if (!name) return ValueSource::kNone;
    for (const auto& [s, n] : kSourceNames)
      if (n == *name) return s;
    // Reached when the text is none of the known names. A wrong origin is refused, not turned into
    // kNone, which would hide the edit.
    Refuse();
  }
  // One of the names, or none for null; any other text is refused.
  template <class T>
  std::optional<T> Choice(std::string_view key,
                          std::initializer_list<std::pair<T, std::string_view>> names) const {
    const std::optional<std::string> name = Text(key);
    if (!name) return std::nullopt;
    for (const auto& [value, n] : names)
      if (n == *name) return value;
    Refuse();
  }

 private:
  // Both are references, so an Entry must not outlive the JSON value and the path it was made
  // from.
  const JsonValue& value_;
  const std::string& project_;
};

struct SavedCurve {
  std::string file;  // as the program names it
  int sweep = 1;
  std::optional<Fingerprint> print;
  CurveInputs inputs;
  CurveSources sources;
};

SavedCurve SavedCurveOf(const JsonValue& value, const std::string& project_path) {
  if (value.kind != JsonValue::Kind::kObject) Entry(value, project_path).Refuse();
  const Entry e(value, project_path);
  SavedCurve s;
  const std::optional<std::string> file = e.Text("file");
  const std::optional<double> sweep = e.Number("sweep");
  // The range is checked before the cast below, since converting a double that does not fit in int
  // is undefined. The file name must be there and not empty, as nothing can be loaded without it.
  if (!file || file->empty() || !sweep || *sweep < 1 || *sweep > 1e9) e.Refuse();
  s.file = ResolvedPath(*file, project_path);
  s.sweep = static_cast<int>(*sweep);
  const std::optional<double> bytes = e.Number("bytes");
  const std::optional<std::string> hash = e.Text("fnv1a64");
  if (bytes && hash) s.print = Fingerprint{static_cast<std::uint64_t>(*bytes), *hash};
  CurveInputs& in = s.inputs;
  in.permittivity = e.Number("permittivity");
  in.area_mm2 = e.Number("area_mm2");
  in.temperature_k = e.Number("temperature_K");
  in.area_sigma = e.Number("area_sigma");
  in.eps_sigma = e.Number("eps_sigma");
  in.from_v = e.Number("from_V");
  in.to_v = e.Number("to_V");
  in.bias = e.Choice<BiasConvention>(
      "bias", {{BiasConvention::kForwardPositive, BiasConventionName(BiasConvention::kForwardPositive)},
               {BiasConvention::kReversePositive, BiasConventionName(BiasConvention::kReversePositive)}});
  in.doping_type = e.Choice<DopingType>(
      "doping_type", {{DopingType::kN, DopingTypeName(DopingType::kN)},
                      {DopingType::kP, DopingTypeName(DopingType::kP)}});
  if (const std::optional<double> window = e.Number("profile_window")) {
    // Put as a negation so that a NaN, which fails both comparisons, is refused as well. The bound
    // also keeps the cast to size_t in range.
    if (!(*window >= 0 && *window <= 1e6)) e.Refuse();
    in.profile_window = static_cast<std::size_t>(*window);
  }
  in.impedance.model = e.Choice<CapacitanceModel>(
      "model", {{CapacitanceModel::kParallel, "parallel"}, {CapacitanceModel::kSeries, "series"}});
  in.impedance.frequency_hz = e.Number("frequency_Hz");
  in.impedance.frequency_from_option = e.Flag("frequency_from_option");
  in.impedance.rs_ohm = e.Number("rs_ohm");
  in.impedance.rs_automatic = e.Flag("rs_auto");
  // Filled by position, so this order has to follow the one CurveSources declares.
  s.sources = {e.Origin("permittivity_source"), e.Origin("area_source"),
               e.Origin("temperature_source")};
  return s;
}

std::vector<SavedCurve> SavedCurvesOf(const std::string& text, const std::string& project_path) {
  const std::optional<JsonValue> root = ParseJson(text);
  // Always throws, so the code after each check may use the pointers that the check tested.
  const auto refuse = [&] { throw Error(Substitute(Translate(kNotAProject), {project_path})); };
  if (!root || root->kind != JsonValue::Kind::kObject) refuse();
  const JsonValue* format = root->Find("format");
  const JsonValue* version = root->Find("version");
  const JsonValue* curves = root->Find("curves");
  if (!format || format->kind != JsonValue::Kind::kString || format->text != kFormat) refuse();
  if (!version || version->kind != JsonValue::Kind::kNumber || version->number < 1) refuse();
  // Asked before the curves are looked at: a newer version may store them in another way, and the
  // user should then hear of the version, not that this is no project. Versions from 1 up to the
  // current one go on.
  if (version->number > kAnalysisProjectVersion) {
    throw Error(Substitute(Translate(kNewerProject), {project_path, FiniteNumber(version->number)}));
  }
  if (!curves || curves->kind != JsonValue::Kind::kArray) refuse();
  std::vector<SavedCurve> saved;
  // One malformed curve refuses the whole project, as the exception leaves this loop.
  for (const JsonValue& c : curves->items) saved.push_back(SavedCurveOf(c, project_path));
  return saved;
}

std::string ProjectBytes(const std::string& path) {
  // Given to the file system calls so that they report through it and do not throw their own
  // exception type; this function's own checks throw Error.
  std::error_code error;
  if (!fs::exists(path, error)) throw Error(reader_messages::NotFound(path));
  // Checked before opening, because on some systems a folder opens as a stream and fails only when
  // read.
  if (fs::is_directory(path, error)) throw Error(reader_messages::IsFolder(path));
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Error(reader_messages::CannotRead(path));
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (in.bad()) throw Error(reader_messages::CannotRead(path));
  return bytes;
}

// The curve analysed with what was saved; a failure is its error, as the
// session shows one, led by the file and the sweep.
void AnalyseAsSaved(SessionCurve& c, const SavedCurve& saved) {
  // Set before the analysis, since SettingsOf takes its settings from the curve. They also stay
  // when the analysis fails, so the curve keeps what the user had entered.
  c.inputs = saved.inputs;
  c.sources = saved.sources;
  try {
    c.analysis = AnalyzeCurve(*c.measured, SettingsOf(c));
    c.error.clear();
  } catch (const Error& e) {
    // Either the analysis or the error is set, not both: a failure drops any analysis the loaded
    // curve brought along, just as success clears its error.
    c.analysis.reset();
    c.error = Substitute(Translate(texts::kInSweep), {c.file, std::to_string(c.sweep), e.what()});
  }
}

}  // namespace

std::string AnalysisProjectText(const std::vector<const SessionCurve*>& curves,
                                const std::string& project_path) {
  const fs::path folder = FolderOf(project_path);
  std::map<std::string, std::optional<Fingerprint>> prints;
  JsonWriter w;
  w.BeginObject();
  w.Key("format");
  w.String(kFormat);
  w.Key("version");
  w.Integer(kAnalysisProjectVersion);
  w.Key("curves");
  w.BeginArray();
  for (const SessionCurve* c : curves) {
    // Several sweeps often share a file, so each file is hashed once. One that could not be read
    // is remembered as nullopt and not tried again.
    auto found = prints.find(c->file);
    if (found == prints.end()) found = prints.emplace(c->file, FingerprintOf(c->file)).first;
    WriteCurve(w, *c, StoredPath(c->file, folder), found->second);
  }
  w.EndArray();
  w.EndObject();
  return w.text() + "\n";
}

void SaveAnalysisProject(const AnalysisSession& session, const std::string& project_path) {
  std::vector<const SessionCurve*> curves;
  // Pointers into the session, valid here because it is not changed before the text is made.
  for (std::size_t i = 0; i < session.size(); ++i) curves.push_back(&session.curve(i));
  // The text is built in full before the write starts, so a failure while building it leaves an
  // existing project untouched.
  WriteFileAtomically(project_path, AnalysisProjectText(curves, project_path));
}

OpenedAnalysis OpenAnalysisProject(const std::string& project_path) {
  // All of the project is parsed and checked before a measured file is read; what is wrong with
  // the project itself throws from here.
  const std::vector<SavedCurve> saved = SavedCurvesOf(ProjectBytes(project_path), project_path);
  OpenedAnalysis opened;
  // Each file read once, however many of its sweeps were saved; a file that
  // failed is named once.
  std::map<std::string, std::optional<std::vector<SessionCurve>>> files;
  for (const SavedCurve& s : saved) {
    auto found = files.find(s.file);
    if (found == files.end()) {
      std::optional<std::vector<SessionCurve>> read;
      try {
        // A file that cannot be read is named by the reader below.
        const std::optional<Fingerprint> now = s.print ? FingerprintOf(s.file) : std::nullopt;
        // Thrown only to reach the handler below, so a changed file is listed as a problem just
        // like an unreadable one and the other files still open.
        if (now && *now != *s.print) throw Error(Substitute(Translate(kFileChanged), {s.file}));
        // No defaults are needed, as AnalyseAsSaved replaces the inputs of each curve it takes.
        read = LoadMeasured(s.file, CurveDefaults{});
      } catch (const Error& e) {
        opened.problems.push_back({s.file, e.what()});
      }
      found = files.emplace(s.file, std::move(read)).first;
    }
    // The file failed at its first sweep and was reported then, so its further sweeps are passed
    // over without another message.
    if (!found->second) continue;
    const std::vector<SessionCurve>& curves = *found->second;
    // Found by sweep number, not by position in the file's list.
    const auto curve = std::find_if(curves.begin(), curves.end(),
                                    [&](const SessionCurve& c) { return c.sweep == s.sweep; });
    if (curve == curves.end()) {
      // Only this sweep is lost: with sweeps 1 and 5 saved from a file that holds 3, sweep 1 opens
      // and 5 is listed.
      opened.problems.push_back(
          {s.file, Substitute(Translate(kSweepMissing), {s.file, std::to_string(s.sweep)})});
      continue;
    }
    // A copy, because the loaded curves stay in files for later entries, which may even name the
    // same sweep with other inputs.
    SessionCurve c = *curve;
    AnalyseAsSaved(c, s);
    opened.curves.push_back(std::move(c));
  }
  return opened;
}

}  // namespace tomvela::analysis
