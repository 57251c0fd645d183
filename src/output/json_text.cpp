#include <cmath>
#include <cstddef>
#include <cstdio>

#include "biquad/section_multipliers.h"
#include "core/number_format.h"
#include "core/zero_pole_gain.h"
#include "output/export_texts.h"
#include "output/json_value.h"

namespace velk {

namespace {

// 17 significant digits; JSON has no infinity or NaN, so those are null.
std::string Number(long double value) {
  if (!std::isfinite(value)) return "null";
  char text[48];
  std::snprintf(text, sizeof text, "%.17Lg", WithoutNegativeZero(value));
  return text;
}

// [a, b, c] on one line, or one item a line, indented under its key.
template <typename Items, typename Format>
std::string List(const Items& items, Format format, bool lines = false) {
  if (items.empty()) return "[]";
  std::string text = lines ? "[\n    " : "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += lines ? ",\n    " : ", ";
    text += format(items[i]);
  }
  return text + (lines ? "\n  ]" : "]");
}

// Roots as [re, im] pairs, one a line.
std::string Roots(const std::vector<Complex>& roots) {
  return List(
      roots, [](const Complex& r) { return "[" + Number(r.re) + ", " + Number(r.im) + "]"; }, true);
}

std::string Requirements(const Design& d) {
  const auto number = [](long double v) { return Number(v); };
  return "{\n    \"type\": " + JsonString(FilterTypeName(d.request.filterType)) +
         ",\n    \"approximation\": " + JsonString(ApproximationName(d.request.approximation)) +
         ",\n    \"order\": " + std::to_string(d.request.order) +
         ",\n    \"leastOrder\": " + (d.request.leastOrder ? "true" : "false") +
         ",\n    \"match\": " + JsonString(MatchedEdgesName(d.request.match)) +
         ",\n    \"time\": " + JsonString(TimeKindName(d.request.timeKind)) +
         ",\n    \"samplingFrequency\": " + Number(d.request.samplingFrequency) +
         ",\n    \"Amax\": " + Number(d.request.Amax) +
         ",\n    \"Amin\": " + Number(d.request.Amin) +
         ",\n    \"edges\": " + List(d.request.edges, number) +
         ",\n    \"unit\": " + JsonString(FrequencyUnitName(d.request.frequencyUnit)) + "\n  }";
}

std::string Multipliers(const Design& d) {
  std::vector<std::string> entries;
  for (int i = 1; i <= d.cascade.sectionCount; ++i) {
    BiquadMultipliers m;
    if (ComputeSectionMultipliers(d.cascade.sections[static_cast<std::size_t>(i)], m) !=
        MultiplierOutcome::kComputed) {
      continue;
    }
    entries.push_back("{\"section\": " + std::to_string(i) + ", \"A\": " + Number(m.A) +
                      ", \"C\": " + Number(m.C) + ", \"F\": " + Number(m.F) + ", \"L\": " +
                      Number(m.L) + ", \"B\": " + Number(m.B) + ", \"H\": " + Number(m.H) + "}");
  }
  return List(
      entries, [](const std::string& e) { return e; }, true);
}

}  // namespace

std::string JsonText(const Design& d, const std::vector<SectionRow>& rows) {
  const bool digital = d.IsDigital();
  const ZeroPoleGain zpk = ZeroPoleGainOf(d);
  const auto row = [](const SectionRow& r) {
    return "[" + Number(r.b[0]) + ", " + Number(r.b[1]) + ", " + Number(r.b[2]) + ", " +
           Number(r.a[0]) + ", " + Number(r.a[1]) + ", " + Number(r.a[2]) + "]";
  };
  std::string text = "{\n  \"title\": " + JsonString(d.request.title) +
                     ",\n  \"requirements\": " + Requirements(d) +
                     ",\n  \"variable\": " + JsonString(digital ? "z" : "s") +
                     ",\n  \"poles\": " + Roots(zpk.poles) + ",\n  \"zeros\": " + Roots(zpk.zeros) +
                     ",\n  \"gain\": " + Number(zpk.gain) + ",\n  \"sectionLayout\": " +
                     JsonString(digital ? "b0 b1 b2 a0 a1 a2 in z^-1"
                                        : "b0 b1 b2 a0 a1 a2 in descending powers of s") +
                     ",\n  \"sections\": " + List(rows, row, true);
  if (digital) text += ",\n  \"multipliers\": " + Multipliers(d);
  return text + "\n}\n";
}

}  // namespace velk
