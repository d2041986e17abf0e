// SPDX-License-Identifier: GPL-3.0-or-later
// Times the analysis window on long measured files, offscreen, through the
// real commands, and prints what the user would feel. For a file of 10,000
// and one of 1,000,000 points (V from -10 V up, C of a uniformly doped Si
// junction written here in closed form):
//   - opening it through 解析 ▸ 測定データを開く…: the time from the command
//     until the curve is listed and all charts have drawn it, the longest gap
//     of the event loop (a 1 ms timer) and the GUI thread's CPU time in it,
//     whether the busy bar appeared, the resident memory at the peak;
//   - dragging fit ranges across the 1/C²-V chart (synthetic mouse events):
//     each refit's time from the press until the charts have replotted, the
//     longest and the median, and the longest event-loop gap;
//   - typing a new εs (a new profile): its time until the charts have replotted.
// Each file ends with its figures on lines of their own, the value and its
// unit last, for bench/load.sh to gather:
//   "figure: opened until drawn, 1000000 points: 712.4 ms"
//   tomvela_analysis_load [DIR [POINTS]]
// DIR: where the files are written, a temp folder by default; POINTS: those
// of the long file, 1,000,000 by default.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/analysis/analysis_controller.h"
#include "app/analysis/analysis_window.h"
#include "app/application.h"
#include "app/calculator/main_window.h"
#include "app/widgets/dialogs.h"
#include "chart/characteristic/characteristic_chart.h"
#include "core/workspace/workspace.h"
#include "loop_watch.h"

namespace {

using tomvela::load::LoopWatch;
using tomvela::load::Wait;

constexpr double kQ = 1.602176634e-19;    // C
constexpr double kE0 = 8.8541878128e-12;  // F/m
constexpr double kEs = 11.7;
constexpr double kNdCm3 = 1e16;
constexpr double kVbi = 0.7;      // V
constexpr double kAreaMm2 = 1.0;  // the main window's S field

// C = A sqrt(q e0 es N / (2 (Vbi - V))) of an abrupt, uniformly doped
// junction, rows points from -10 V in steps of step V, as "V,C" in F.
void WriteJunctionCsv(const std::string& path, int rows, double step) {
  FILE* out = std::fopen(path.c_str(), "w");
  if (!out) {
    std::perror(path.c_str());
    std::exit(1);
  }
  std::fputs("V,C\n", out);
  const double area_m2 = kAreaMm2 * 1e-6;
  for (int i = 0; i < rows; ++i) {
    const double v = -10 + i * step;
    const double c = area_m2 * std::sqrt(kQ * kE0 * kEs * kNdCm3 * 1e6 / (2 * (kVbi - v)));
    std::fprintf(out, "%.6f,%.10e\n", v, c);
  }
  std::fclose(out);
}

// The time of the charts' last replot, for the time until a change is drawn.
class ReplotClock {
 public:
  explicit ReplotClock(std::vector<QCustomPlot*> charts) {
    clock_.start();
    for (QCustomPlot* chart : charts) {
      QObject::connect(chart, &QCustomPlot::afterReplot, [this] {
        last_ns_ = clock_.nsecsElapsed();
        ++count_;
      });
    }
  }
  qint64 now_ns() const { return clock_.nsecsElapsed(); }
  qint64 last_ns() const { return last_ns_; }
  // Runs the event loop until the queued replots are done: quiet_ms with no
  // replot, and at least one replot after after_ns.
  void Settle(qint64 after_ns, int quiet_ms = 30) {
    QElapsedTimer quiet;
    quiet.start();
    long seen = count_;
    while (quiet.elapsed() < quiet_ms || (last_ns_ < after_ns && quiet.elapsed() < 5000)) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      if (count_ != seen) {
        seen = count_;
        quiet.restart();
      }
    }
  }

 private:
  QElapsedTimer clock_;
  qint64 last_ns_ = 0;
  long count_ = 0;
};

double Ms(qint64 ns) { return static_cast<double>(ns) / 1e6; }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Program {
  tomvela::app::Application& app;
  tomvela::app::AnalysisController& analysis;
  tomvela::CharacteristicChart& inv_chart;
  ReplotClock& replots;
  LoopWatch& watch;
  QString& next_path;  // the open dialog's answer
  bool& busy_seen;
};

