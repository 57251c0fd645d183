/*
 * Carries out the commands of the main menu on the session. Most open a tool window, the listing
 * and save commands act on the current slot or on every slot once a design exists, and Quit asks
 * before ending. When a check finds nothing designed, it writes "No filter designed." to the log
 * and stops the command. Listings go to settings.listing when it is set, else to the session log.
 */
#include "app/menu_command.h"

#include "design/limits_window_choice.h"
#include "output/compute_multipliers.h"
#include "output/design_files.h"
#include "output/listing.h"

namespace velk {

namespace {

// False, after saying so, when the current slot holds no design for a command to act on.
bool CurrentIsDesigned(DesignSession& session) {
  if (session.table.Current().filter.designed) return true;
  LogMessage(session.log, "No filter designed.");
  return false;
}

// False, after saying so, when no slot holds a design.
bool AnyIsDesigned(DesignSession& session) {
  if (session.table.AnyDesigned()) return true;
  LogMessage(session.log, "No filter designed.");
  return false;
}

void ShowPolesAndZeros(DesignSession& session) {
  if (!CurrentIsDesigned(session)) return;
  // Hiding before showing reopens the Roots window even when it is already open, and then its plot
  // is repainted.
  session.ui.HideWindow(WindowId::kRoots);
  session.ui.ShowWindow(WindowId::kRoots);
  session.ui.RepaintRoots();
}

void DesignBiquadCascade(DesignSession& session) {
  // The pairing window is hidden first either way, so without an approximation it stays closed.
  session.ui.HideWindow(WindowId::kPairing);
  if (session.table.Current().filter.designed) {
    session.ui.ShowWindow(WindowId::kPairing);
  } else {
    LogMessage(session.log, "No approximation made.");
  }
}

void BiquadMultipliers(DesignSession& session, const std::string& directory) {
  const Design& design = session.table.Current();
  // Checked in order: biquads designed, then a digital design; only then are the multipliers
  // computed for the current slot into the directory.
  if (!design.cascade.designed) {
    LogMessage(session.log, "No biquads designed.");
  } else if (!design.IsDigital()) {
    LogMessage(session.log, "Multipliers are only for digital filters.");
  } else {
    ComputeMultipliers(session.log, session.table, session.table.currentDesign, directory);
  }
}

// Asks before ending the program, warning of designs that no session file holds and offering to
// save them: the program ends after a save only when the session was written.
void Quit(DesignSession& session, const MenuSettings& settings) {
  // With nothing changed since the last save, a plain yes/no question is all that comes before
  // quitting.
  if (!settings.designsChanged) {
    if (session.ui.AskYesNo("Really quit?", "Confirmation")) session.ui.Quit();
    return;
  }
  const char* question = "Designs changed since the last save are not saved.\nReally quit?";
  // Without an askToSave callback the warning is only a yes/no question, with no save offered.
  if (!settings.askToSave) {
    if (session.ui.AskYesNo(question, "Confirmation")) session.ui.Quit();
    return;
  }
  switch (settings.askToSave(question, "Confirmation")) {
    case UnsavedAnswer::kSave:
      // When saveSession is unset or returns false, the program keeps running.
      if (settings.saveSession && settings.saveSession()) session.ui.Quit();
      break;
    case UnsavedAnswer::kDiscard:
      session.ui.Quit();
      break;
    case UnsavedAnswer::kCancel:
      break;
  }
}

}  // namespace

void RunMenuCommand(DesignSession& session, MenuCommand command, const MenuSettings& settings) {
  Ui& ui = session.ui;
  // This reference is bound once, and every listing command below writes to it.
  MessageLog& listing = settings.listing ? *settings.listing : session.log;
  switch (command) {
    case MenuCommand::kApproximation:
      ui.ShowWindow(WindowId::kApproximation);
      ShowLimitsWindow(ui, settings.filterType);
      break;
    case MenuCommand::kFrequencyResponse:
      ui.ShowWindow(WindowId::kParameters);
      break;
    case MenuCommand::kPolesAndZeros:
      ShowPolesAndZeros(session);
      break;
    case MenuCommand::kListDesign:
      if (CurrentIsDesigned(session))
        ListDesign(listing, session.table, session.table.currentDesign, settings.listingDigits);
      break;
    case MenuCommand::kSaveDesign:
      if (CurrentIsDesigned(session))
        SaveDesign(session.log, session.table, session.table.currentDesign, settings.directory);
      break;
    case MenuCommand::kListAllDesigns:
      if (!AnyIsDesigned(session)) break;
      // Once any slot holds a design, every slot below designCount is passed to ListDesign by its
      // index, whether designed or not.
      for (int i = 0; i < session.table.designCount; ++i) {
        ListDesign(listing, session.table, i, settings.listingDigits);
      }
      break;
    case MenuCommand::kSaveAllDesigns:
      if (!AnyIsDesigned(session)) break;
      // Saving uses the same loop: each slot from 0 to designCount minus one is passed to
      // SaveDesign, which writes into settings.directory.
      for (int i = 0; i < session.table.designCount; ++i) {
        SaveDesign(session.log, session.table, i, settings.directory);
      }
      break;
    case MenuCommand::kDesignBiquadCascade:
      DesignBiquadCascade(session);
      break;
    case MenuCommand::kBiquadMultipliers:
      BiquadMultipliers(session, settings.directory);
      break;
    case MenuCommand::kPrecisionControl:
      ui.ShowWindow(WindowId::kPrecision);
      break;
    case MenuCommand::kMessages:
      ui.ShowWindow(WindowId::kMessages);
      break;
    case MenuCommand::kBiquadStructure:
      ui.ShowWindow(WindowId::kStructure);
      break;
    case MenuCommand::kQuit:
      Quit(session, settings);
      break;
  }
}

}  // namespace velk
