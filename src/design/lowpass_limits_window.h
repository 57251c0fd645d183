#pragma once

#include "platform/tool_window.h"

namespace velk {

// "Low-pass filter frequency limits". Its controls are laid out by the part of the program that
// owns the window.
class Tflplimits : public ToolWindow {
  Q_OBJECT
 public:
  Tflplimits();
};

}  // namespace velk
