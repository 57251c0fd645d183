#include "app/menu_command.h"

#include "biquad/compute_multipliers.h"
#include "design/limits_window_choice.h"
#include "output/design_files.h"
#include "output/listing.h"

namespace velk {

namespace {

// Design files are written into the process's current directory.
constexpr char kCurrentDirectory[] = "";

void ShowPolesAndZeros(Context& context) {
  if (!context.table.Current().approximated) {
    LogMessage(context.log, "No filter designed.");
    return;
  }
  context.ui.HideWindow(WindowId::kRoots);
  context.ui.ShowWindow(WindowId::kRoots);
  context.ui.RepaintRoots();
}

void DesignBiquadCascade(Context& context) {
  context.ui.HideWindow(WindowId::kPairing);
  if (context.table.Current().approximated) {
    context.ui.ShowWindow(WindowId::kPairing);
  } else {
    LogMessage(context.log, "No approximation made.");
  }
}

void BiquadMultipliers(Context& context) {
  const Design& design = context.table.Current();
  if (!design.biquadsDesigned) {
    LogMessage(context.log, "No biquads designed.");
  } else if (!design.IsDigital()) {
    LogMessage(context.log, "Multipliers are only for digital filters.");
  } else {
    ComputeMultipliers(context.log, context.table, context.table.currentDesign, kCurrentDirectory);
  }
}

void Quit(Context& context) {
  if (context.ui.AskYesNo("Really quit?", "Confirmation")) context.ui.Quit();
}

}  // namespace

void MenuCommand(Context& context, int number, const MenuSettings& settings) {
  Ui& ui = context.ui;
  switch (number) {
    case 1:
      ui.ShowWindow(WindowId::kApproximation);
      ShowLimitsWindow(ui, settings.filterType);
      break;
    case 2:
      ui.ShowWindow(WindowId::kParameters);
      break;
    case 3:
      ShowPolesAndZeros(context);
      break;
    case 4:
      ListDesign(context.log, context.table, context.table.currentDesign);
      break;
    case 5:
      SaveDesign(context.log, context.table, context.table.currentDesign, kCurrentDirectory);
      break;
    case 6:
      for (int i = 0; i < context.table.designCount; ++i) {
        ListDesign(context.log, context.table, i);
      }
      break;
    case 7:
      for (int i = 0; i < context.table.designCount; ++i) {
        SaveDesign(context.log, context.table, i, kCurrentDirectory);
      }
      break;
    case 8:
      DesignBiquadCascade(context);
      break;
    case 9:
      BiquadMultipliers(context);
      break;
    case 10:
      ui.ShowWindow(WindowId::kPrecision);
      break;
    case 11:
      ui.ShowWindow(WindowId::kMessages);
      break;
    case 12:
      ui.ShowWindow(WindowId::kCircuit);
      break;
    case 13:
      Quit(context);
      break;
    default:
      break;
  }
}

}  // namespace velk
