#pragma once

#include "core/design.h"
#include "core/message_log.h"

namespace velk {

// The quality factor of a root of `design`: |s| / (2 |Re s|), s being the root itself for a
// continuous design and its continuous equivalent fs ln z (ContinuousEquivalent) for a digital
// one. A real root of a continuous design, or a positive real root of a digital one, has Q 1/2;
// a root on the imaginary axis (unit circle) has an infinite Q, a digital root at z = 0 has Q 0.
long double RootQ(const Design& design, const RootSet& roots, int k);

// The quality factor of a section of `design` with the given pole slots: that of the quadratic
// (s - s1)(s - s2) of its two poles in the s plane, sqrt(|s1 s2|) / |s1 + s2| (for a conjugate
// pair |s| / (2 |Re s|)), or the Q of its single pole.
long double SectionQ(const Design& design, const std::array<int, 2>& poles);

// Fills the pole and zero slots of the sections of `design` by the nearest rule: the poles are
// taken highest Q first, each complex pair (or pair of real poles) opening a section that
// receives the unassigned zeros nearest to it (a complex zero with its conjugate, or two real
// zeros); one real zero is kept back for the first-order section an odd order leaves. The
// sections are then ordered by increasing Q, lowest first, the usual order for a cascade whose
// every output is scaled to peak at 0 dB. The gains are left as they are. Logs one line
// with the section count and the Q of each section. A design without approximation is left
// alone and false is returned.
bool AutoPair(MessageLog& log, Design& design);

}  // namespace velk
