#pragma once

#include <string>

#include "app/menu_command.h"

class QWidget;

namespace velk {

// Asks `text` under `caption` with the buttons Save, Discard and Cancel, Save the default; a box
// closed without a choice (Escape) is Cancel.
UnsavedAnswer AskToSave(QWidget* parent, const std::string& text, const std::string& caption);

}  // namespace velk
