#pragma once

#include <string>

#include "design/design_session.h"
#include "output/session_file.h"

namespace velk {

// Design slot `d` as a session file keeps it: its request and, when it holds a finished filter,
// the irregular characteristic function, the roots in the design's plane (s in rad/s, or z) with
// the gain, and the cascade's pairing and gains.
SavedDesign SavedDesignOf(const Design& d);

// The design slots of `table` and its current slot; the plot settings and the window layout are
// left at their defaults for the caller to fill in.
Session CaptureDesigns(const DesignTable& table);

// How a saved design came back.
enum class RestoreOutcome {
  kRequestOnly,  // the slot held no filter: its request is back
  kSame,         // designed again, with the saved roots
  kDifferent,    // designed again, but the roots differ from the saved ones
  kNotPossible,  // the design could not be made again
};

// Makes slot `slot` of the session's table hold `saved` again: its request, and for a designed
// slot the filter made again through the usual design path (an irregular design with its saved
// characteristic function), with the saved cascade put back (pairing and gains, coefficients
// computed from the new roots). The design's log lines go to the session's log. `difference` is
// set to the largest difference of a recomputed root from its saved one, relative to the size
// of its set.
RestoreOutcome RestoreDesign(DesignSession& session, int slot, const SavedDesign& saved,
                             long double& difference);

// Replaces every slot by those of `saved` and makes its current slot current; the designs' own
// log lines are left out. Logs "Session FILE opened" with what came back, and one "* " line for
// each design that could not be made again or whose roots differ from the saved ones.
void RestoreDesigns(DesignSession& session, const Session& saved, const std::string& fileName);

}  // namespace velk
