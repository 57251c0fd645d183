#pragma once

// The cascade options of velk-design: pair the design's poles and zeros automatically, design
// its biquad cascade, store its coefficients in a chip's number format, and export the cascade.

#include <optional>
#include <string>
#include <utility>

#include "biquad/coefficient_format.h"
#include "design/design_session.h"
#include "output/cascade_export.h"

namespace velk {

// --range is read and checked as it always was, for the scripts that pass it, but it changes
// nothing: the cascade is scaled at the true peak of every section output over the whole axis.
struct CascadeOptions {
  bool automatic = false;                                    // --biquads auto
  std::optional<std::pair<long double, long double>> range;  // --range FMIN,FMAX, in the unit
  std::optional<ExportFormat> format;                        // --export sos|matlab|cmsis|json
  std::optional<std::string> exportPath;                     // --out FILE
  std::optional<CoefficientFormat> quantize;                 // --quantize f32|q15|q31|qW.F
  std::optional<Rounding> rounding;                          // --rounding nearest|truncate
  std::optional<long double> allowance;                      // --allowance DB
};

// The number format of --quantize with the rounding of --rounding (to the nearest when not
// given); nothing without --quantize.
std::optional<CoefficientFormat> QuantizeFormatOf(const CascadeOptions& options);

// True for --biquads, --range, --export, --out, --quantize, --rounding and --allowance, the options
// TakeCascadeOption reads.
bool IsCascadeOption(const std::string& option);

// Reads one cascade option and its value. Returns the line that refuses the value; nothing when
// it is taken.
std::optional<std::string> TakeCascadeOption(CascadeOptions& options, const std::string& option,
                                             const std::string& value);

// Checks the cascade options together, once every option is read, against the design's time
// kind; `cascadeGiven` when the design comes with a designed cascade (from a session file), which
// --export can write without --biquads auto. Returns the line that refuses them; nothing when they
// can work.
std::optional<std::string> CheckCascadeOptions(const CascadeOptions& options, TimeKind timeKind,
                                               bool cascadeGiven = false);

enum class CascadeStatus { kDone, kRefused, kNotWritten };

// After a design that succeeded: with --biquads auto, pairs the poles and zeros of the current
// design, designs the cascade as the "Design biquads" button does (every section output scaled
// at its true peak over the whole axis; --range changes nothing), and, when `printCoefficients`,
// logs the cascade as the listing shows it. kRefused when the cascade could not be designed.
CascadeStatus DesignAutomaticCascade(DesignSession& session, const CascadeOptions& options,
                                     bool printCoefficients);

// After the design files are saved: for a digital cascade saved with --save, the multipliers
// (logged and written into `directory`); with --quantize, the figures of the cascade in that
// number format (QuantizationLines), which name a coefficient that cannot be represented; then
// the export of --export into --out, the quantised coefficients in it.
// kNotWritten when a file could not be written, kRefused when the quantisation or the export
// was refused.
CascadeStatus FinishCascade(DesignSession& session, const CascadeOptions& options, bool save,
                            const std::string& directory);

}  // namespace velk
