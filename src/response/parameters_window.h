#pragma once

#include "platform/tool_window.h"

namespace velk {

// "Frequency response parameters". Its controls are laid out by the part of the program that owns
// the window.
class Tfparameters : public ToolWindow {
  Q_OBJECT
 public:
  Tfparameters();
};

}  // namespace velk
