#pragma once

#include <optional>
#include <string>

#include "core/design.h"
#include "core/message_log.h"

namespace velk {

// The formats a designed cascade is exported in (see export_texts.h).
enum class ExportFormat { kSos, kMatlab, kCmsis, kJson };

// "sos", "matlab", "cmsis", "json"; nothing for any other name.
std::optional<ExportFormat> ExportFormatNamed(const std::string& name);

// The refusal of an export that cannot be made of `design`, as the log shows it: "No biquads
// designed." without a cascade, a cascade whose coefficients no longer match the pairing table
// (the design was run again, or the table edited, since the biquads were designed), "CMSIS-DSP
// headers are only for digital filters." for a continuous design, a digital section with more zeros
// than poles (no causal form), or a coefficient that is not a finite number (or too large for a
// float, for the C header). Nothing when the export can be made.
std::optional<std::string> ExportRefusal(const Design& design, ExportFormat format);

enum class ExportOutcome { kWritten, kRefused, kNotWritten };

// Exports the cascade of `design` to the file `path`, replacing it: a refused export logs its
// refusal and writes nothing; otherwise the file is written and "Cascade exported in file
// <path>" is logged, or "* Could not write file <path>: <reason>" when it cannot be written.
// The requirements stated in the file are those of the design's request.
ExportOutcome ExportCascade(MessageLog& log, const Design& design, ExportFormat format,
                            const std::string& path);

}  // namespace velk
