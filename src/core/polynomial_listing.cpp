#include "core/polynomial_listing.h"

#include <cmath>
#include <cstddef>

#include "core/number_format.h"

namespace velk {

namespace {

// Roots closer than this to an axis count as lying on it: they get no w,Q line.
constexpr long double kRootTolerance = 1e-12L;

}  // namespace

void PrintPolynomial(MessageLog& log, const std::string& name, const Polynomial& p,
                     ListingDigits digits) {
  if (!log.sink) return;  // a listing nobody receives is not worth its lines
  LogMessage(log, "Polynomial %s:", name.c_str());
  for (int i = 0; i <= p.degree; ++i) {
    LogMessage(log, "a(%d): %s", i, ListedNumber(p.a[static_cast<std::size_t>(i)], digits).c_str());
  }
  LogMessage(log, "cte: %s", ListedNumber(p.cte, digits).c_str());
}

void PrintRoots(MessageLog& log, const std::string& name, const RootSet& roots, int count,
                ListingDigits digits) {
  if (!log.sink) return;  // a listing nobody receives is not worth its lines
  LogMessage(log, "Roots of %s:", name.c_str());
  for (int k = 1; k <= count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    LogMessage(log, "x(%2d):%s %sj", k, ListedNumber(roots.re[i], digits).c_str(),
               ListedNumber(roots.im[i], digits).c_str());
  }
  for (int k = 1; k <= count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const long double re = roots.re[i];
    const long double im = roots.im[i];
    if (im > kRootTolerance && std::fabs(re) > kRootTolerance) {
      const long double w = std::sqrt(re * re + im * im);
      const long double q = -0.5L * w / re;
      LogMessage(log, "w,Q(%2d):%s %s", k, ListedNumber(w, digits).c_str(),
                 ListedNumber(q, digits).c_str());
    }
  }
}

}  // namespace velk
