// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the analysis window holds: the measured curves the user opened (one
// per sweep of each file), what the user set for each (es, area, temperature,
// fit range) and each curve's analysis, redone whenever a setting changes.
// No Qt: the window shows what curve() and the plots (curve_plot.h) give and
// calls the setters; the summary goes to the clipboard or a CSV file as text.
//
//   LoadMeasured("cigs-303K.txt", {.permittivity = 10})
//     -> one curve: area 57 mm² and T 303 K from the file, automatic range
//   Add(that); SetRange(0, 0.0, 0.4)
//     -> curve(0).analysis: 9 points fitted, N ≈ 2.65e16 cm⁻³, V0 ≈ 0.518 V
//   SetRange(0, 5.0, 6.0)
//     -> throws Error "指定した電圧範囲に測定点がありません"; curve(0) unchanged
//   EnterPermittivity(0, "x")
//     -> throws Error "'x' は浮動小数点数ではありません"; curve(0) unchanged
//   SummaryTsv()
//     -> "file\tsweep\ttemperature_K\tfrequency_Hz\tfrom_V\tto_V\tpoints\tnd_cm3\t...\n"
//        "cigs-303K.txt\t1\t303\t\t0\t0.4\t9\t2.647...e+16\t...\n"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/analysis.h"
#include "core/measured/measured.h"
#include "core/model/model.h"
#include "core/report/report.h"
#include "core/text/text.h"

namespace tomvela::analysis {

struct ModelTexts;  // fitted_model.h, which uses the curves below

// Where a curve's values come from when the user has not typed them: the
// command line's options win over the file, the file over the main window's
// fields (given as numbers; empty when the field is not a usable number).
struct CurveDefaults {
  AnalysisSettings
      options;  // --eps, --area, --temperature, --area-sigma, --eps-sigma (range unused)
  std::optional<double> field_permittivity;
  std::optional<double> field_area_mm2;
};

// The defaults with the main window's fields as typed there: a field that is
// not a number (empty, say) gives nothing.
//   DefaultsOf({}, "11,7", "", {','}) -> {{}, 11.7, none}
CurveDefaults DefaultsOf(const AnalysisSettings& options, std::string_view field_permittivity,
                         std::string_view field_area_mm2, NumberFormat format);

// Where a curve's es, S or T came from: the command line, the file, the main
// window's field, the user typing it into the analysis window; none while the
// curve has no value.
enum class ValueSource { kNone, kOption, kFile, kMainWindow, kTyped };
struct CurveSources {
  ValueSource permittivity = ValueSource::kNone;
  ValueSource area = ValueSource::kNone;
  ValueSource temperature = ValueSource::kNone;

  bool operator==(const CurveSources&) const = default;
};

// What a curve is analysed with. Empty permittivity or area: unknown, and the
// curve cannot be analysed until the user types one (the area is not needed
// for a curve per unit area). Neither from_v nor to_v: automatic range. No
// bias: the fit's slope decides; no doping type: N is the doping density.
struct CurveInputs {
  std::optional<double> permittivity;
  std::optional<double> area_mm2;
  std::optional<double> temperature_k;
  std::optional<double> from_v, to_v;
  std::optional<BiasConvention> bias;
  std::optional<DopingType> doping_type;
  std::size_t profile_window = kDefaultProfileWindow;  // points per N(W) slope
  std::optional<double> area_sigma;  // the area's relative σ (tomvela --area-sigma)
  std::optional<double> eps_sigma;   // es's relative σ (tomvela --eps-sigma)
  ImpedanceSettings impedance;       // from the options and the file's frequency

