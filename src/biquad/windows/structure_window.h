#pragma once

#include <QLabel>

#include "platform/tool_window.h"

namespace velk {

// "Biquad structure": the picture of the two-integrator section.
class StructureWindow : public ToolWindow {
  Q_OBJECT
 public:
  StructureWindow();

  QLabel* structurePicture;
};

}  // namespace velk
