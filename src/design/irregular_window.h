#pragma once

#include "platform/tool_window.h"

namespace velk {

// "Irregular filter specifications". Its controls are laid out by the part of the program that owns
// the window.
class Tfirregular : public ToolWindow {
  Q_OBJECT
 public:
  Tfirregular();
};

}  // namespace velk