  bool operator==(const CurveInputs&) const = default;
};

struct SessionCurve {
  int id = 0;        // given by AnalysisSession::Add, never given again
  std::string file;  // as opened
  int sweep = 1;
  FileKind kind = FileKind::kDelimitedText;
  FileFacts facts;
  std::vector<Note> notes;  // the reader's
  CurveInputs inputs;
  CurveSources sources;  // of inputs' es, area and T
  // The points as read, kept to redo the analysis with another area.
  std::shared_ptr<const MeasuredCurve> measured;
  std::optional<CurveAnalysis> analysis;  // empty while the curve cannot be analysed
  std::string error;                      // why not, in the interface's language
  int colour = 0;                         // palette index, kept while the curve is listed
};

// What the curve is analysed with. Throws Error, asking for what is missing
// as the window asks for it, when it has no es, or no area and is not a
// curve per unit area.
//   es 10, area 57, T 303, 0..0.4 V -> {10, 57, 303, none, 0, 0.4, 5, none, none}
CurveSettings SettingsOf(const SessionCurve& curve);

// Reads path and analyses each of its curves with the defaults (the
// options' bias, doping type and profile window too) and an automatic range. A curve that reads but
// cannot be analysed (no es, say) is returned with its error, for the user to mend: tomvela-cli's
// text led by the file and the sweep ("ファイル a.csv (掃引 1): 比誘電率がわかりません ...").
// Throws Error, the reader's message naming the file, when the file cannot be read. Safe on any
// thread. A file whose header states an area the reader could not use (no
// unit: a note says so) is never given the main window's: its area stays
// unknown for the user to type, rather than the last device's.
//   header "Area: 0.5", main window S 57 -> area none, source kNone
std::vector<SessionCurve> LoadMeasured(const std::string& path, const CurveDefaults& defaults,
                                       const ColumnChoice& columns = {});

class AnalysisSession {
 public:
  // field_format: the decimal separator of the fields the Enter commands read.
  explicit AnalysisSession(NumberFormat field_format = {}) : field_format_(field_format) {}

  // Appends curves, each given the next id and the next colour.
  void Add(std::vector<SessionCurve> curves);
  std::size_t size() const { return curves_.size(); }
  const SessionCurve& curve(std::size_t index) const { return curves_.at(index); }

