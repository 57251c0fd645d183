#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/design_request.h"
#include "core/frequency_unit.h"
#include "design/approximation_settings.h"
#include "design/design_session.h"

namespace velk {

// Makes the design numbered `numberText` (1-based) current and shows the Approximation window;
// no slot changes. Returns the stored settings to load into the window. When the text is not
// a whole number or names no usable slot, the previous design stays current, the log says why and
// nothing is returned: the box is to show the number in use again.
std::optional<ApproximationSettings> SelectDesign(DesignSession& session,
                                                  const std::string& numberText);

// The band edges a design was made with, as texts for its limits window in `shownUnit` (the unit
// the windows use now), each reading back to the edge it stands for.
std::vector<std::string> EdgeTexts(const DesignRequest& request, FrequencyUnit shownUnit);

// Marks the current design as not designed (its polynomials and settings stay), so that it is
// neither plotted nor listed and the next design run starts afresh; the views redraw without it.
// Logs "Design cleared" when the slot held a design.
void ClearDesign(DesignSession& session);

// Copies the title text (UTF-8) into the current design, cut after the longest title a design
// holds, kMaxTitleLength characters, never inside a character.
void StoreTitle(DesignSession& session, const std::string& title);

}  // namespace velk
