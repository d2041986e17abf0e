// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The analysis window's C-f page: the admittance spectroscopy of the C-f
// files opened (core/workspace/admittance_session.h). A table of the
// temperatures, each with a check box that keeps its sweep on the Arrhenius
// line or leaves it out, the series resistance field ("auto", empty or Ω),
// the results (Ea ± σ, ξ0 with the σ of ln ξ0, R², the temperatures used),
// the warnings with their codes, and the four charts of the batch figure
// (admittance_plots.h), each with a save and a copy button. It shows the
// session it is given when Show is called; the check boxes and the field
// call the commands, which change the session.
//
//   cigs-cf-123K … 303K, Rs auto
//     -> Rows()[0] = {"", "cigs-cf-123K.txt", "123.0", "4.90", "1.507E4 ± 40", "4.139", "使用"}
//        Rows()[3][6] = "merges_with_rolloff"
//   row 1's box unticked -> Include(1, false); the session refits; Show()
//     -> Rows()[1][6] = "left_out", the line through 123 and 163 K,
//        Results()[4] "123.0, 163.1"

#include <QStringList>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "chart/workspace/admittance_chart.h"
#include "core/text/text.h"
#include "core/workspace/workspace.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace tomvela {
class SavableChart;
}

namespace tomvela::app {

struct AdmittancePageCommands {
  std::function<void(std::size_t row, bool included)> include;
  std::function<void(const std::string& text)> enter_series_resistance;
  std::function<void(SavableChart& chart)> save;
};

class AdmittancePage : public QWidget {
 public:
  AdmittancePage(const analysis::AdmittanceSession& session, AdmittancePageCommands commands,
                 NumberFormat field_format);

  // Shows the session as it is now.
  void Show();

  AdmittanceChart& Chart(AdmittancePlot plot) const;

  // What the page shows, for the tests: the table's cells (the check box
  // column as "" with its state in Included), the results "Ea", "ξ0",
  // "σ ln ξ0", "R²", "T" as labelled, the warnings "code: text".
  std::vector<QStringList> Rows() const;
  std::vector<bool> Included() const;
  QStringList Results() const;
  QStringList Warnings() const;

 private:
  QWidget* CreatePanel();
  QWidget* CreateCharts();
  void ShowRows();
  void ShowResults();

  const analysis::AdmittanceSession& session_;
  const AdmittancePageCommands commands_;
  const NumberFormat field_format_;
  QTableWidget* table_ = nullptr;
  QLineEdit* rs_edit_ = nullptr;
  QString rs_shown_;
  QLabel* ea_label_ = nullptr;
  QLabel* xi0_label_ = nullptr;
  QLabel* ln_xi0_sigma_label_ = nullptr;
  QLabel* r2_label_ = nullptr;
  QLabel* used_label_ = nullptr;
  QListWidget* warnings_ = nullptr;
  std::vector<AdmittanceChart*> charts_;  // in AdmittancePlot's order
};

}  // namespace tomvela::app
