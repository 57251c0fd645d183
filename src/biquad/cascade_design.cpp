#include "biquad/cascade_design.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "biquad/section_peaks.h"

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

// True when the sections 1..last of a continuous design hold more zeros than poles: the output of
// section `last` then grows without bound.
bool MoreZerosThanPoles(Design& design, int last) {
  if (design.IsDigital()) return false;
  int excess = 0;
  for (int i = 1; i <= last; ++i) {
    for (const int zero : SectionOf(design, i).zeros) excess += zero != 0;
    for (const int pole : SectionOf(design, i).poles) excess -= pole != 0;
  }
  return excess > 0;
}

// A section whose output vanishes at every frequency cannot be scaled to a 0 dB peak, nor one
// whose output has no finite peak.
bool CheckPeaks(MessageLog& log, Design& design, const SectionPeaks& peaks) {
  for (int i = 1; i <= design.cascade.sectionCount; ++i) {
    const long double peak = peaks[static_cast<std::size_t>(i)].magnitude;
    if (peak > 0 && std::isfinite(peak)) continue;
    if (peak == 0) {
      LogMessage(log, "Section %d has no output at any frequency.", i);
    } else if (MoreZerosThanPoles(design, i)) {
      LogMessage(log,
                 "Section %d has more zeros than poles up to its output, which grows without "
                 "bound at high frequencies.",
                 i);
    } else {
      LogMessage(log, "Section %d has no finite peak: a pole lies on the frequency axis.", i);
    }
    return false;
  }
  return true;
}

// Scales the gains so that the product of the gains of sections 1..i is the old product divided
// by the old peak of output i: every output then peaks at exactly 1.
void EqualizeGains(Design& design, const SectionPeaks& peaks) {
  long double previous = 1;
  for (int i = 1; i <= design.cascade.sectionCount; ++i) {
    const long double peak = peaks[static_cast<std::size_t>(i)].magnitude;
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

bool DesignCascade(MessageLog& log, Design& design) {
  if (!design.filter.designed) return false;
  if (!CheckAssignment(log, design)) return false;
  const SectionPeaks peaks = FindSectionPeaks(design);
  if (!CheckPeaks(log, design, peaks)) return false;
  EqualizeGains(design, peaks);
  for (int i = 1; i <= design.cascade.sectionCount; ++i) {
    SetSectionCoefficients(SectionOf(design, i), design.filter.poles, design.filter.zeros);
  }
  design.cascade.designed = true;
  return true;
}

}  // namespace velk
