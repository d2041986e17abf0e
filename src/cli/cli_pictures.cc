// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_pictures.h"

#include <QApplication>
#include <cstdio>

#include "chart/characteristic_chart.h"
#include "chart/chart_picture.h"

namespace tomvela::cli {
namespace {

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
  static std::unique_ptr<QApplication> MakeApplication() {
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
  CharacteristicChart& Chart(Characteristic c) { return *charts_[IndexOf(c)]; }

  std::unique_ptr<QApplication> application_;
  std::unique_ptr<CharacteristicChart> charts_[2];
};

}  // namespace

std::unique_ptr<PictureCharts> MakeOffscreenCharts() { return std::make_unique<OffscreenCharts>(); }

}  // namespace tomvela::cli
