#include "cascade_options.h"

#include "biquad/auto_pairing.h"
#include "biquad/range_cascade.h"
#include "core/text_conversion.h"
#include "output/compute_multipliers.h"
#include "output/listing.h"
#include "response/plot_settings.h"

namespace velk {

namespace {

struct Range {
  std::string min, max;
};

Range SplitRange(const std::string& text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return {text, ""};
  return {text.substr(0, comma), text.substr(comma + 1)};
}

// FMIN,FMAX: two numbers, 0 <= FMIN < FMAX.
bool RangeIsValid(const std::string& text) {
  const Range range = SplitRange(text);
  try {
    const long double fmin = TextToNumber(range.min);
    const long double fmax = TextToNumber(range.max);
    return fmin >= 0 && fmin < fmax;
  } catch (const NotANumber&) {
    return false;
  }
}

}  // namespace

bool IsCascadeOption(const std::string& option) {
  return option == "--biquads" || option == "--range" || option == "--export" || option == "--out";
}

std::string TakeCascadeOption(CascadeOptions& options, const std::string& option,
                              const std::string& value) {
  if (option == "--biquads") {
    if (value != "auto") return "velk-design: --biquads does not take '" + value + "'";
    options.automatic = true;
  } else if (option == "--range") {
    if (!RangeIsValid(value)) {
      return "velk-design: --range needs two numbers FMIN,FMAX with 0 <= FMIN < FMAX";
    }
    options.range = value;
  } else if (option == "--export") {
    options.format = ExportFormatNamed(value);
    if (!options.format) return "velk-design: --export does not take '" + value + "'";
  } else if (option == "--out") {
    options.exportPath = value;
  }
  return {};
}

std::string CheckCascadeOptions(const CascadeOptions& options, int timeKind) {
  if (options.range && !options.automatic) return "velk-design: --range needs --biquads auto";
  if (options.format.has_value() != options.exportPath.has_value()) {
    return "velk-design: --export and --out go together";
  }
  if (options.format && !options.automatic) {
    return "velk-design: No biquads designed. --export needs --biquads auto";
  }
  if (options.format == ExportFormat::kCmsis && timeKind == kContinuous) {
    return "velk-design: CMSIS-DSP headers are only for digital filters.";
  }
  return {};
}

CascadeStatus DesignAutomaticCascade(DesignSession& session, const CascadeOptions& options,
                                     int frequencyUnit, bool printCoefficients) {
  if (!options.automatic) return CascadeStatus::kDone;
  Design& design = session.table.Current();
  if (!AutoPair(session.log, design)) return CascadeStatus::kRefused;
  PlotSettings settings;  // the plot's defaults
  settings.frequencyUnit = frequencyUnit;
  if (options.range) {
    const Range range = SplitRange(*options.range);
    settings.frequencyMin = range.min;
    settings.frequencyMax = range.max;
  }
  if (!DesignCascadeOverRange(session.log, design, settings)) return CascadeStatus::kRefused;
  if (printCoefficients) PrintCascade(session.log, design);
  return CascadeStatus::kDone;
}

CascadeStatus FinishCascade(DesignSession& session, const CascadeOptions& options,
                            const DesignInputs& inputs, bool save, const std::string& directory) {
  const Design& design = session.table.Current();
  if (save && design.biquadsDesigned && design.IsDigital() &&
      !ComputeMultipliers(session.log, session.table, session.table.currentDesign, directory)) {
    return CascadeStatus::kNotWritten;
  }
  if (!options.format) return CascadeStatus::kDone;
  const DesignEdges edges{inputs.limits, inputs.frequencyUnit};
  switch (ExportCascade(session.log, design, edges, *options.format, *options.exportPath)) {
    case ExportOutcome::kWritten:
      return CascadeStatus::kDone;
    case ExportOutcome::kRefused:
      return CascadeStatus::kRefused;
    case ExportOutcome::kNotWritten:
      return CascadeStatus::kNotWritten;
  }
  return CascadeStatus::kDone;
}

}  // namespace velk