  // Each setter analyses the curve again with the new value. When that fails
  // it throws Error (the user's message) and the curve keeps its inputs and
  // results, except for a curve that had no results: it takes the value and
  // keeps the error, so the user can mend the rest (the setter still throws,
  // with the reason it is not analysable yet). A value that is not positive
  // and finite is refused on any curve and never taken.
  // Only what the value changes is redone: a range or T refits (a few ms for
  // a million points), es profiles again, an area prepares again from the
  // points as read; an area on a curve per unit area changes only the plots.
  // A value taken is the user's: its source becomes kTyped (kNone for an
  // unknown T).
  //   no es yet: SetArea(i, 2) -> throws "比誘電率がわかりません (...)", area 2 kept
  //              SetPermittivity(i, 10) -> analysed, error ""
  void SetPermittivity(std::size_t index, double permittivity);
  void SetArea(std::size_t index, double area_mm2);
  void SetTemperature(std::size_t index, std::optional<double> temperature_k);
  // from and to in either order; neither: automatic.
  void SetRange(std::size_t index, std::optional<double> from_v, std::optional<double> to_v);
  // The relative σ of the area and of es (tomvela --area-sigma, --eps-sigma):
  // 0 <= f < 1, none for no such share. Only N's budget is redone; a σ
  // outside [0, 1) is refused on any curve (kBadAreaSigma, kBadEpsSigma).
  //   N 1e16: SetPermittivitySigma(i, 0.1) -> σN εs 1e15;  1.0 -> throws
  void SetAreaSigma(std::size_t index, std::optional<double> fraction);
  void SetPermittivitySigma(std::size_t index, std::optional<double> fraction);
  // A range dragged with the mouse: each end moves to the voltage of the
  // nearest point as read, so the fields show a measured voltage rather than
  // the mouse's (-0.0619047619047617 over points 0, 0.05, ... -> 0).
  //   points 0, 0.05, ..., 0.4: DragRange(i, 0.061, 0.33) -> SetRange(i, 0.05, 0.35)
  void DragRange(std::size_t index, double from_v, double to_v);
  // The same from the analysis window's fields as typed, in the field
  // format: a text that is no number throws the conversion error naming it
  // and changes nothing. An empty (or blank) T is unknown, an empty range end
  // open.
  //   EnterTemperature(i, " ") -> T unknown;  EnterRange(i, "0,4", "") -> from 0.4 V up
  void EnterPermittivity(std::size_t index, std::string_view text);
  void EnterArea(std::size_t index, std::string_view text);
  void EnterTemperature(std::size_t index, std::string_view text);
  void EnterRange(std::size_t index, std::string_view from, std::string_view to);
  // The σ fields as typed: empty (or blank) is none.
  //   EnterAreaSigma(i, "0,05") -> 0.05;  "" -> none;  "x", "1", "-0.1" -> throws
  void EnterAreaSigma(std::size_t index, std::string_view text);
  void EnterPermittivitySigma(std::size_t index, std::string_view text);
  // The window's choices: the bias convention refits (none: from the slope),
  // the doping type only names N, the profile window (odd, at least 3;
  // anything else is refused as a value that is not positive is) profiles
  // again. The profile window as typed: a whole number.
  //   EnterProfileWindow(i, "7") -> N(W) over 7 points;  "4", "5.5", "x" -> throws
  void SetBias(std::size_t index, std::optional<BiasConvention> bias);
  void SetDopingType(std::size_t index, std::optional<DopingType> type);
  void SetProfileWindow(std::size_t index, std::size_t window);
  void EnterProfileWindow(std::size_t index, std::string_view text);
  // How C comes from the file's pair (core/analysis/impedance.h), as
  // tomvela-cli's --model and --rs say it: both convert the points as read
  // again. Rs >= 0 [Ω]; none, or an empty (blank) text: no correction;
  // "auto" (EstimateSeriesResistance): the largest Rs the sweep allows. An Rs
  // above Re Z at a point of the range, or with the series model, is refused
  // (impedance.h) and the curve keeps its Rs; with an Rs a new range converts
  // the points again, since the guard judges the range's points.
  //   Cp-G file at 1 MHz: SetModel(i, kSeries) -> fitted Cs = Cp (1 + D²)
  //   EnterSeriesResistance(i, "1000") -> Rs 1 kΩ removed;  "-1", "x" -> throws
  //   EnterSeriesResistance(i, "auto") -> Rs = the smallest Re Z of the sweep
  //   Re Z 1.1 kΩ: EnterSeriesResistance(i, "3000") -> throws, naming 1100 Ω
  void SetModel(std::size_t index, std::optional<CapacitanceModel> model);
  void SetSeriesResistance(std::size_t index, std::optional<double> rs_ohm);
  void EstimateSeriesResistance(std::size_t index);
  void EnterSeriesResistance(std::size_t index, std::string_view text);
  void Remove(std::size_t index);
  void Clear();
  // Curves as they were, for undo: Put gives back the curve of the same id
  // (a curve no longer listed is left out); Insert lists a removed curve
  // again at index (at the end when past it) with its id and colour.
  //   Remove(1); Insert(1, removed) -> the list as it was
  void Put(SessionCurve curve);
  void Insert(std::size_t index, SessionCurve curve);
  // An undo step keeps a curve's settings, not its results, which for a
  // million points are tens of megabytes: SettingsOnly copies the curve
  // without them, and PutReanalyzed gives it back analysed anew from the
  // points as read (the same results, or the same error, as before).
  //   PutReanalyzed(SettingsOnly(curve(0))) -> curve(0) as it was
  static SessionCurve SettingsOnly(const SessionCurve& curve);
  void PutReanalyzed(SessionCurve curve);
  // The index of the curve of that id; none when it is not listed.
  std::optional<std::size_t> IndexOf(int id) const;

  // What Apply to model writes (fitted_model.h): the model of the curve's
  // fit and its sweep as the fields' texts, main_area_text being the main
  // window's S as typed there: it matters only for a curve per unit area
  // without an area, and only then is a text that is no number refused.
  //   curve with 57 mm², main S "x" -> {{..., "57"}, {...}};  per area, none, "x" -> throws
  ModelTexts ModelForFit(std::size_t index, std::string_view main_area_text) const;

  // The table of every analysed curve, tomvela-cli --summary's columns and
  // cells (report/summary_table.h) separated by tabs, LF line ends; curves
  // without results are left out. SummaryCsv is the same table separated by
  // commas, the same bytes as --summary for the same curves. The file is a
  // safe cell in both ("=a,b.csv" -> "\"'=a,b.csv\"" in the CSV, "'=a,b.csv"
  // in the tab-separated table).
  std::string SummaryTsv() const;
  std::string SummaryCsv() const;

 private:
  NumberFormat field_format_;
  std::vector<SessionCurve> curves_;
  int next_id_ = 0;
  int next_colour_ = 0;
};

// The curve as a row of the summary (its file's frequency, its T); throws
// Error when the curve has no results.
SummaryCurve SummaryCurveOf(const SessionCurve& curve);

}  // namespace tomvela::analysis
