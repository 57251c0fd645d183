#pragma once

#include <string>

#include "core/design.h"
#include "core/message_log.h"

namespace velk {

// The boxes of the Irregular window, as they stand when an operation reads them.
struct IrregularSettings {
  std::string tpx = "1";         // Atten. zeros at zero: nx0
  std::string tpy = "1";         // Trans. zeros at infinity: ny0
  std::string tchangefx = "1";   // Change fx: number of the passband extreme edited
  std::string tfxto = "1";       // to: its value fx[i]
  std::string tchangeAx = "1";   // Passband att (dB): its attenuation
  std::string tchangefy = "1";   // Change fy: number of the stopband extreme edited
  std::string tfyto = "1";       // to: its value fy[i]
  std::string tchangeAy = "40";  // Stopband att (dB): its attenuation

  friend bool operator==(const IrregularSettings&, const IrregularSettings&) = default;
};

// The edits of an irregular design's characteristic function: the roots at w = 0 of X and Y and
// the prescribed value of each passband and stopband extreme. Each operation works on design `d`
// (the current one), reads the boxes it needs from `s` and returns the boxes as the window must
// show them afterwards. A box that is not a number throws NotANumber before anything is stored. A
// refused entry is explained by one plain sentence in the log and stores nothing.

// Extremes of a side with z roots at the origin: (n - z)/2, within the room of the value arrays.
int IrregularExtremeCount(int n, int z);

// nx0 <- tpx, which must lie in 0..n and have the parity of n; the passband values return to the
// alternating ±1. A refused count puts the count in force back into tpx.
IrregularSettings SetRootsX(Design& d, MessageLog& log, IrregularSettings s);
// ny0 <- tpy, as SetRootsX; the stopband values return to ±1.
IrregularSettings SetRootsY(Design& d, MessageLog& log, IrregularSettings s);

// Shows passband extreme i = tchangefx: tfxto <- fx[i] ("%Lg"), then SetFx, which stores the
// value as shown (rounded to six digits) and shows its attenuation.
IrregularSettings ShowFx(Design& d, MessageLog& log, IrregularSettings s);
// fx[i] <- tfxto; tchangeAx <- its attenuation.
IrregularSettings SetFx(Design& d, MessageLog& log, IrregularSettings s);
// fx[i] <- the value of the sign fx[i] had whose attenuation is tchangeAx (>= 0 dB); tfxto shows
// it.
IrregularSettings SetAx(Design& d, MessageLog& log, IrregularSettings s);

// The same for stopband extreme i = tchangefy. A value of 0 is a double transmission zero, shown
// with an attenuation of 1000 dB; an attenuation of 1000 dB or more gives 0, one of 0 dB or less
// is refused.
IrregularSettings ShowFy(Design& d, MessageLog& log, IrregularSettings s);
IrregularSettings SetFy(Design& d, MessageLog& log, IrregularSettings s);
IrregularSettings SetAy(Design& d, MessageLog& log, IrregularSettings s);

// What the design command shows in the window. For a design started afresh: tpx and tpy <- nx0 and
// ny0 ("%d").
IrregularSettings ShowRootCounts(const Design& d, IrregularSettings s);
// For an irregular design: ShowFx and ShowFy. An extreme number that names no extreme of the
// design (left from another order) becomes 1, or stays when the side has no extreme at all.
IrregularSettings ShowExtremes(Design& d, MessageLog& log, IrregularSettings s);

}  // namespace velk
