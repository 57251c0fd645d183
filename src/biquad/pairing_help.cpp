/*
 * Writes the fixed steps for pairing poles and zeros and designing the biquad cascade to the
 * message log, one log entry per text line, in the order shown.
 */
#include "biquad/pairing_help.h"

namespace velk {

void LogPairingHelp(MessageLog& log) {
  static constexpr const char* kLines[] = {
      "To design a biquad cascade:",
      "Use the poles and zeros plot as guide.",
      "1-Select pole order and pairing by pointing",
      "  the pole boxes with the mouse and typing",
      "  the pole numbers.",
      "  Just poles 1-9 can be selected, with conjugates",
      "  automatically selected.",
      "2-Select zeros with the mouse left button.",
      "3-Press the Design button. The frequency",
      "  response to each biquad output, equalized",
      "  at its peak over all frequencies, is shown.",
      "4-If there is too much attenuation at pass-",
      "  band at some output, try a different order",
      "  or pairing.",
      "5-Use the Save Design menu item to save.",
  };
  // Each line goes in as the argument to "%s" rather than as the format itself, so a percent sign
  // in the text is never read as a conversion.
  for (const char* line : kLines) LogMessage(log, "%s", line);
}

}  // namespace velk
