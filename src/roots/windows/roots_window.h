#pragma once

#include "platform/command_translator.h"
#include "platform/paint_box.h"
#include "platform/tool_window.h"

namespace velk {

// "Roots": the poles and zeros plot. Its key and mouse events become plot commands.
class RootsWindow : public ToolWindow {
  Q_OBJECT
 public:
  RootsWindow();

  PaintBox* rootsPlot;
  CommandTranslator translator{CommandTranslator::ViewKind::kPlot};

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace velk
