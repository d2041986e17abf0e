// Times one run of the real main window on a long sweep, offscreen: the
// fields are set, Start's handler is called from the event loop, and the
// program measures until the handler returns, until the event loop has run
// again (a timer posted before the run), and until the replots the run queued
// are done. Prints the figures and the peak resident memory.
//   tomvela_gui_load [START END STEP [VD]]
// Defaults: -10 -0.0000005 0.000001 0.6, a sweep of 10,000,000 points.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>

#include "app/dialogs.h"
#include "app/application.h"
#include "app/main_window.h"
#include "app/settings_window.h"
#include "chart/characteristic_chart.h"

namespace {

long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Resident memory now, from /proc/self/statm.
long RssKb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const char* start = argc > 3 ? argv[1] : "-10";
  const char* end = argc > 3 ? argv[2] : "-0.0000005";
  const char* step = argc > 3 ? argv[3] : "0.000001";
  const char* vd = argc > 4 ? argv[4] : "0.6";

  int boxes = 0;
  auto show = [&boxes](const QString& text) {
    ++boxes;
    std::fprintf(stderr, "box: %s\n", text.toUtf8().constData());
  };
  tomvela::app::CurrentDialogs() = tomvela::app::Dialogs{
      .message = show,
      .error = show,
      .file = [](auto&) { return false; },
      .png_size = [](auto&) { return false; }};

  tomvela::app::Application program(tomvela::NumberFormat{'.'});
  tomvela::app::MainWindow& main_window = program.main_window();
  main_window.show();
  const auto set_text = [&](const char* name, const char* text) {
    for (QWidget* window : {static_cast<QWidget*>(&main_window),
                            static_cast<QWidget*>(&program.settings_window())}) {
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
  tomvela::CharacteristicChart& cv_chart = main_window.Chart(tomvela::Characteristic::Cv);
  tomvela::CharacteristicChart& inv_chart =
      main_window.Chart(tomvela::Characteristic::InvCapSquared);
  // Each replot's duration, from the chart's own signals.
  QElapsedTimer clock;
  int replots = 0;
  qint64 replot_started = 0, replot_ms = 0;
  for (auto* chart : {&cv_chart, &inv_chart}) {
    QObject::connect(chart, &QCustomPlot::beforeReplot,
                     [&] { replot_started = clock.isValid() ? clock.elapsed() : 0; });
    QObject::connect(chart, &QCustomPlot::afterReplot, [&] {
      ++replots;
      if (clock.isValid()) replot_ms += clock.elapsed() - replot_started;
    });
  }
  QEventLoop settle;
  QTimer::singleShot(200, &settle, &QEventLoop::quit);
  settle.exec();  // the window shown and painted once
  const long base_kb = RssKb();
  replots = 0;

  qint64 handler_ms = -1, loop_ms = -1, queued_ms = -1;
  int replots_in_handler = 0;
  qint64 replot_ms_in_handler = 0;
  QEventLoop loop;
  QTimer::singleShot(0, [&] {
    // Posted before the run: it can only fire once the loop runs again.
    QTimer::singleShot(0, [&] { loop_ms = clock.elapsed(); });
    clock.start();
    program.Start();
    handler_ms = clock.elapsed();
    replots_in_handler = replots;
    replot_ms_in_handler = replot_ms;
    // Posted after the run, behind the replots the run queued.
    QTimer::singleShot(0, [&] {
      queued_ms = clock.elapsed();
      loop.quit();
    });
  });
  loop.exec();
  QEventLoop paint;
  QTimer::singleShot(100, &paint, &QEventLoop::quit);
  paint.exec();

  const std::size_t points = program.session().Log(tomvela::Characteristic::Cv).points().size();
  const long peak_kb = PeakRssKb();
  std::printf("points per characteristic: %zu (charts %d, %d), boxes shown: %d\n", points,
              cv_chart.PointCount(), inv_chart.PointCount(), boxes);
  std::printf("Start handler: %lld ms, of which %d replots %lld ms\n",
              static_cast<long long>(handler_ms), replots_in_handler,
              static_cast<long long>(replot_ms_in_handler));
  std::printf("event loop ran again after: %lld ms\n", static_cast<long long>(loop_ms));
  std::printf("queued replots done after: %lld ms (%d replots in all, %lld ms)\n",
              static_cast<long long>(queued_ms), replots, static_cast<long long>(replot_ms));
  std::printf("RSS before the run: %ld KB, after: %ld KB, peak: %ld KB\n", base_kb, RssKb(),
              peak_kb);
  if (points > 0) {
    std::printf("bytes per point per characteristic: %.1f kept, %.1f at the peak\n",
                static_cast<double>(RssKb() - base_kb) * 1024.0 / (2.0 * static_cast<double>(points)),
                static_cast<double>(peak_kb - base_kb) * 1024.0 / (2.0 * static_cast<double>(points)));
  }
  return loop_ms >= 0 && points > 0 ? 0 : 1;
}