// What bench/load.sh gathers of one file.
struct Figures {
  double open_ms = 0;
  double drag_median_ms = 0;
  double reprofile_ms = 0;
};

// Opens path through the menu and waits until the curve is drawn; the time
// until drawn, or nullopt when the curve was not analysed.
std::optional<double> TimeOpen(Program& p, const std::string& path) {
  p.next_path = QString::fromStdString(path);
  p.busy_seen = false;
  p.watch.Start();
  Wait(20);
  const qint64 start = p.replots.now_ns();
  p.app.main_window().findChild<QAction*>("open_measured_action")->trigger();
  while (p.analysis.loading()) Wait(1);
  const qint64 listed = p.replots.now_ns();
  p.replots.Settle(listed, 100);
  p.watch.Stop();
  if (p.analysis.session().size() != 1 || !p.analysis.session().curve(0).analysis) {
    std::printf("the curve was not analysed\n");
    return std::nullopt;
  }
  const double drawn_ms = Ms(std::max(listed, p.replots.last_ns()) - start);
  const auto& fit = p.analysis.session().curve(0).analysis->fit;
  std::printf("open: listed after %.0f ms, drawn after %.0f ms; Nd %.6g cm-3, Vbi %.6g V\n",
              Ms(listed - start), drawn_ms, fit.nd_cm3, fit.vbi_v);
  std::printf("  longest event-loop gap %.1f ms wall, %.1f ms GUI-thread CPU; busy bar %s\n",
              p.watch.longest_ms(), p.watch.longest_cpu_ms(), p.busy_seen ? "shown" : "not shown");
  std::printf("  RSS peak during the open %ld KB\n", p.watch.peak_kb());
  return drawn_ms;
}

// Drags spans (from, to in V) across the 1/C²-V chart, each from the press
// until the charts have replotted; the median time.
double TimeDrags(Program& p, const std::vector<std::pair<double, double>>& spans) {
  tomvela::CharacteristicChart& chart = p.inv_chart;
  QCPAxis* bottom = chart.axisRect()->axis(QCPAxis::atBottom);
  const int y = chart.PlotRect().center().y();
  std::vector<double> times;
  p.watch.Start();
  for (const auto& [from_v, to_v] : spans) {
    const QPoint from(static_cast<int>(std::lround(bottom->coordToPixel(from_v))), y);
    const QPoint to(static_cast<int>(std::lround(bottom->coordToPixel(to_v))), y);
    const qint64 start = p.replots.now_ns();
    QTest::mousePress(&chart, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&chart, (from + to) / 2);
    QTest::mouseMove(&chart, to);
    QTest::mouseRelease(&chart, Qt::LeftButton, Qt::NoModifier, to);
    const qint64 released = p.replots.now_ns();
    p.replots.Settle(released);
    times.push_back(Ms(std::max(released, p.replots.last_ns()) - start));
    Wait(20);
  }
  p.watch.Stop();
  std::printf("drag refits (ms):");
  for (double t : times) std::printf(" %.1f", t);
  std::printf(
      "\n  longest %.1f ms, median %.1f ms; fitted %s points last; longest event-loop gap "
      "%.1f ms wall, %.1f ms CPU\n",
      *std::max_element(times.begin(), times.end()), Median(times),
      p.analysis.window().Rows().at(0).at(5).toUtf8().constData(), p.watch.longest_ms(),
      p.watch.longest_cpu_ms());
  return Median(times);
}

// Types a new εs into the analysis window: the curve is profiled again; the
// time until drawn.
double TimeReprofile(Program& p, const char* permittivity) {
  auto* field = p.analysis.window().findChild<QLineEdit*>("curve_permittivity_edit");
  field->setFocus();
  field->setText(permittivity);
  p.watch.Start();
  Wait(20);
  const qint64 start = p.replots.now_ns();
  QTest::keyClick(field, Qt::Key_Return);
  const qint64 done = p.replots.now_ns();
  p.replots.Settle(done);
  p.watch.Stop();
  const double drawn_ms = Ms(std::max(done, p.replots.last_ns()) - start);
  std::printf(
      "es %s: %.1f ms until drawn (the command %.1f ms); longest event-loop gap %.1f ms "
      "wall, %.1f ms CPU\n",
      permittivity, drawn_ms, Ms(done - start), p.watch.longest_ms(), p.watch.longest_cpu_ms());
  return drawn_ms;
}

