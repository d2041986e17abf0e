/*
 * Connects the sweep text check to the settings window, which supplies the texts and shows the
 * verdict.
 */
#include "core/settings_commands.h"

#include "core/sweep_check.h"

namespace tomvela {

bool SetSweepSettings(SettingsView& settings, NumberFormat format) {
  // Reset first, so a throwing check can't leave an earlier "1".
  settings.SetFlagText("0");
  const auto refusal = CheckSweepTexts(
      {settings.StartText(), settings.EndText(), settings.StepText()}, format);
  if (!refusal) {
    settings.SetVisible(false);
    settings.SetFlagText("1");
    return true;
  }
  settings.ShowMessage(std::string(*refusal));
  settings.SetVisible(true);
  settings.SetFlagText("0");
  return false;
}

}  // namespace tomvela
