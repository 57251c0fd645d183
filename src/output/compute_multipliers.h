#pragma once

#include <string>

#include "core/design_table.h"
#include "core/message_log.h"

namespace velk {

// The multipliers of every section of the digital cascade in slot `index` (0-based): logged
// section by section and written to "<title>.mul" in `directory` (empty: the current
// directory). A section whose multipliers cannot be computed is reported in the log and gets no
// block in the file. A design that is not digital or has no cascade is left alone (the menu
// command refuses it); a title that cannot name a file is refused with a message and nothing is
// computed. Returns false when nothing was written.
bool ComputeMultipliers(MessageLog& log, const DesignTable& table, int index,
                        const std::string& directory);

}  // namespace velk
