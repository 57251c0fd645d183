#pragma once

#include "platform/tool_window.h"

class QLineEdit;

namespace velk {

// "Precision control parameters": the five limits of the root finders and the optimisation,
// read as texts whenever a design needs them.
class Tfprecision : public ToolWindow {
  Q_OBJECT
 public:
  Tfprecision();

  QLineEdit* timax;
  QLineEdit* ttolr;
  QLineEdit* ttolrmax;
  QLineEdit* tikmax;
  QLineEdit* ttolo;
};

}  // namespace velk
