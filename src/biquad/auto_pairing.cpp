#include "biquad/auto_pairing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "biquad/pairing_command.h"
#include "core/complex.h"
#include "core/number_format.h"
#include "roots/continuous_equivalent.h"

namespace velk {

namespace {

long double Re(const RootSet& roots, int k) {
  return roots.re[static_cast<std::size_t>(k)];
}
long double Im(const RootSet& roots, int k) {
  return roots.im[static_cast<std::size_t>(k)];
}

// A root of the s plane: the root itself (continuous) or fs ln z (digital), the continuous
// equivalent the Roots window and the listing give w and Q of.
Complex SPlaneImage(const Design& design, const RootSet& roots, int k) {
  return ContinuousEquivalent(design, Re(roots, k), Im(roots, k));
}

// A pole or zero as the pairing sees it: a complex root with its conjugate (the set's numbering
// puts the conjugate of root k of n at n + 1 - k) or one real root.
struct RootUnit {
  int root = 0;       // the member with the positive imaginary part, or the real root
  int conjugate = 0;  // 0 for a real root
  bool IsReal() const { return conjugate == 0; }
};

std::vector<RootUnit> UnitsOf(const RootSet& roots, int count) {
  std::vector<RootUnit> units;
  for (int k = 1; k <= count; ++k) {
    const long double im = Im(roots, k);
    if (im > kComplexRootLimit) {
      units.push_back({k, count + 1 - k});
    } else if (std::fabs(im) <= kComplexRootLimit) {
      units.push_back({k, 0});
    }
  }
  return units;
}

long double Distance(const RootSet& a, int i, const RootSet& b, int j) {
  return std::hypot(Re(a, i) - Re(b, j), Im(a, i) - Im(b, j));
}

// The zeros not yet given to a section.
class ZeroPool {
 public:
  explicit ZeroPool(const Design& design)
      : roots_(design.filter.zeros), units_(UnitsOf(design.filter.zeros, design.filter.zeroCount)) {
    taken_.assign(units_.size(), false);
  }

  int RealLeft() const {
    int count = 0;
    for (std::size_t u = 0; u < units_.size(); ++u) count += !taken_[u] && units_[u].IsReal();
    return count;
  }

  // Takes the zero unit nearest to root k of `poles`, among the complex units when `complex`
  // and the real ones when `real`; an empty unit when there is none.
  RootUnit TakeNearest(const RootSet& poles, int k, bool complex, bool real) {
    std::size_t best = units_.size();
    long double bestDistance = std::numeric_limits<long double>::infinity();
    for (std::size_t u = 0; u < units_.size(); ++u) {
      if (taken_[u] || (units_[u].IsReal() ? !real : !complex)) continue;
      const long double d = Distance(poles, k, roots_, units_[u].root);
      if (best == units_.size() || d < bestDistance) best = u, bestDistance = d;
    }
    if (best == units_.size()) return {};
    taken_[best] = true;
    return units_[best];
  }

  // The units no section took.
  std::vector<RootUnit> Left() const {
    std::vector<RootUnit> left;
    for (std::size_t u = 0; u < units_.size(); ++u) {
      if (!taken_[u]) left.push_back(units_[u]);
    }
    return left;
  }

 private:
  const RootSet& roots_;
  std::vector<RootUnit> units_;
  std::vector<bool> taken_;
};

struct PlannedSection {
  std::array<int, 2> poles{};
  std::array<int, 2> zeros{};
};

int FreeZeroSlots(const PlannedSection& s) {
  return (s.zeros[0] == 0) + (s.zeros[1] == 0);
}

// The zeros of the section of the complex pole k: the nearest unit, with its conjugate when
// complex, or with the next nearest real zero when real. `spareReal` real zeros may be taken;
// the others are kept for the first-order section still to come.
std::array<int, 2> TakeZerosOfPair(ZeroPool& zeros, const RootSet& poles, int k, int spareReal) {
  const RootUnit first = zeros.TakeNearest(poles, k, true, spareReal >= 1);
  if (first.root == 0) return {0, 0};
  if (!first.IsReal()) return {first.root, first.conjugate};
  return {first.root, zeros.TakeNearest(poles, k, false, spareReal >= 2).root};
}

// The poles still to be given a section, highest Q first.
struct PoleQueue {
  std::vector<RootUnit> order;
  std::vector<bool> used;
  int realLeft = 0;  // unused real poles

