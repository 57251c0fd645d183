#include "biquad/cascade_design.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "biquad/cascade_range.h"
#include "core/number_format.h"
#include "response/section_response.h"

namespace velk {

namespace {

BiquadSection& SectionOf(Design& design, int i) {
  return design.cascade.sections[static_cast<std::size_t>(i)];
}

// True when every root number 1..count sits in exactly one of the slots chosen by `slotsOf`
// over sections 1..nSections, and no slot holds anything else.
template <typename SlotsOf>
bool EachRootOnce(Design& design, int count, SlotsOf slotsOf) {
  std::array<int, kMaxDegree + 1> held{};
  int filled = 0;
  for (int i = 1; i <= design.cascade.sectionCount; ++i) {
    for (const int root : slotsOf(SectionOf(design, i))) {
      if (root == 0) continue;
      ++filled;
      if (root < 1 || root > count || ++held[static_cast<std::size_t>(root)] > 1) return false;
    }
  }
  return filled == count;
}

// Refuses the cascade while a pole or a zero is missing from the sections. A root held by two
// slots leaves another one out, so it is refused too.
bool CheckAssignment(MessageLog& log, Design& design) {
  if (!EachRootOnce(design, design.filter.poleCount,
                    [](const BiquadSection& s) -> const std::array<int, 2>& { return s.poles; })) {
    LogMessage(log, "Some poles were not assigned to biquads");
    return false;
  }
  if (!EachRootOnce(design, design.filter.zeroCount,
                    [](const BiquadSection& s) -> const std::array<int, 2>& { return s.zeros; })) {
    LogMessage(log, "Some zeros were not assigned to biquads");
    return false;
  }
  return true;
}

// The largest output magnitude of every section over the frequencies, with the gains the
// sections hold now.
SectionMagnitudes MeasureSectionPeaks(const Design& design,
                                      const std::vector<long double>& frequencies) {
  SectionMagnitudes peaks{};
  for (const long double w : frequencies) {
    const SectionMagnitudes magnitudes = SectionOutputMagnitudes(design, w);
    for (int i = 1; i <= design.cascade.sectionCount; ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (magnitudes[k] > peaks[k]) peaks[k] = magnitudes[k];
    }
  }
  return peaks;
}

// Gains equalised over frequencies that the design does not pass would put the passband gain
// wherever the stopband happens to be: a range without a passband frequency is refused.
bool CheckRangeHoldsPassband(MessageLog& log, const Design& design,
                             const std::vector<long double>& frequencies) {
  if (frequencies.empty()) return true;  // no output anywhere: refused by the peak check
  const std::vector<FrequencyInterval> passband = Passband(design.request);
  if (HoldsPassbandFrequency(frequencies, passband)) return true;
  const FrequencyUnit unit = design.request.frequencyUnit;
  const long double perUnit = RadiansPerSecondPerUnit(unit);
  const auto [lowest, highest] = std::minmax_element(frequencies.begin(), frequencies.end());
  const char* unitName = unit == FrequencyUnit::kHertz ? "Hz" : "rad/s";
  LogMessage(log,
             "The range %Lg to %Lg %s holds no passband frequency (passband %s %s); no biquads "
             "designed.",
             WithoutNegativeZero(*lowest / perUnit), WithoutNegativeZero(*highest / perUnit),
             unitName, PassbandText(passband, unit).c_str(), unitName);
  return false;
}

// A section whose output vanishes at every frequency cannot be scaled to a 0 dB peak.
bool CheckPeaks(MessageLog& log, const Design& design, const SectionMagnitudes& peaks) {
  for (int i = 1; i <= design.cascade.sectionCount; ++i) {
    if (peaks[static_cast<std::size_t>(i)] > 0) continue;
    LogMessage(log, "Section %d has no output in the displayed range.", i);
    return false;
  }
  return true;
}

// Scales the gains so that the product of the gains of sections 1..i is the old product divided
// by the old peak of output i: every output then peaks at exactly 1.
void EqualizeGains(Design& design, const SectionMagnitudes& peaks) {
  long double previous = 1;
  for (int i = 1; i <= design.cascade.sectionCount; ++i) {
    const long double peak = peaks[static_cast<std::size_t>(i)];
    SectionOf(design, i).gain *= previous / peak;
    previous = peak;
  }
}

// a2 x^2 + a1 x + a0 with the roots in the two slots (monic), one root (first degree) or none
// (the constant 1).
struct Quadratic {
  long double x2 = 0, x1 = 0, x0 = 1;
};

Quadratic FromSlots(const RootSet& roots, const std::array<int, 2>& slots) {
  const auto re = [&](int k) { return roots.re[static_cast<std::size_t>(k)]; };
  const auto im = [&](int k) { return roots.im[static_cast<std::size_t>(k)]; };
  const int p1 = slots[0], p2 = slots[1];
  if (p1 != 0 && p2 != 0) {
    return {1, -(re(p1) + re(p2)), re(p1) * re(p2) - im(p1) * im(p2)};
  }
  if (p1 != 0 || p2 != 0) return {0, 1, -re(p1 != 0 ? p1 : p2)};
  return {};
}

}  // namespace

void SetSectionCoefficients(BiquadSection& section, const RootSet& poles, const RootSet& zeros) {
  const Quadratic d = FromSlots(poles, section.poles);
  const Quadratic n = FromSlots(zeros, section.zeros);
  section.a2 = d.x2;
  section.a1 = d.x1;
  section.a0 = d.x0;
  section.b2 = n.x2 * section.gain;
  section.b1 = n.x1 * section.gain;
  section.b0 = n.x0 * section.gain;
}

bool DesignCascade(MessageLog& log, Design& design, const std::vector<long double>& frequencies) {
  if (!design.filter.designed) return false;
  if (!CheckAssignment(log, design)) return false;
  if (!CheckRangeHoldsPassband(log, design, frequencies)) return false;
  const SectionMagnitudes peaks = MeasureSectionPeaks(design, frequencies);
  if (!CheckPeaks(log, design, peaks)) return false;
  EqualizeGains(design, peaks);
  for (int i = 1; i <= design.cascade.sectionCount; ++i) {
    SetSectionCoefficients(SectionOf(design, i), design.filter.poles, design.filter.zeros);
  }
  design.cascade.designed = true;
  return true;
}

}  // namespace velk
