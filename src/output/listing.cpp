#include "output/listing.h"

#include <cmath>
#include <cstddef>

#include "core/number_format.h"
#include "output/design_files.h"
#include "roots/continuous_equivalent.h"

namespace velk {

namespace {

// A root whose imaginary part is not above this lies on the real axis (or below it).
constexpr long double kUpperHalfPlane = 1e-12L;

// The roots of a digital design as PrintRoots lists them, their w,Q rows being those of each
// root's continuous equivalent fs ln z (the values the Roots window reads out) under the rule
// PrintRoots applies in s: a row for each root whose equivalent lies clearly in the upper half
// plane and off the imaginary axis, that is with Im z > 1e-12 and off the unit circle (|ln |z||
// > 1e-12). A zero on the unit circle, of infinite Q, gets no row, as a zero on the imaginary
// axis of a continuous design gets none.
void PrintDigitalRoots(MessageLog& log, const Design& design, const std::string& name,
                       const RootSet& roots, int count, ListingDigits digits) {
  LogMessage(log, "Roots of %s:", name.c_str());
  for (int k = 1; k <= count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    LogMessage(log, "x(%2d):%s %sj", k, ListedNumber(roots.re[i], digits).c_str(),
               ListedNumber(roots.im[i], digits).c_str());
  }
  for (int k = 1; k <= count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (roots.im[i] <= kUpperHalfPlane) continue;
    const NaturalFrequencyAndQ wq = RootNaturalFrequencyAndQ(design, roots.re[i], roots.im[i]);
    if (std::isinf(wq.q)) continue;
    LogMessage(log, "w,Q(%2d):%s %s", k, ListedNumber(wq.w, digits).c_str(),
               ListedNumber(wq.q, digits).c_str());
  }
}

}  // namespace

void PrintCascade(MessageLog& log, const Design& design, ListingDigits digits) {
  LogMessage(log, "Realization in cascade of biquads:");
  for (int i = 1; i <= design.cascade.sectionCount; ++i) {
    const BiquadSection& section = design.cascade.sections[static_cast<std::size_t>(i)];
    LogMessage(log, "Section %d:", i);
    for (const int pole : section.poles) {
      if (pole == 0) continue;
      const auto p = static_cast<std::size_t>(pole);
      LogMessage(log, "  Pole: %s %sj", ListedNumber(design.filter.poles.re[p], digits).c_str(),
                 ListedNumber(design.filter.poles.im[p], digits).c_str());
    }
    for (const int zero : section.zeros) {
      if (zero == 0) continue;
      const auto z = static_cast<std::size_t>(zero);
      LogMessage(log, "  Zero: %s %sj", ListedNumber(design.filter.zeros.re[z], digits).c_str(),
                 ListedNumber(design.filter.zeros.im[z], digits).c_str());
    }
    LogMessage(log, "  Gain: %s", ListedNumber(section.gain, digits).c_str());
  }
  LogMessage(log, "Biquad coefficients:");
  for (int i = 1; i <= design.cascade.sectionCount; ++i) {
    const BiquadSection& section = design.cascade.sections[static_cast<std::size_t>(i)];
    LogMessage(log, "Section %d:", i);
    for (const auto& [name, value] : CoefficientRows(section)) {
      const std::string shown =
          digits == ListingDigits::kAll ? ExactBoxText(value) : ColumnNumber(value);
      LogMessage(log, "%s%d %20s", name, i, shown.c_str());
    }
  }
}

void ListDesign(MessageLog& log, const DesignTable& table, int index, ListingDigits digits) {
  if (index < 0 || index >= table.designCount) return;
  const Design& design = table.designs[static_cast<std::size_t>(index)];
  if (!design.filter.designed) return;
  LogMessage(log, "Design #%d - %s:\n", index + 1, design.request.title.c_str());
  const bool digital = design.IsDigital();
  const Polynomial& numerator = digital ? design.filter.Pz : design.filter.Ps;
  const Polynomial& denominator = digital ? design.filter.Ez : design.filter.Es;
  const char* numeratorName = digital ? "P(z)" : "P(s)";
  const char* denominatorName = digital ? "E(z)" : "E(s)";
  PrintPolynomial(log, numeratorName, numerator, digits);
  PrintPolynomial(log, denominatorName, denominator, digits);
  if (digital) {
    PrintDigitalRoots(log, design, numeratorName, design.filter.zeros, numerator.degree, digits);
    PrintDigitalRoots(log, design, denominatorName, design.filter.poles, denominator.degree,
                      digits);
  } else {
    PrintRoots(log, numeratorName, design.filter.zeros, numerator.degree, digits);
    PrintRoots(log, denominatorName, design.filter.poles, denominator.degree, digits);
  }
  if (design.cascade.designed) PrintCascade(log, design, digits);
  if (!digital) {
    LogMessage(log, "Normalization factor: %s",
               ListedNumber(design.filter.normalization, digits).c_str());
  }
}

}  // namespace velk
