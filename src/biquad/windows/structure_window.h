#pragma once

#include <QImage>
#include <QLabel>

#include "platform/tool_window.h"

namespace velk {

// "Biquad structure": the picture of the two-integrator section, at full size where the window
// has room for it, else shrunk to fit.
class StructureWindow : public ToolWindow {
  Q_OBJECT
 public:
  StructureWindow();

  QLabel* structurePicture;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitPicture();

  QImage picture_;
};

}  // namespace velk
