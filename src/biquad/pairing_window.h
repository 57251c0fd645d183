#pragma once

#include "platform/command_translator.h"
#include "platform/paint_box.h"
#include "platform/tool_window.h"

namespace velk {

// "Pole-zero pairing/order": the pairing view `cbiquad`. Typed characters and mouse events
// become pairing commands.
class Tfbiquad : public ToolWindow {
  Q_OBJECT
 public:
  Tfbiquad();

  PaintBox* cbiquad;
  CommandTranslator translator{CommandTranslator::ViewKind::kPairing};

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace velk
