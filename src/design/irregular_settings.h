#pragma once

#include <string>

#include "core/design.h"
#include "core/message_log.h"

namespace velk {

// The boxes of the Irregular window, as they stand when an operation reads them.
struct IrregularSettings {
  std::string attenuationZerosAtZero = "1";       // roots of X(w) at w = 0: nx0
  std::string transmissionZerosAtInfinity = "1";  // roots of Y(w) at w = 0: ny0
  std::string passbandExtremeNumber = "1";        // the passband extreme edited, 1-based
  std::string passbandExtremeValue = "1";         // its value fx[i]
  std::string passbandExtremeAttenuation = "1";   // its attenuation, dB
  std::string stopbandExtremeNumber = "1";        // the stopband extreme edited, 1-based
  std::string stopbandExtremeValue = "1";         // its value fy[i]
  std::string stopbandExtremeAttenuation = "40";  // its attenuation, dB

  friend bool operator==(const IrregularSettings&, const IrregularSettings&) = default;
};

// The edits of an irregular design's characteristic function: the roots at w = 0 of X and Y and
// the prescribed value of each passband and stopband extreme. Each operation works on design `d`
// (the current one), reads the boxes it needs from `s` and returns the boxes as the window must
// show them afterwards. A box that is not a number throws NotANumber before anything is stored. A
// refused entry is explained by one plain sentence in the log and stores nothing.

// Extremes of a side with z roots at the origin: (n - z)/2, within the room of the value arrays.
int IrregularExtremeCount(int n, int z);

// nx0 <- attenuationZerosAtZero, which must lie in 0..n and have the parity of n; the passband
// values return to the alternating ±1. A refused count puts the count in force back into the box.
IrregularSettings SetAttenuationZerosAtZero(Design& d, MessageLog& log, IrregularSettings s);
// ny0 <- transmissionZerosAtInfinity, as SetAttenuationZerosAtZero; the stopband values return to
// ±1.
IrregularSettings SetTransmissionZerosAtInfinity(Design& d, MessageLog& log, IrregularSettings s);

// Shows passband extreme i = passbandExtremeNumber: its value <- fx[i] ("%Lg"), then
// SetPassbandExtremeValue, which stores the value as shown (rounded to six digits) and shows its
// attenuation.
IrregularSettings ShowPassbandExtreme(Design& d, MessageLog& log, IrregularSettings s);
// fx[i] <- passbandExtremeValue; passbandExtremeAttenuation <- its attenuation.
IrregularSettings SetPassbandExtremeValue(Design& d, MessageLog& log, IrregularSettings s);
// fx[i] <- the value of the sign fx[i] had whose attenuation is passbandExtremeAttenuation
// (>= 0 dB); passbandExtremeValue shows it.
IrregularSettings SetPassbandExtremeAttenuation(Design& d, MessageLog& log, IrregularSettings s);

// The same for stopband extreme i = stopbandExtremeNumber. A value of 0 is a double transmission
// zero, shown with an attenuation of 1000 dB; an attenuation of 1000 dB or more gives 0, one of
// 0 dB or less is refused.
IrregularSettings ShowStopbandExtreme(Design& d, MessageLog& log, IrregularSettings s);
IrregularSettings SetStopbandExtremeValue(Design& d, MessageLog& log, IrregularSettings s);
IrregularSettings SetStopbandExtremeAttenuation(Design& d, MessageLog& log, IrregularSettings s);

// What the design command shows in the window. For a design started afresh: the two root counts
// <- nx0 and ny0 ("%d").
IrregularSettings ShowRootCounts(const Design& d, IrregularSettings s);
// For an irregular design: ShowPassbandExtreme and ShowStopbandExtreme. An extreme number that
// names no extreme of the design (left from another order) becomes 1, or stays when the side has
// no extreme at all.
IrregularSettings ShowExtremes(Design& d, MessageLog& log, IrregularSettings s);

}  // namespace velk
