// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: the four parameter fields, the characteristic boxes, the
// two charts, the buttons and the menu. It holds widgets only: every button
// and menu item calls a command of the Application (calculator_commands.h), which reads the window
// through FieldTexts() and Ticked() and writes it through the setters; the
// analysis controller shows its measured curves over the charts through
// MeasuredCurveCharts (measured_curve_charts.h).

#include <QMainWindow>
#include <cstddef>
#include <functional>
#include <vector>

#include "app/calculator/measured_curve_charts.h"
#include "chart/overlays/measured_overlay.h"
#include "core/model/model.h"

class QAction;
class QCheckBox;
class QCloseEvent;
class QLineEdit;

namespace tomvela {
class CharacteristicChart;
}

namespace tomvela::app {

class CalculatorCommands;

class MainWindow : public QMainWindow, public MeasuredCurveCharts {
 public:
  explicit MainWindow(CalculatorCommands& app);
  ~MainWindow() override;

  JunctionTexts FieldTexts() const;
  void SetFieldTexts(const JunctionTexts& texts);
  Selection Ticked() const;
  CharacteristicChart& Chart(Characteristic c) const;
  // Whether the overwrite save is offered; it stays off while a run is on.
  void SetSaveEnabled(bool enabled);
  // While a run computes: the run commands (Start, F5, check, Open), Clear and
  // the saves are off.
  void SetRunning(bool running);
  // Whether 解析 ▸ 測定データを開く… is offered; off while files load.
  void SetMeasuredOpenEnabled(bool enabled);
  // Draws both charts as the last command left them.
  void RefreshCharts();

  // MeasuredCurveCharts
  void ShowMeasured(std::vector<OverlayPoints> cv, std::vector<OverlayPoints> inv) override;
  void AddMeasured(std::vector<OverlayPoints> cv, std::vector<OverlayPoints> inv) override;
  void ColourMeasured(const std::vector<QColor>& colours) override;
  void ShowMeasuredFit(std::size_t curve, OverlayFit cv, OverlayFit inv) override;
  void ShowFitSpan(double from_v, double to_v, const QColor& colour) override;
  void HideFitSpan() override;
  void SetRangeDragHandler(std::function<void(double from, double to)> handler) override;

 protected:
  // Closing the main window ends the program as Exit does: the other windows
  // are not asked to close, so the help window's close handling does not run.
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void CreateMenus();
  void SetTabOrder();
  void ConnectButtons();

  CalculatorCommands& app_;

  QLineEdit* donor_density_edit_ = nullptr;
  QLineEdit* permittivity_edit_ = nullptr;
  QLineEdit* diffusion_potential_edit_ = nullptr;
  QLineEdit* electrode_area_edit_ = nullptr;
  QCheckBox* cv_check_box_ = nullptr;
  QCheckBox* inv_check_box_ = nullptr;
  CharacteristicChart* cv_chart_ = nullptr;
  CharacteristicChart* inv_chart_ = nullptr;
  QAction* overwrite_save_action_ = nullptr;
  bool save_offered_ = false;
  bool running_ = false;
};

}  // namespace tomvela::app