  explicit PoleQueue(const Design& design)
      : order(UnitsOf(design.filter.poles, design.filter.poleCount)) {
    std::stable_sort(order.begin(), order.end(), [&](const RootUnit& a, const RootUnit& b) {
      return RootQ(design, design.filter.poles, a.root) >
             RootQ(design, design.filter.poles, b.root);
    });
    used.assign(order.size(), false);
    for (const RootUnit& u : order) realLeft += u.IsReal();
  }

  RootUnit Take(std::size_t u) {
    used[u] = true;
    if (order[u].IsReal()) --realLeft;
    return order[u];
  }

  // The unused real pole nearest to zero q of `design`, or the next one in order when q is 0.
  RootUnit TakeRealPartner(const Design& design, int q) {
    std::size_t best = order.size();
    long double bestDistance = std::numeric_limits<long double>::infinity();
    for (std::size_t u = 0; u < order.size(); ++u) {
      if (used[u] || !order[u].IsReal()) continue;
      if (q == 0) return Take(u);
      const long double d = Distance(design.filter.poles, order[u].root, design.filter.zeros, q);
      if (best == order.size() || d < bestDistance) best = u, bestDistance = d;
    }
    return Take(best);  // realLeft > 0 when a partner is asked for
  }
};

// A zero no section took goes to the nearest section with room for it, so that the table is
// complete whenever the slots allow it.
void PlaceLeftZeros(const Design& design, const std::vector<RootUnit>& left,
                    std::vector<PlannedSection>& sections) {
  for (const RootUnit& zero : left) {
    PlannedSection* best = nullptr;
    long double bestDistance = std::numeric_limits<long double>::infinity();
    for (PlannedSection& s : sections) {
      const bool secondOrder = s.poles[1] != 0;
      const int needed = zero.IsReal() ? 1 : 2;
      if (FreeZeroSlots(s) < needed || (!secondOrder && (needed > 1 || FreeZeroSlots(s) < 2))) {
        continue;
      }
      const long double d =
          Distance(design.filter.poles, s.poles[0], design.filter.zeros, zero.root);
      if (best == nullptr || d < bestDistance) best = &s, bestDistance = d;
    }
    if (best == nullptr) continue;  // the cascade design will report the missing zero
    if (zero.IsReal()) {
      best->zeros[best->zeros[0] == 0 ? 0 : 1] = zero.root;
    } else {
      best->zeros = {zero.root, zero.conjugate};
    }
  }
}

// The last real pole of an odd order: a first-order section with one real zero at most.
PlannedSection FirstOrderSection(const Design& design, ZeroPool& zeros, const RootUnit& pole) {
  PlannedSection s;
  s.poles = {pole.root, 0};
  s.zeros[0] = zeros.TakeNearest(design.filter.poles, pole.root, false, true).root;
  return s;
}

// A real pole and a second real pole: the zeros nearest to the first, and as partner the real
// pole nearest to those zeros when they are complex, the next real pole by Q otherwise, whose
// nearest real zero completes the section.
PlannedSection RealPairSection(const Design& design, ZeroPool& zeros, PoleQueue& poles,
                               const RootUnit& pole, int spareReal) {
  PlannedSection s;
  const RootUnit nearest = zeros.TakeNearest(design.filter.poles, pole.root, true, spareReal >= 1);
  const RootUnit partner = poles.TakeRealPartner(design, nearest.IsReal() ? 0 : nearest.root);
  s.poles = {pole.root, partner.root};
  if (!nearest.IsReal()) {
    s.zeros = {nearest.root, nearest.conjugate};
  } else if (nearest.root != 0) {
    s.zeros = {nearest.root,
               zeros.TakeNearest(design.filter.poles, partner.root, false, spareReal >= 2).root};
  }
  return s;
}

std::vector<PlannedSection> PlanSections(const Design& design) {
  PoleQueue poles(design);
  ZeroPool zeros(design);
  std::vector<PlannedSection> sections;
  for (std::size_t u = 0; u < poles.order.size(); ++u) {
    if (poles.used[u]) continue;
    const RootUnit pole = poles.Take(u);
    if (pole.IsReal() && poles.realLeft == 0) {
      sections.push_back(FirstOrderSection(design, zeros, pole));
      continue;
    }
    // While an odd number of real poles is left after this section, one of them will end
    // alone in a first-order section: one real zero is kept for it.
    const int realAfter = poles.realLeft - (pole.IsReal() ? 1 : 0);
    const int spareReal = std::max(zeros.RealLeft() - realAfter % 2, 0);
    if (pole.IsReal()) {
      sections.push_back(RealPairSection(design, zeros, poles, pole, spareReal));
    } else {
      PlannedSection s;
      s.poles = {pole.root, pole.conjugate};
      s.zeros = TakeZerosOfPair(zeros, design.filter.poles, pole.root, spareReal);
      sections.push_back(s);
    }
  }
  PlaceLeftZeros(design, zeros.Left(), sections);
  return sections;
}

std::string ListOfQ(const std::vector<long double>& qs) {
  std::string text;
  for (const long double q : qs) {
    char number[32];
    std::snprintf(number, sizeof number, "%.3Lg", WithoutNegativeZero(q));
    if (!text.empty()) text += ", ";
    text += number;
  }
  return text;
}

}  // namespace

long double RootQ(const Design& design, const RootSet& roots, int k) {
  if (design.IsDigital() && Re(roots, k) == 0 && Im(roots, k) == 0) return 0;
  const Complex s = SPlaneImage(design, roots, k);
  const long double q = std::hypot(s.re, s.im) / (2 * std::fabs(s.re));
  return std::isnan(q) ? 0 : q;  // a root at s = 0
}

long double SectionQ(const Design& design, const std::array<int, 2>& poles) {
  if (poles[0] == 0 || poles[1] == 0) {
    const int pole = poles[0] != 0 ? poles[0] : poles[1];
    return pole == 0 ? 0 : RootQ(design, design.filter.poles, pole);
  }
  const Complex s1 = SPlaneImage(design, design.filter.poles, poles[0]);
  const Complex s2 = SPlaneImage(design, design.filter.poles, poles[1]);
  const long double product = std::hypot(s1.re, s1.im) * std::hypot(s2.re, s2.im);
  const long double q = std::sqrt(product) / std::hypot(s1.re + s2.re, s1.im + s2.im);
  return std::isnan(q) ? 0 : q;
}

bool AutoPair(MessageLog& log, Design& design) {
  if (!design.filter.designed) return false;
  std::vector<PlannedSection> sections = PlanSections(design);
  // Built highest Q first; lowest Q first in the cascade, ties in reverse order of building.
  std::reverse(sections.begin(), sections.end());
  std::stable_sort(sections.begin(), sections.end(),
                   [&](const PlannedSection& a, const PlannedSection& b) {
                     return SectionQ(design, a.poles) < SectionQ(design, b.poles);
                   });
  std::vector<long double> qs;
  for (int i = 1; i <= design.cascade.sectionCount; ++i) {
    BiquadSection& section = design.cascade.sections[static_cast<std::size_t>(i)];
    const std::size_t planned = static_cast<std::size_t>(i - 1);
    section.poles = planned < sections.size() ? sections[planned].poles : std::array<int, 2>{};
    section.zeros = planned < sections.size() ? sections[planned].zeros : std::array<int, 2>{};
    qs.push_back(SectionQ(design, section.poles));
  }
  LogMessage(log, "Automatic pairing: %d sections, nearest zeros, lowest Q first (Q %s)",
             design.cascade.sectionCount, ListOfQ(qs).c_str());
  return true;
}

}  // namespace velk
