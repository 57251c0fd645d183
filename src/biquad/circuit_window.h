#pragma once

#include "platform/tool_window.h"

namespace velk {

// "Biquad structure". Its controls are laid out by the part of the program that owns the window.
class Tfcircuit : public ToolWindow {
  Q_OBJECT
 public:
  Tfcircuit();
};

}  // namespace velk
