#pragma once

#include <optional>
#include <string>

#include "design/approximation_settings.h"
#include "design/design_session.h"

namespace velk {

// Makes the design numbered `numberText` (1-based) current, hides the pairing window and shows the
// Approximation window. Returns the stored settings to load into the window. When the text is not
// a whole number or names no usable slot, the previous design stays current, the log says why and
// nothing is returned: the box is to show the number in use again.
std::optional<ApproximationSettings> SelectDesign(DesignSession& session,
                                                  const std::string& numberText);

// Marks the current design as not designed (its polynomials and settings stay), so that it is
// neither plotted nor listed and the next design run starts afresh; hides the Roots window.
void ClearDesign(DesignSession& session);

// Copies the title text into the current design, cut to the longest title a design holds.
void StoreTitle(DesignSession& session, const std::string& title);

}  // namespace velk
