#include "app/menu_command.h"

#include "design/limits_window_choice.h"
#include "output/compute_multipliers.h"
#include "output/design_files.h"
#include "output/listing.h"

namespace velk {

namespace {

// Design files are written into the process's current directory.
constexpr char kCurrentDirectory[] = "";

void ShowPolesAndZeros(DesignSession& session) {
  if (!session.table.Current().filter.designed) {
    LogMessage(session.log, "No filter designed.");
    return;
  }
  session.ui.HideWindow(WindowId::kRoots);
  session.ui.ShowWindow(WindowId::kRoots);
  session.ui.RepaintRoots();
}

void DesignBiquadCascade(DesignSession& session) {
  session.ui.HideWindow(WindowId::kPairing);
  if (session.table.Current().filter.designed) {
    session.ui.ShowWindow(WindowId::kPairing);
  } else {
    LogMessage(session.log, "No approximation made.");
  }
}

void BiquadMultipliers(DesignSession& session) {
  const Design& design = session.table.Current();
  if (!design.cascade.designed) {
    LogMessage(session.log, "No biquads designed.");
  } else if (!design.IsDigital()) {
    LogMessage(session.log, "Multipliers are only for digital filters.");
  } else {
    ComputeMultipliers(session.log, session.table, session.table.currentDesign, kCurrentDirectory);
  }
}

void Quit(DesignSession& session) {
  if (session.ui.AskYesNo("Really quit?", "Confirmation")) session.ui.Quit();
}

}  // namespace

void MenuCommand(DesignSession& session, int number, const MenuSettings& settings) {
  Ui& ui = session.ui;
  switch (number) {
    case 1:
      ui.ShowWindow(WindowId::kApproximation);
      ShowLimitsWindow(ui, settings.filterType);
      break;
    case 2:
      ui.ShowWindow(WindowId::kParameters);
      break;
    case 3:
      ShowPolesAndZeros(session);
      break;
    case 4:
      ListDesign(session.log, session.table, session.table.currentDesign);
      break;
    case 5:
      SaveDesign(session.log, session.table, session.table.currentDesign, kCurrentDirectory);
      break;
    case 6:
      for (int i = 0; i < session.table.designCount; ++i) {
        ListDesign(session.log, session.table, i);
      }
      break;
    case 7:
      for (int i = 0; i < session.table.designCount; ++i) {
        SaveDesign(session.log, session.table, i, kCurrentDirectory);
      }
      break;
    case 8:
      DesignBiquadCascade(session);
      break;
    case 9:
      BiquadMultipliers(session);
      break;
    case 10:
      ui.ShowWindow(WindowId::kPrecision);
      break;
    case 11:
      ui.ShowWindow(WindowId::kMessages);
      break;
    case 12:
      ui.ShowWindow(WindowId::kStructure);
      break;
    case 13:
      Quit(session);
      break;
    default:
      break;
  }
}

}  // namespace velk
