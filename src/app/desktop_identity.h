// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the program shows itself to the desktop: the icon of its windows, and
// the name of its desktop entry, by which a Wayland compositor matches the
// windows to the entry's name and icon.

#include <QIcon>

namespace tomvela::app {

// The program's icon, the C-V curve of the desktop entry, built in.
//   ProgramIcon().pixmap(64).size() -> 64 x 64
QIcon ProgramIcon();

// Sets ProgramIcon() as every window's icon and the desktop entry's name
// ("org.tomvela.Tomvela"). Call once the QApplication exists.
void IdentifyToDesktop();

}  // namespace tomvela::app
