#pragma once

#include "core/design.h"
#include "design/design_inputs.h"

namespace velk {

// The request of a slot follows the Approximation window as the user edits it, so that selecting
// the slot again shows what was typed, not what the last design was made with: every choice, and
// every number box whose text stands by its rule (a refused box leaves the stored value). A change
// of the filter type takes the band edges of the new type's limits window when they all stand,
// that type's defaults otherwise, so that the request always holds as many edges as its type has.
// The title follows its own box (StoreTitle). Nothing else of the slot changes.
void KeepShownRequest(Design& design, const DesignInputs& shown);

}  // namespace velk
