#pragma once

#include "platform/tool_window.h"

namespace velk {

// "Band-pass frequency limits". Its controls are laid out by the part of the program that owns the
// window.
class Tfbplimits : public ToolWindow {
  Q_OBJECT
 public:
  Tfbplimits();
};

}  // namespace velk
