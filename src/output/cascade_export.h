#pragma once

#include <optional>
#include <string>

#include "biquad/coefficient_format.h"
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
// float, for the C header). With a number format `quantize` to store the coefficients in, also
// "A continuous design has nothing to quantise." for a continuous design, "MATLAB scripts hold no
// quantised coefficients." for a MATLAB script, and the refusal of QuantizeCascade when a
// coefficient cannot be represented. Nothing when the export can be made.
std::optional<std::string> ExportRefusal(
    const Design& design, ExportFormat format,
    const std::optional<CoefficientFormat>& quantize = std::nullopt);

enum class ExportOutcome { kWritten, kRefused, kNotWritten };

// Exports the cascade of `design` to the file `path`, replacing it: a refused export logs its
// refusal and writes nothing; otherwise the file is written and "Cascade exported in file
// <path>" is logged, or "* Could not write file <path>: <reason>" when it cannot be written.
// The requirements stated in the file are those of the design's request. With `quantize`, the
// file holds the coefficients in that number format too (see export_texts.h).
ExportOutcome ExportCascade(MessageLog& log, const Design& design, ExportFormat format,
                            const std::string& path,
                            const std::optional<CoefficientFormat>& quantize = std::nullopt);

}  // namespace velk
