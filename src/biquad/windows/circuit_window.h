#pragma once

#include <QLabel>

#include "platform/tool_window.h"

namespace velk {

// "Biquad structure": the picture of the two-integrator section in the image control `Image1`.
class Tfcircuit : public ToolWindow {
  Q_OBJECT
 public:
  Tfcircuit();

  QLabel* Image1;
};

}  // namespace velk
