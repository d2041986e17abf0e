// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The analysis window: a summary table with one row per measured curve, the
// current curve's settings and results, its warnings, the N(W) chart and the
// buttons of the analysis. It holds widgets only: what it shows comes from
// the session and the controller's two facts (analysis_commands.h) when the
// controller calls Refresh, and every control calls one of its commands. A field is committed on Enter or when it loses focus, and only
// when its text differs from what the window showed; a setting goes to every
// row selected (Shift/Ctrl-click, Ctrl+A). A curve that cannot be analysed
// yet shows its points and says what it needs ("N には εs が必要です"), and a
// row whose εs or S came from the main window's fields says so.
//
//   one curve of cigs-303K.txt, automatic range
//     -> Rows()[0] = {"", "cigs-303K.txt", "1", "303", "-0.25 – 0.35 (自動)", "13",
//                     "2.647E16", "1.2E14", "", "3.1E14", "0.5183 ± 0.0050",
//                     "0.5444 ± 0.0050", "0.999700", "", "forward-positive", ""}
//        (N, its statistical σ, the area's σ (none without one), the range's,
//        V0, Vbi, R², f, the bias convention, the warnings)
//        CurrentRow() = 0, Fields().area = "57"

#include <QStringList>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/text/text.h"
#include "core/workspace/workspace.h"

class QAction;
class QComboBox;
class QShowEvent;
class QSplitter;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QTimer;

namespace tomvela::app {

class AnalysisCharts;
class AnalysisCommands;
class CurveChoiceControls;

class AnalysisWindow : public QWidget {
 public:
  // controller: the commands the controls call; session: the curves shown.
  AnalysisWindow(AnalysisCommands& controller, const analysis::AnalysisSession& session,
                 NumberFormat field_format);
  ~AnalysisWindow() override;

  // Shows the controller's curves and its current curve.
  void Refresh();
  // While files load the open button is off; after half a second a busy bar
  // and "読み込み中…" appear.
  void SetLoading(bool loading);

  // The workspace's charts, which the controller draws on.
  AnalysisCharts& charts() const { return *charts_; }
  // The menu's list of recent files (recent_files.h fills it).
  QMenu* recent_menu() const { return recent_menu_; }
  // A page of the workspace beside the C-V page (the C-f page), as a tab;
  // the tabs show once there are two pages.
  void AddPage(QWidget* page, const QString& title);
  void ShowPage(QWidget* page);

  // What the window shows, for the tests.
  struct CurveFields {
    QString permittivity, area, temperature, from, to;
    QString area_sigma, permittivity_sigma;  // the relative σ of S and es; empty: none
    bool operator==(const CurveFields&) const = default;
  };
  std::vector<QStringList> Rows() const;
  std::optional<std::size_t> CurrentRow() const;
  CurveFields Fields() const;
  // Nd, V0, Vbi, R², points, the sources of es, S and T, N's σ from the
  // area and from es ("なし" when none), the range's depth "W1 – W2" and
  // N(W) over it "min – max", as labelled.
  QStringList Results() const;
  QStringList Warnings() const;
  bool LoadingShown() const;
  // The rows selected in the table, lowest first, with the current row
  // always among them; the form's settings go to all of them.
  std::vector<std::size_t> SelectedRows() const;
  // Selects rows as Ctrl-clicks would (the current row stays current).
  void SelectRows(const std::vector<std::size_t>& rows);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  QMenuBar* CreateMenu();
  QMenu* CreateEditMenu();
  QWidget* CreateButtons();
  QWidget* CreatePanel();
  void ConnectControls();
  void ShowRows();
  void ShowCurrent();
  // The fields in the form's order, each with what it last showed.
  std::vector<std::pair<QLineEdit*, QString*>> Edits();
  // Commits edit's text through commit when it differs from what was shown.
  void OnEdited(QLineEdit* edit, analysis::CurveField field);
  // The panes' sizes, kept with the recent files (recent_files.h).
  void StoreSplitters();
  void RestoreSplitters();
  void OnRangeEdited();

  AnalysisCommands& controller_;
  const analysis::AnalysisSession& session_;
  const NumberFormat field_format_;
  QTableWidget* table_ = nullptr;
  QTabWidget* pages_ = nullptr;
  QLineEdit* permittivity_edit_ = nullptr;
  QLineEdit* area_edit_ = nullptr;
  QLineEdit* area_sigma_edit_ = nullptr;
  QLineEdit* permittivity_sigma_edit_ = nullptr;
  QLineEdit* temperature_edit_ = nullptr;
  QLineEdit* from_edit_ = nullptr;
  QLineEdit* to_edit_ = nullptr;
  std::unique_ptr<CurveChoiceControls> choices_;
  QLabel* density_name_label_ = nullptr;
  QLabel* density_label_ = nullptr;
  QLabel* intercept_label_ = nullptr;
  QLabel* vbi_label_ = nullptr;
  QLabel* r2_label_ = nullptr;
  QLabel* points_label_ = nullptr;
  QLabel* sources_label_ = nullptr;
  QLabel* area_sigma_label_ = nullptr;
  QLabel* eps_sigma_label_ = nullptr;
  QLabel* depth_label_ = nullptr;           // the range's W, shallowest to deepest
  QLabel* profile_spread_label_ = nullptr;  // N(W) over it, smallest to largest
  QListWidget* warnings_ = nullptr;
  AnalysisCharts* charts_ = nullptr;
  QMenu* recent_menu_ = nullptr;
  QPushButton* open_button_ = nullptr;
  QProgressBar* busy_bar_ = nullptr;
  QLabel* busy_label_ = nullptr;
  QTimer* busy_delay_ = nullptr;
  CurveFields shown_;  // the fields' texts as last shown
  QLabel* missing_label_ = nullptr;  // what the current curve needs for N
  QComboBox* material_choice_ = nullptr;
  std::vector<QSplitter*> splitters_;
  bool splitters_restored_ = false;
  std::size_t selection_rows_ = 0;  // the rows listed when the selection was last kept
};

}  // namespace tomvela::app
