// SPDX-License-Identifier: GPL-3.0-or-later
// Times the analysis window opening many small measured files at once,
// offscreen, through the real command (解析 ▸ 測定データを開く… with every
// file chosen), and prints what the user would feel: the time from the
// command until every curve is listed and all charts have drawn it, the
// longest gap of the event loop (a 1 ms timer) and the GUI thread's CPU time
// in it, and the resident memory at the peak. Each file is one sweep of 12
// points of a uniformly doped Si junction (C in closed form), at its own
// temperature, so that the curves make a series coloured along the ramp.
//   tomvela_many_files_load [COUNT]   (default 1000)
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/analysis/analysis_controller.h"
#include "app/analysis/analysis_window.h"
#include "app/application.h"
#include "app/widgets/dialogs.h"
#include "app/calculator/main_window.h"
#include "chart/characteristic/characteristic_chart.h"
#include "core/workspace/workspace.h"
#include "loop_watch.h"

namespace {

using tomvela::load::LoopWatch;
using tomvela::load::Wait;

constexpr double kQ = 1.602176634e-19;    // C
constexpr double kE0 = 8.8541878128e-12;  // F/m
constexpr double kEs = 11.7;
constexpr double kVbi = 0.7;  // V

// One sweep from -2 V to 0.2 V at temperature_k, area 1 mm², "V,C" in F.
void WriteSmallFile(const std::string& path, double nd_cm3, double temperature_k) {
  FILE* out = std::fopen(path.c_str(), "w");
  if (!out) {
    std::perror(path.c_str());
    std::exit(1);
  }
  std::fprintf(out, "Temperature [K]: %g\nV,C\n", temperature_k);
  for (int i = 0; i < 12; ++i) {
    const double v = -2 + i * 0.2;
    std::fprintf(out, "%.3f,%.10e\n", v,
                 1e-6 * std::sqrt(kQ * kE0 * kEs * nd_cm3 * 1e6 / (2 * (kVbi - v))));
  }
  std::fclose(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
  QTemporaryDir temp;

  QStringList chosen;
  int boxes = 0;
  auto show = [&boxes](const QString& text) {
    ++boxes;
    std::fprintf(stderr, "box: %s\n", text.toUtf8().constData());
  };
  tomvela::app::CurrentDialogs() =
      tomvela::app::Dialogs{.message = show,
                            .error = show,
                            .file =
                                [&chosen](tomvela::app::FileDialogState& state) {
                                  state.file_name = chosen.value(0);
                                  state.file_names = chosen;
                                  return true;
                                },
                            .png_size = [](auto&) { return false; }};

  tomvela::app::Application app(tomvela::NumberFormat{'.'});
  tomvela::app::MainWindow& main_window = app.main_window();
  main_window.show();
  main_window.findChild<QLineEdit*>("permittivity_edit")->setText("11.7");
  main_window.findChild<QLineEdit*>("electrode_area_edit")->setText("1");
  tomvela::app::AnalysisController& analysis = app.analysis();
  LoopWatch watch;
  Wait(200);  // the window shown and painted once
  for (int i = 0; i < count; ++i) {
    const std::string path = temp.path().toStdString() + "/junction-" + std::to_string(i) + ".csv";
    WriteSmallFile(path, 1e16 * (1 + (i % 97) / 100.0), 200 + 0.1 * i);
    chosen.push_back(QString::fromStdString(path));
  }
  // The time of the charts' last replot, for the time until all is drawn.
  QElapsedTimer clock;
  qint64 last_replot_ns = 0;
  std::vector<QCustomPlot*> charts{&main_window.Chart(tomvela::Characteristic::Cv),
                                   &main_window.Chart(tomvela::Characteristic::InvCapSquared)};
  for (const char* name : {"cv_workspace_chart", "inv_workspace_chart", "profile_workspace_chart"})
    charts.push_back(analysis.window().findChild<QCustomPlot*>(name));
  for (QCustomPlot* chart : charts) {
    QObject::connect(chart, &QCustomPlot::afterReplot,
                     [&] { last_replot_ns = clock.nsecsElapsed(); });
  }
  watch.Start();
  Wait(20);
  clock.start();
  main_window.findChild<QAction*>("open_measured_action")->trigger();
  while (analysis.loading()) Wait(1);
  const qint64 listed_ns = clock.nsecsElapsed();
  // Until the queued replots are done: 200 ms without one.
  while (clock.nsecsElapsed() - std::max(last_replot_ns, listed_ns) < 200'000'000) Wait(5);
  watch.Stop();
  const std::size_t listed = analysis.session().size();
  std::printf("== %d files: %zu curves listed after %.0f ms, drawn after %.0f ms\n", count, listed,
              static_cast<double>(listed_ns) / 1e6,
              static_cast<double>(std::max(last_replot_ns, listed_ns)) / 1e6);
  std::printf("  longest event-loop gap %.1f ms wall, %.1f ms GUI-thread CPU; RSS peak %ld KB\n",
              watch.longest_ms(), watch.longest_cpu_ms(), watch.peak_kb());
  const int result = listed == static_cast<std::size_t>(count) ? 0 : 1;
  std::printf("process peak RSS %ld KB; boxes shown: %d\n", tomvela::load::PeakRssKb(), boxes);
  return result + (boxes > 0 ? 2 : 0);
}
