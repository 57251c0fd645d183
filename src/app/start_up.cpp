/*
 * On the main window's first activation, selects slot 0, opens the start windows and logs the
 * banner, guarded by a caller-owned flag.
 */
#include "app/start_up.h"

namespace velk {

bool FirstActivation(DesignSession& session, bool& activated) {
  if (activated) return true;
  activated = true;
  session.table.currentDesign = 0;
  // The flag is already set here, so a later call returns true even when this one returned false.
  if (session.table.designCount == 0) return false;
  session.ui.ShowWindow(WindowId::kApproximation);
  session.ui.ShowWindow(WindowId::kLowPassLimits);
  session.ui.ShowWindow(WindowId::kMessages);
  LogMessage(session.log, "Tessaro");
  LogMessage(session.log, "Version %s", kVersionText);
  LogMessage(session.log, "Maximum number of designs: %d", session.table.designCount);
  return true;
}

}  // namespace velk
