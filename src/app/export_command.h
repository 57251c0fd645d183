#pragma once

#include <functional>
#include <optional>
#include <string>

#include "design/design_session.h"
#include "output/cascade_export.h"

namespace velk {

// The file name an export of `design` is offered under: the title (or "cascade" when the title
// cannot name a file) with the format's extension: ".sos", ".m", ".h" or ".json".
std::string SuggestedExportName(const Design& design, ExportFormat format);

// A command of the Export menu on the current design: a refused export (no cascade, a
// continuous design for the C header, ...) logs its refusal and asks nothing; otherwise
// `askPath` is asked for the file, offering SuggestedExportName, and the cascade is exported
// there, unless the answer is empty (the user cancelled). With `quantize`, the file holds the
// coefficients in that number format too.
void ExportCommand(DesignSession& session, ExportFormat format,
                   const std::function<std::string(const std::string&)>& askPath,
                   const std::optional<CoefficientFormat>& quantize = std::nullopt);

}  // namespace velk
