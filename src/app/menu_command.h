#pragma once

#include "design/design_session.h"

namespace velk {

// The window settings a menu command reads, taken from the controls when the command runs.
struct MenuSettings {
  int filterType = 0;  // item index of the Approximation window's type selector
};

// Runs main-menu command `number` (1..13, in menu order); other numbers do nothing.
void MenuCommand(DesignSession& session, int number, const MenuSettings& settings);

}  // namespace velk
