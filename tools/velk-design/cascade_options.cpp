/*
 * Reads, cross-checks and carries out the cascade options of the command line. TakeCascadeOption
 * fills one CascadeOptions value an option at a time and returns a refusal line instead of
 * throwing. CheckCascadeOptions judges the whole set once every option is read. After a successful
 * design, DesignAutomaticCascade pairs the roots and designs the cascade. FinishCascade runs after
 * the files are saved: it writes multipliers, analyses quantisation and exports. The last two both
 * work on the session's current design, so they must run in that order.
 */
#include "cascade_options.h"

#include "biquad/auto_pairing.h"
#include "biquad/cascade_design.h"
#include "biquad/quantization_analysis.h"
#include "core/box_number.h"
#include "core/text_conversion.h"
#include "output/compute_multipliers.h"
#include "output/listing.h"

namespace velk {

namespace {

// FMIN,FMAX: two numbers, 0 <= FMIN < FMAX; nothing otherwise.
std::optional<std::pair<long double, long double>> ParseRange(const std::string& text) {
  // Without a comma there is no range. For example "10,2000" gives (10, 2000), while "2000,10" or
  // "-1,5" fail the check below and give nothing.
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  // A part that is not a number is caught here, so it ends in the same empty result as a range
  // that fails the check.
  try {
    const long double fmin = TextToNumber(text.substr(0, comma));
    const long double fmax = TextToNumber(text.substr(comma + 1));
    if (fmin >= 0 && fmin < fmax) return std::pair{fmin, fmax};
  } catch (const NotANumber&) {
  }
  return std::nullopt;
}

}  // namespace

std::optional<CoefficientFormat> QuantizeFormatOf(const CascadeOptions& options) {
  std::optional<CoefficientFormat> format = options.quantize;
  // The rounding is attached only when a format exists, so --rounding on its own yields nothing
  // here.
  if (format) format->rounding = options.rounding.value_or(Rounding::kNearest);
  return format;
}

bool IsCascadeOption(const std::string& option) {
  return option == "--biquads" || option == "--range" || option == "--export" ||
         option == "--out" || option == "--quantize" || option == "--rounding" ||
         option == "--allowance";
}

std::optional<std::string> TakeCascadeOption(CascadeOptions& options, const std::string& option,
                                             const std::string& value) {
  if (option == "--biquads") {
    // Only "auto" is accepted; there is no way to switch the automatic cascade off once it is set.
    if (value != "auto") return "velk-design: --biquads does not take '" + value + "'";
    options.automatic = true;
  } else if (option == "--range") {
    // A refused value still overwrites any earlier range with nothing before the refusal line is
    // returned.
    options.range = ParseRange(value);
    if (!options.range) {
      return "velk-design: --range needs two numbers FMIN,FMAX with 0 <= FMIN < FMAX";
    }
  } else if (option == "--export") {
    options.format = ExportFormatNamed(value);
    if (!options.format) return "velk-design: --export does not take '" + value + "'";
  } else if (option == "--out") {
    options.exportPath = value;
  } else if (option == "--quantize") {
    const FormatReading reading = ReadCoefficientFormat(value);
    if (!reading.format) return "velk-design: --quantize " + value + ": " + reading.refusal;
    options.quantize = reading.format;
  } else if (option == "--rounding") {
    if (value == "nearest") {
      options.rounding = Rounding::kNearest;
    } else if (value == "truncate") {
      options.rounding = Rounding::kTruncate;
    } else {
      return "velk-design: --rounding does not take '" + value + "'";
    }
  } else if (option == "--allowance") {
    const BoxNumber allowance = ReadBoxNumber(value);
    // A value that is not accepted or is below zero is refused: "0" is taken, "-0.5" is not.
    if (!allowance.accepted() || allowance.value < 0) {
      return "velk-design: --allowance needs a number of dB at or above 0";
    }
    options.allowance = allowance.value;
  }
  // An option outside this list falls through and is reported as taken, so callers test it with
  // IsCascadeOption first.
  return std::nullopt;
}

std::optional<std::string> CheckCascadeOptions(const CascadeOptions& options, TimeKind timeKind,
                                               bool cascadeGiven) {
  if (options.range && !options.automatic) return "velk-design: --range needs --biquads auto";
  // --export and --out must both be given or both be absent.
  if (options.format.has_value() != options.exportPath.has_value()) {
    return "velk-design: --export and --out go together";
  }
  // cascadeGiven lets a cascade restored from a session file be exported without --biquads auto.
  if (options.format && !options.automatic && !cascadeGiven) {
    return "velk-design: No biquads designed. --export needs --biquads auto";
  }
  // An empty format compares unequal to kCmsis, so this applies only when CMSIS export was asked
  // for.
  if (options.format == ExportFormat::kCmsis && timeKind == TimeKind::kContinuous) {
    return "velk-design: CMSIS-DSP headers are only for digital filters.";
  }
  if (options.rounding && !options.quantize) return "velk-design: --rounding needs --quantize";
  if (options.allowance && !options.quantize) {
    return "velk-design: --allowance needs --quantize";
  }
  // Every check below concerns quantisation alone.
  if (!options.quantize) return std::nullopt;
  if (!options.automatic && !cascadeGiven) {
    return "velk-design: No biquads designed. --quantize needs --biquads auto";
  }
  if (timeKind == TimeKind::kContinuous) {
    return "velk-design: A continuous design has nothing to quantise: --quantize needs --time "
           "bilinear or ldi";
  }
  if (options.format == ExportFormat::kMatlab) {
    return "velk-design: MATLAB scripts hold no quantised coefficients: --quantize writes into "
           "--export sos, cmsis or json";
  }
  if (options.quantize->kind == CoefficientKind::kFloat32 &&
      options.rounding == Rounding::kTruncate) {
    return "velk-design: --rounding truncate needs a fixed-point format: f32 rounds to the "
           "nearest float";
  }
  return std::nullopt;
}

CascadeStatus DesignAutomaticCascade(DesignSession& session, const CascadeOptions& options,
                                     bool printCoefficients) {
  // Without --biquads auto nothing is done, and kDone lets the caller go on.
  if (!options.automatic) return CascadeStatus::kDone;
  Design& design = session.table.Current();
  // The cascade is designed from the pairing, so AutoPair must succeed first.
  if (!AutoPair(session.log, design)) return CascadeStatus::kRefused;
  if (!DesignCascade(session.log, design)) return CascadeStatus::kRefused;
  if (printCoefficients) PrintCascade(session.log, design);
  return CascadeStatus::kDone;
}

CascadeStatus FinishCascade(DesignSession& session, const CascadeOptions& options, bool save,
                            const std::string& directory) {
  const Design& design = session.table.Current();
  // Multipliers are computed only for a saved, designed, digital cascade. A failure there stops
  // before quantisation and export.
  if (save && design.cascade.designed && design.IsDigital() &&
      !ComputeMultipliers(session.log, session.table, session.table.currentDesign, directory)) {
    return CascadeStatus::kNotWritten;
  }
  const std::optional<CoefficientFormat> quantize = QuantizeFormatOf(options);
  if (quantize) {
    // A cascade the export could not read (not designed, no longer matching its pairing, a
    // section without causal form) has nothing to quantise either.
    if (const auto refusal = ExportRefusal(design, options.format.value_or(ExportFormat::kSos))) {
      LogMessage(session.log, "%s", refusal->c_str());
      return CascadeStatus::kRefused;
    }
    const QuantizationAnalysis analysis =
        AnalyzeQuantization(design, *quantize, options.allowance.value_or(kDefaultAllowance));
    for (const std::string& line : QuantizationLines(analysis)) {
      LogMessage(session.log, "%s", line.c_str());
    }
    // The analysis lines are logged before this test, so the reason for a refusal is always in the
    // log.
    if (!analysis.cascade.refusal.empty()) return CascadeStatus::kRefused;
  }
  if (!options.format) return CascadeStatus::kDone;
  switch (ExportCascade(session.log, design, *options.format, *options.exportPath, quantize)) {
    case ExportOutcome::kWritten:
      return CascadeStatus::kDone;
    case ExportOutcome::kRefused:
      return CascadeStatus::kRefused;
    case ExportOutcome::kNotWritten:
      return CascadeStatus::kNotWritten;
  }
  // Reached only for an outcome outside the three listed values.
  return CascadeStatus::kDone;
}

}  // namespace velk
