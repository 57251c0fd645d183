#pragma once

#include "core/design.h"

namespace velk {

// The band edge f, as typed in the frequency unit `frequencyUnit` (kUnitHertz or
// kUnitRadiansPerSecond), turned into the edge the frequency transformation must use so that the
// digital mapping of `design` (bilinear or LDI, at its sampling frequency in Hz) puts it back at
// f. A continuous design uses f unchanged. The result is in the unit of f.
long double Prewarp(long double f, const Design& design, int frequencyUnit);

}  // namespace velk
