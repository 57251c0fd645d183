#pragma once

#include "platform/tool_window.h"

namespace velk {

// "Approximation". Its controls are laid out by the part of the program that owns the window.
class Tfapproximation : public ToolWindow {
  Q_OBJECT
 public:
  Tfapproximation();
};

}  // namespace velk
