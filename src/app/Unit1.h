#pragma once
// The main window: the four parameter fields, the selection boxes, the two
// charts, the buttons and the menu. Every handler hands its command to
// tomvela::MainCommands; the window only holds what the commands work on.

#include <optional>
#include <string>

#include <QMainWindow>

#include "app/dialogs.h"
#include "core/characteristic_log.h"
#include "core/main_commands.h"
#include "core/window_view.h"

class QAction;
class QCheckBox;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace tomvela {
class CharacteristicChart;
}

class TForm1 : public QMainWindow, public tomvela::MainView {
 public:
  // number_format: the locale's decimal separator for the fields.
  explicit TForm1(tomvela::NumberFormat number_format);
  ~TForm1() override;

  // Controls, by their design names, in the order of the design; the
  // window's children own them.
  tomvela::CharacteristicChart* Chart2 = nullptr;  // 1/C^2-V
  QLineEdit* Edit1 = nullptr;  // donor density Nd
  QLineEdit* Edit2 = nullptr;  // relative permittivity
  QLineEdit* Edit3 = nullptr;  // diffusion potential Vd
  QPushButton* Button1 = nullptr;  // Start
  QPushButton* Button2 = nullptr;  // Stop: hidden, does nothing
  QMenu* File1 = nullptr;
  QMenu* SaveAs1 = nullptr;
  QAction* Exit1 = nullptr;
  QMenu* N1 = nullptr;
  QAction* N2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  tomvela::CharacteristicChart* Chart1 = nullptr;  // C-V
  QCheckBox* CheckBox1 = nullptr;  // C-V selected
  QCheckBox* CheckBox2 = nullptr;  // 1/C^2-V selected
  QPushButton* Button3 = nullptr;  // check
  QAction* CV1 = nullptr;
  QAction* N1C2V1 = nullptr;
  QAction* CV1C2V1 = nullptr;
  QMenu* N3 = nullptr;
  QAction* CV2 = nullptr;
  QAction* N1C2V2 = nullptr;
  QAction* CV1C2V2 = nullptr;
  QAction* N4 = nullptr;
  QMenu* Help1 = nullptr;
  QAction* heru1 = nullptr;
  QAction* About1 = nullptr;
  QMenu* N5 = nullptr;
  QAction* N6 = nullptr;
  QLineEdit* Edit4 = nullptr;  // electrode area S
  QLabel* Label4 = nullptr;
  QAction* Open1 = nullptr;
  QAction* Save1 = nullptr;
  QPushButton* Button4 = nullptr;  // Clear
  QLabel* Label5 = nullptr;  // superscript "-3"
  QLabel* Label6 = nullptr;  // superscript "2"

  // The two logs, never shown: the C-V log and the 1/C^2-V log.
  tomvela::CharacteristicLog Memo1;
  tomvela::CharacteristicLog Memo2;

  // The file dialogs' settings, kept between uses.
  tomvela::app::FileDialogState SaveDialog1;
  tomvela::app::FileDialogState SavePictureDialog1;
  tomvela::app::FileDialogState OpenDialog1;

  // Handlers. None lets an exception out: a failure shows the error box and
  // ends the handler, leaving what it did.
  void Button1Click();  // Start
  void Button3Click();  // check
  void CV1Click();
  void N1C2V1Click();
  void N2Click();  // end the program
  void CV1C2V1Click();
  void CV2Click();
  void N1C2V2Click();
  void CV1C2V2Click();
  void N4Click();  // F5: Start
  void About1Click();
  void Exit1Click();  // end the program
  void heru1Click();  // show the help window
  void N6Click();     // show the settings window
  void Open1Click();
  void Save1Click();    // Ctrl+S
  void Button4Click();  // Clear

  // The run state and the remembered file names.
  const tomvela::MainCommands& Commands() const { return commands_; }

  // tomvela::MainView
  std::string FieldText(tomvela::Field field) const override;
  void SetFieldText(tomvela::Field field, const std::string& text) override;
  bool IsSelected(tomvela::Characteristic c) const override;
  tomvela::SeriesSink& Series(tomvela::Characteristic c) override;
  tomvela::CharacteristicLog& Log(tomvela::Characteristic c) override;
  void SetSaveEnabled(bool enabled) override;
  void ShowMessage(const std::string& text) override;
  std::optional<std::string> RunSaveDialog(const std::string& file_name) override;
  std::optional<std::string> RunPictureDialog(const std::string& file_name) override;
  std::optional<std::string> RunOpenDialog() override;
  void SaveChartPicture(tomvela::Characteristic c, const std::string& path) override;
  tomvela::SettingsView& Settings() override;

 protected:
  // Closing the main window ends the program as Exit does: the other windows
  // are not asked to close, so the help window's close handling does not run.
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void CreateMenus();
  void SetTabOrder();
  void ConnectHandlers();
  void SetUpDialogs();

  QLineEdit* FieldEdit(tomvela::Field field) const;
  tomvela::CharacteristicChart& ChartOf(tomvela::Characteristic c) const;
  // Runs command guarded, then draws the charts as the command left them.
  template <typename Command>
  void RunAndRedraw(Command&& command);

  tomvela::MainCommands commands_;
};

extern TForm1* Form1;
