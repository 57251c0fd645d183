#pragma once

#include "numeric/precision_settings.h"
#include "platform/tool_window.h"

class QLineEdit;

namespace velk {

// "Precision control parameters": the five limits of the root finders and the optimisation,
// read as texts whenever a design needs them.
class PrecisionWindow : public ToolWindow {
  Q_OBJECT
 public:
  PrecisionWindow();

  // The five texts as they stand now.
  PrecisionSettings Settings() const;

  QLineEdit* maxIterationsBox;
  QLineEdit* minRootToleranceBox;
  QLineEdit* maxRootToleranceBox;
  QLineEdit* passesBeforeInversionBox;
  QLineEdit* optimizationToleranceBox;
};

}  // namespace velk
