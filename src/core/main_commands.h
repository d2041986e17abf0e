#pragma once
// The main window's commands, one method per handler, and the state the
// window keeps for them. The window (MainView) is only reached through its
// interface, so the commands run the same in the desktop program, the
// command-line tool and the tests.
//
// Errors (a text that is not a number, a file that cannot be written) leave a
// command as tomvela::Error with the user's message; what the command did
// before stays done. The caller shows ErrorBoxText(e.what()) in the error box.

#include <string>

#include "core/junction_run.h"
#include "core/number_parse.h"
#include "core/window_view.h"

namespace tomvela {

// How a command that may run ended; the desktop program ignores it, the
// command-line tool turns it into its exit status.
enum class CommandResult {
  kCompleted,     // ran to its end
  kStoppedEarly,  // a sweep was cut short; the user was told why
  kRefused,       // a check refused and showed its message; nothing ran
  kCancelled,     // the user cancelled a dialog
  kOpenFailed,    // the data file could not be opened
};

inline constexpr const char* kTextFileFilterName = "*.txt";
inline constexpr const char* kPictureFileFilterName = "*.bmp";

class MainCommands {
 public:
  // field_format: the locale's decimal separator, read once at start-up.
  MainCommands(MainView& view, NumberFormat field_format);

  CommandResult Button1Click();  // Start: checks, then RunCharacteristics
  CommandResult N4Click();       // F5: Start
  CommandResult Button3Click();  // check: sample values, run without checks
  void Button4Click();           // Clear
  void N6Click();                // show the settings window

  void CV1Click();      // save the C-V log as
  void N1C2V1Click();   // save the 1/C^2-V log as
  void CV1C2V1Click();  // both: 1/C^2-V first
  void Save1Click();    // overwrite save (Ctrl+S)
  CommandResult Open1Click();

  void CV2Click();      // save the C-V chart as a picture
  void N1C2V2Click();   // the 1/C^2-V chart
  void CV1C2V2Click();  // both: C-V first

  void About1Click();

  // Reads the fields, clears charts and logs, has the settings checked, and
  // sweeps each selected characteristic.
  CommandResult RunCharacteristics();

  // The state the main window keeps.
  RunState run;
  std::string PictureFileName;
  std::string CvFileName;
  std::string InvFileName;

 private:
  void SaveLogAs(Characteristic c, std::string& remembered_name);
  void SavePictureAs(Characteristic c);
  double FieldNumber(Field field) const;

  MainView& view_;
  NumberFormat field_format_;
};

// A remembered name is set when it is neither empty nor "*.txt".
bool IsRememberedNameSet(const std::string& name);

}  // namespace tomvela
