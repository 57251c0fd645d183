#pragma once

#include <functional>
#include <string>

#include "core/message_log.h"
#include "core/number_format.h"
#include "design/design_session.h"

namespace velk {

// The answers to the question before quitting with designs no session file holds.
enum class UnsavedAnswer { kSave, kDiscard, kCancel };

// The window settings a menu command reads, taken from the controls when the command runs.
struct MenuSettings {
  int filterType = 0;             // item index of the Approximation window's type selector
  MessageLog* listing = nullptr;  // where listings go; the session's log when null
  std::string directory{};        // where design and multiplier files go; "" the current one
  bool designsChanged = false;    // the designs differ from the session last saved or opened
  ListingDigits listingDigits = ListingDigits::kSix;  // of the numbers a listing shows
  // Asks, with the text and caption given, whether to save the changed designs before quitting;
  // without it Quit asks Yes or No.
  std::function<UnsavedAnswer(const std::string&, const std::string&)> askToSave{};
  // Saves the session, asking for a file when it has none; true when it was written.
  std::function<bool()> saveSession{};
};

// The commands of the main menu, in menu order.
enum class MenuCommand {
  kApproximation,
  kFrequencyResponse,
  kPolesAndZeros,
  kListDesign,
  kSaveDesign,
  kListAllDesigns,
  kSaveAllDesigns,
  kDesignBiquadCascade,
  kBiquadMultipliers,
  kPrecisionControl,
  kMessages,
  kBiquadStructure,
  kQuit,
};

// The command at position `index` (0..12) of the menu.
inline MenuCommand MenuCommandAt(int index) {
  return static_cast<MenuCommand>(index);
}

// Runs a main-menu command.
void RunMenuCommand(DesignSession& session, MenuCommand command, const MenuSettings& settings);

}  // namespace velk
