#pragma once

#include "platform/tool_window.h"

namespace velk {

// "High-pass filter frequency limits". Its controls are laid out by the part of the program that
// owns the window.
class Tfhplimits : public ToolWindow {
  Q_OBJECT
 public:
  Tfhplimits();
};

}  // namespace velk
