// SPDX-License-Identifier: GPL-3.0-or-later
// Times runs of the real main window on a long sweep, offscreen, and prints
// what the user would feel: how long the Start handler takes, the longest
// time the event loop was blocked (a 1 ms timer measures the gaps between
// its ticks) from the click until the charts are drawn, the run's total time,
// and the resident memory per point per characteristic, both kept and at the
// peak. The sweep runs twice: into empty charts, then replacing the first
// run, whose outputs stay until the second completes. Each run ends with its
// figures on lines of their own, the value and its unit last, for
// bench/load.sh to gather:
//   "figure: longest event-loop block, replacing a run, 10000000 points: 48.2 ms"
//   tomvela_gui_load [--at-once | --on-worker] [START END STEP [VD]]
// Defaults: -10 -0.0000005 0.000001 0.6, a sweep of 10,000,000 points.
// --at-once computes on the GUI thread, as a short run does; --on-worker on
// the worker thread whatever the length, as a long run does (so that a short
// sweep checks the long run's path).
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/application.h"
#include "app/calculator/background_runner.h"
#include "app/calculator/main_window.h"
#include "app/calculator/settings_window.h"
#include "app/widgets/dialogs.h"
#include "chart/characteristic/characteristic_chart.h"
#include "loop_watch.h"

using tomvela::load::LoopWatch;
using tomvela::load::RssKb;
using tomvela::load::Wait;

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const bool at_once = argc > 1 && std::strcmp(argv[1], "--at-once") == 0;
  const bool on_worker = argc > 1 && std::strcmp(argv[1], "--on-worker") == 0;
  const int skipped = at_once || on_worker ? 1 : 0;
  char** args = argv + skipped;
  const int count = argc - skipped;
  const char* start = count > 3 ? args[1] : "-10";
  const char* end = count > 3 ? args[2] : "-0.0000005";
  const char* step = count > 3 ? args[3] : "0.000001";
  const char* vd = count > 4 ? args[4] : "0.6";

  int boxes = 0;
  auto show = [&boxes](const QString& text) {
    ++boxes;
    std::fprintf(stderr, "box: %s\n", text.toUtf8().constData());
  };
  tomvela::app::CurrentDialogs() = tomvela::app::Dialogs{.message = show,
                                                         .error = show,
                                                         .file = [](auto&) { return false; },
                                                         .png_size = [](auto&) { return false; }};

  tomvela::app::Application program(tomvela::NumberFormat{'.'});
  tomvela::app::BackgroundRunner& runner = program.background_runner();
  if (at_once) runner.set_long_run_points(SIZE_MAX);
  if (on_worker) runner.set_long_run_points(0);
  tomvela::app::MainWindow& main_window = program.main_window();
  main_window.show();
  const auto set_text = [&](const char* name, const char* text) {
    for (QWidget* window :
         {static_cast<QWidget*>(&main_window), static_cast<QWidget*>(&program.settings_window())}) {
      if (auto* edit = window->findChild<QLineEdit*>(name)) edit->setText(text);
    }
  };
  set_text("donor_density_edit", "1E15");
  set_text("permittivity_edit", "10");
  set_text("diffusion_potential_edit", vd);
  set_text("electrode_area_edit", "1E-6");
  set_text("sweep_start_edit", start);
  set_text("sweep_end_edit", end);
  set_text("sweep_step_edit", step);
  tomvela::CharacteristicChart* charts[] = {
      &main_window.Chart(tomvela::Characteristic::Cv),
      &main_window.Chart(tomvela::Characteristic::InvCapSquared)};
  // The longest replot, from the charts' own signals.
  QElapsedTimer replot_clock;
  replot_clock.start();
  qint64 replot_started = 0, longest_replot_ms = 0;
  for (tomvela::CharacteristicChart* chart : charts) {
    QObject::connect(chart, &QCustomPlot::beforeReplot,
                     [&] { replot_started = replot_clock.elapsed(); });
    QObject::connect(chart, &QCustomPlot::afterReplot, [&] {
      longest_replot_ms = std::max(longest_replot_ms, replot_clock.elapsed() - replot_started);
    });
  }
  Wait(200);  // the window shown and painted once
  const long base_kb = RssKb();
  std::printf("%s; RSS with the window shown: %ld KB\n",
              at_once ? "computed on the GUI thread" : "long runs on a worker thread", base_kb);

  LoopWatch watch;
  int result = 0;
  struct Run {
    const char* name;
    const char* figure;  // its name on the figure lines
  };
  for (const Run& run : {Run{"into empty charts", "into empty charts"},
                         Run{"replacing the first run", "replacing a run"}}) {
    longest_replot_ms = 0;
    watch.Start();
    Wait(20);
    QElapsedTimer clock;
    clock.start();
    program.Start();
    const qint64 handler_ms = clock.elapsed();
    while (runner.running()) Wait(5);
    const qint64 computed_ms = clock.elapsed();
    Wait(300);  // the queued replots and a paint
    watch.Stop();

    const std::size_t points = program.session().Log(tomvela::Characteristic::Cv).points().size();
    const double per_point = 1024.0 / (2.0 * static_cast<double>(std::max<std::size_t>(points, 1)));
    const long kept_kb = RssKb();
    std::printf("-- run %s: %zu points per characteristic (charts %d, %d), boxes shown: %d\n",
                run.name, points, charts[0]->PointCount(), charts[1]->PointCount(), boxes);
    std::printf("Start handler %lld ms; run done after %lld ms; longest replot %lld ms\n",
                static_cast<long long>(handler_ms), static_cast<long long>(computed_ms),
                static_cast<long long>(longest_replot_ms));
    std::printf(
        "longest event-loop block: %.1f ms wall; longest GUI-thread work between ticks: %.1f ms "
        "CPU\n",
        watch.longest_ms(), watch.longest_cpu_ms());
    std::printf("RSS after: %ld KB, peak: %ld KB\n", kept_kb, watch.peak_kb());
    const double kept_bytes = static_cast<double>(kept_kb - base_kb) * per_point;
    const double peak_bytes = static_cast<double>(watch.peak_kb() - base_kb) * per_point;
    std::printf("bytes per point per characteristic: %.1f kept, %.1f at the peak\n", kept_bytes,
                peak_bytes);
    std::printf("figure: longest event-loop block, %s, %zu points: %.1f ms\n", run.figure, points,
                watch.longest_ms());
    std::printf("figure: bytes per point per characteristic kept, %s, %zu points: %.1f B\n",
                run.figure, points, kept_bytes);
    std::printf("figure: bytes per point per characteristic at the peak, %s, %zu points: %.1f B\n",
                run.figure, points, peak_bytes);
    if (points == 0) result = 1;
  }
  return result;
}
