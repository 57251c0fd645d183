#include "app/start_up.h"

namespace velk {

bool FirstActivation(Context& context) {
  if (context.activated) return true;
  context.activated = true;
  InitDesignTable(context.table);
  context.table.currentDesign = 0;
  if (context.table.designCount == 0) return false;
  context.random.Seed(1);
  context.ui.ShowWindow(WindowId::kApproximation);
  context.ui.ShowWindow(WindowId::kLowPassLimits);
  context.ui.ShowWindow(WindowId::kMessages);
  LogMessage(context.log, "Tessaro");
  LogMessage(context.log, "Version %s", kVersionText);
  LogMessage(context.log, "Maximum number of designs: %d", context.table.designCount);
  return true;
}

}  // namespace velk
