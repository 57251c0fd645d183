#pragma once

#include "core/design_table.h"
#include "core/ui.h"
#include "numeric/workspace.h"

namespace velk {

// Everything a design run needs: the engine's workspace (log and generator), the five design
// slots and the windows it may show, hide or repaint. The program, the
// command-line tool, the benchmarks and the tests each build one; it is ready to design when
// constructed. The engine's functions take it as their Workspace.
struct DesignSession : Workspace {
  // Sets up the design table and seeds the generator with 1.
  explicit DesignSession(Ui& ui_);

  Ui& ui;
  DesignTable table;
};

}  // namespace velk
