// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_pictures.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "chart/workspace/admittance_figure.h"
#include "chart/workspace/analysis_figure.h"
#include "chart/characteristic/characteristic_chart.h"
#include "chart/characteristic/chart_picture.h"
#include "core/workspace/workspace.h"

namespace tomvela::cli {
namespace {

std::unique_ptr<QApplication> MakeApplication() {
  // Pictures need no screen: draw offscreen whatever display there is.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Standard error carries the program's own messages only; Qt's notes
  // about the environment (no runtime folder and the like) are not for
  // the user of a script.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(text));
  });
  static int argc = 1;
  static char name[] = "tomvela-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QApplication>(argc, argv);
}

class OffscreenCharts final : public PictureCharts {
 public:
  OffscreenCharts()
      : application_(MakeApplication()),
        charts_{std::make_unique<CharacteristicChart>(kCvChartSettings),
                std::make_unique<CharacteristicChart>(kInverseSquareChartSettings)} {}

  SeriesSink& Series(Characteristic c) override { return Chart(c); }
  void SaveChartPicture(Characteristic c, const std::string& path) override {
    tomvela::SaveChartPicture(Chart(c), path);
  }
  std::string PictureBytes(Characteristic c, PictureFormat format, const RasterSize& png) override {
    return EncodePicture(Chart(c), format, png);
  }

 private:
  CharacteristicChart& Chart(Characteristic c) { return *charts_[IndexOf(c)]; }

  std::unique_ptr<QApplication> application_;
  std::unique_ptr<CharacteristicChart> charts_[2];
};

}  // namespace

std::unique_ptr<PictureCharts> MakeOffscreenCharts() { return std::make_unique<OffscreenCharts>(); }

std::string DrawAnalysisFigure(const std::vector<analysis::FileAnalysis>& files,
                               const analysis::Series* series,
                               const analysis::Admittance* admittance, PictureFormat format,
                               const RasterSize& png) {
  std::unique_ptr<QApplication> application;
  if (!QApplication::instance()) application = MakeApplication();
  // On screen it has the picture's size in inches, which the SVG and PDF take.
  const auto screen = [&png](int pixels) {
    return std::max(1, static_cast<int>(std::lround(pixels * kLayoutDpi / png.dpi)));
  };
  if (files.empty() && admittance) {
    AdmittanceFigure figure(*admittance);
    figure.resize(screen(png.width), screen(png.height));
    return EncodePlotPicture(figure, format, png);
  }
  std::optional<analysis::SeriesPlot> series_plot;
  if (series) series_plot = analysis::SeriesPlotOf(*series);
  AnalysisFigure figure(analysis::FigureCurvesOf(files), series_plot);
  // C-f files beside the C-V files: their plots under the C-V figure, in the one picture.
  if (admittance) AddAdmittancePlots(&figure, *admittance);
  figure.resize(screen(png.width), screen(png.height));
  return EncodePlotPicture(figure, format, png);
}

}  // namespace tomvela::cli
