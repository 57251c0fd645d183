/*
 * Decides whether a designed cascade can be exported in a given format and, if it can, writes the
 * export to a file. ExportRefusal runs its checks in a fixed order and returns the first refusal
 * it meets. ExportCascade calls ExportRefusal, then computes the section rows again and quantises
 * them when asked. It passes them to the writer for the format and writes the resulting text.
 */
#include "output/cascade_export.h"

#include <cmath>
#include <cstdio>

#include "biquad/cascade_design.h"
#include "biquad/quantized_cascade.h"
#include "biquad/section_rows.h"
#include "output/export_texts.h"
#include "output/text_file.h"

namespace velk {

namespace {

// The largest coefficient a float holds, rounded down.
constexpr long double kFloatLimit = 3.4e38L;

// The C header stores floats, so it needs |c| below 3.4e38, a test that infinity and NaN also fail
// because those comparisons are false; the other formats only need a finite value. The message
// numbers sections from 1.
std::optional<std::string> CoefficientRefusal(const std::vector<SectionRow>& rows,
                                              ExportFormat format) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (const auto* coefficients : {&rows[i].b, &rows[i].a}) {
      for (const long double c : *coefficients) {
        const bool fits =
            format == ExportFormat::kCmsis ? std::fabs(c) < kFloatLimit : std::isfinite(c);
        if (fits) continue;
        char text[96];
        std::snprintf(text, sizeof text, "Section %zu has a coefficient that cannot be exported.",
                      i + 1);
        return std::string(text);
      }
    }
  }
  return std::nullopt;
}

std::string ExportText(const Design& design, ExportFormat format,
                       const std::vector<SectionRow>& rows,
                       const std::optional<QuantizedCascade>& quantized) {
  switch (format) {
    case ExportFormat::kSos:
      return SosText(design, rows, quantized);
    case ExportFormat::kMatlab:
      return MatlabText(design, rows);
    case ExportFormat::kCmsis:
      // CmsisText takes a list of cascades, so the optional becomes a list of zero or one.
      return CmsisText(design, rows,
                       quantized ? std::vector{*quantized} : std::vector<QuantizedCascade>{});
    case ExportFormat::kJson:
      return JsonText(design, rows, quantized);
  }
  return {};
}

// The coefficients are those the cascade design computed from the sections' slots and gains as
// they stand: a new run of the design, or a table edited since, leaves them behind.
bool CoefficientsMatchSections(const Design& design) {
  // Sections are held from index 1. Each one is recomputed from a copy of itself and the current
  // poles and zeros, and the coefficients are compared exactly, so any difference marks the
  // cascade as stale.
  for (int i = 1; i <= design.cascade.sectionCount; ++i) {
    const BiquadSection& held = design.cascade.sections[static_cast<std::size_t>(i)];
    BiquadSection fresh = held;
    SetSectionCoefficients(fresh, design.filter.poles, design.filter.zeros);
    if (fresh.a2 != held.a2 || fresh.a1 != held.a1 || fresh.a0 != held.a0 || fresh.b2 != held.b2 ||
        fresh.b1 != held.b1 || fresh.b0 != held.b0) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<ExportFormat> ExportFormatNamed(const std::string& name) {
  if (name == "sos") return ExportFormat::kSos;
  if (name == "matlab") return ExportFormat::kMatlab;
  if (name == "cmsis") return ExportFormat::kCmsis;
  if (name == "json") return ExportFormat::kJson;
  return std::nullopt;
}

std::optional<std::string> ExportRefusal(const Design& design, ExportFormat format,
                                         const std::optional<CoefficientFormat>& quantize) {
  // The first refusal found is returned, so the checks on the design's state come before the
  // costlier CascadeRows and quantisation.
  if (!design.filter.designed || !design.cascade.designed) return "No biquads designed.";
  if (!CoefficientsMatchSections(design)) {
    return "The biquads do not match the pairing table: design them again.";
  }
  if (format == ExportFormat::kCmsis && !design.IsDigital()) {
    return "CMSIS-DSP headers are only for digital filters.";
  }
  if (quantize && !design.IsDigital()) return "A continuous design has nothing to quantise.";
  if (quantize && format == ExportFormat::kMatlab) {
    return "MATLAB scripts hold no quantised coefficients.";
  }
  const SectionRows rows = CascadeRows(design);
  // A non-zero value is the number of the offending section, which the message shows.
  if (rows.improperSection != 0) {
    return "Section " + std::to_string(rows.improperSection) +
           " has more zeros than poles and cannot be exported.";
  }
  if (auto refusal = CoefficientRefusal(rows.rows, format)) return refusal;
  if (quantize) {
    // Quantisation runs here only for its refusal; ExportCascade runs it again to get the words.
    const std::string refusal = QuantizeCascade(rows.rows, *quantize).refusal;
    if (!refusal.empty()) return refusal;
  }
  return std::nullopt;
}

ExportOutcome ExportCascade(MessageLog& log, const Design& design, ExportFormat format,
                            const std::string& path,
                            const std::optional<CoefficientFormat>& quantize) {
  if (const auto refusal = ExportRefusal(design, format, quantize)) {
    LogMessage(log, "%s", refusal->c_str());
    return ExportOutcome::kRefused;
  }
  const std::vector<SectionRow> rows = CascadeRows(design).rows;
  std::optional<QuantizedCascade> quantized;
  if (quantize) quantized = QuantizeCascade(rows, *quantize);
  // The whole text is built in memory before the file is written, with LF line ends on every
  // platform.
  TextFile file(TextFile::LineEnds::kLf);
  file.Print("%s", ExportText(design, format, rows, quantized).c_str());
  if (!file.Write(log, path)) return ExportOutcome::kNotWritten;
  LogMessage(log, "Cascade exported in file %s", path.c_str());
  return ExportOutcome::kWritten;
}

}  // namespace velk
