// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drop-down lists and spin boxes that take the mouse wheel only once the
// user has put the focus on them (a click, or Tab). A wheel turned while
// the pointer merely passes over one goes to what holds it, so a scrolled
// form scrolls instead of changing a choice on its way.
//   TakeWheelOnlyWhenFocused(window);
//   wheel over the unfocused "bias_choice" -> its value unchanged, the pane scrolls
//   click on it, then wheel              -> the next choice, as Qt does

class QWidget;

namespace tomvela::app {

// Applies to every QComboBox and QAbstractSpinBox inside window now.
void TakeWheelOnlyWhenFocused(QWidget* window);

}  // namespace tomvela::app