void PrintFigures(int rows, const Figures& f) {
  std::printf("figure: opened until drawn, %d points: %.1f ms\n", rows, f.open_ms);
  std::printf("figure: drag refit until drawn (median), %d points: %.1f ms\n", rows,
              f.drag_median_ms);
  std::printf("figure: a new es until drawn, %d points: %.1f ms\n", rows, f.reprofile_ms);
  // The peak so far: after the long file, the process's.
  std::printf("figure: peak RSS, %d points: %ld KB\n", rows, tomvela::load::PeakRssKb());
}

// A count of points on the command line, at least 10,000.
int Rows(const char* text) {
  char* end = nullptr;
  const long rows = std::strtol(text, &end, 10);
  if (*text == '\0' || *end != '\0' || rows < 10'000 || rows > 100'000'000) {
    std::fprintf(stderr, "tomvela_analysis_load: POINTS must be 10000 to 100000000: %s\n", text);
    std::exit(2);
  }
  return static_cast<int>(rows);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  QTemporaryDir temp;
  const std::string dir = argc > 1 ? argv[1] : temp.path().toStdString();
  struct File {
    std::string path;
    int rows;
    double step;
  };
  const int long_rows = argc > 2 ? Rows(argv[2]) : 1'000'000;
  const File files[] = {{dir + "/junction-10k.csv", 10'000, 1e-3},
                        {dir + "/junction-long.csv", long_rows, 10.0 / long_rows}};
  for (const File& f : files) WriteJunctionCsv(f.path, f.rows, f.step);

  QString next_path;
  int boxes = 0;
  auto show = [&boxes](const QString& text) {
    ++boxes;
    std::fprintf(stderr, "box: %s\n", text.toUtf8().constData());
  };
  tomvela::app::CurrentDialogs() =
      tomvela::app::Dialogs{.message = show,
                            .error = show,
                            .file =
                                [&next_path](tomvela::app::FileDialogState& state) {
                                  state.file_name = next_path;
                                  state.file_names = {next_path};
                                  return true;
                                },
                            .png_size = [](auto&) { return false; }};

  tomvela::app::Application app(tomvela::NumberFormat{'.'});
  tomvela::app::MainWindow& main_window = app.main_window();
  main_window.show();
  main_window.findChild<QLineEdit*>("permittivity_edit")->setText("11.7");
  main_window.findChild<QLineEdit*>("electrode_area_edit")->setText("1");
  tomvela::app::AnalysisController& analysis = app.analysis();
  tomvela::CharacteristicChart& inv_chart =
      main_window.Chart(tomvela::Characteristic::InvCapSquared);
  std::vector<QCustomPlot*> charts{&main_window.Chart(tomvela::Characteristic::Cv), &inv_chart};
  for (const char* name : {"cv_workspace_chart", "inv_workspace_chart", "profile_workspace_chart"})
    charts.push_back(analysis.window().findChild<QCustomPlot*>(name));
  ReplotClock replots(charts);
  LoopWatch watch;
  bool busy_seen = false;
  watch.OnTick([&] { busy_seen = busy_seen || analysis.window().LoadingShown(); });
  Program program{app, analysis, inv_chart, replots, watch, next_path, busy_seen};
  Wait(200);  // the window shown and painted once
  std::printf("RSS with the window shown: %ld KB\n", tomvela::load::RssKb());

  const std::vector<std::pair<double, double>> spans = {
      {-8, -2}, {-7.5, -2.5}, {-7, -3}, {-6, -1}, {-9, -4}, {-5, -0.5}, {-8.5, -1.5}, {-6.5, -3.5}};
  int result = 0;
  for (const File& f : files) {
    std::printf("== %d points (%s)\n", f.rows, f.path.c_str());
    Figures figures;
    if (const std::optional<double> open_ms = TimeOpen(program, f.path)) {
      figures.open_ms = *open_ms;
    } else {
      result = 1;
      continue;
    }
    figures.drag_median_ms = TimeDrags(program, spans);
    figures.reprofile_ms = TimeReprofile(program, "12");
    PrintFigures(f.rows, figures);
    analysis.window().findChild<QPushButton*>("remove_curve_button")->click();
    Wait(100);
  }
  std::printf("process peak RSS %ld KB; boxes shown: %d\n", tomvela::load::PeakRssKb(), boxes);
  return result + (boxes > 0 ? 2 : 0);
}
