#pragma once

#include "platform/tool_window.h"

namespace velk {

// "Band-reject frequency limits". Its controls are laid out by the part of the program that owns
// the window.
class Tfbrlimits : public ToolWindow {
  Q_OBJECT
 public:
  Tfbrlimits();
};

}  // namespace velk
