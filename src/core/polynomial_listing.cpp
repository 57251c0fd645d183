#include "core/polynomial_listing.h"

#include <cmath>
#include <cstddef>

#include "core/number_format.h"

namespace velk {

namespace {

// Roots closer than this to an axis count as lying on it: they get no w,Q line.
constexpr long double kRootTolerance = 1e-12L;

}  // namespace

void PrintPolynomial(MessageLog& log, const std::string& name, const Polynomial& p) {
  if (!log.sink) return;  // a listing nobody receives is not worth its lines
  LogMessage(log, "Polynomial %s:", name.c_str());
  for (int i = 0; i <= p.degree; ++i) {
    LogMessage(log, "a(%d): %Lg", i, WithoutNegativeZero(p.a[static_cast<std::size_t>(i)]));
  }
  LogMessage(log, "cte: %Lg", WithoutNegativeZero(p.cte));
}

void PrintRoots(MessageLog& log, const std::string& name, const RootSet& roots, int count) {
  if (!log.sink) return;  // a listing nobody receives is not worth its lines
  LogMessage(log, "Roots of %s:", name.c_str());
  for (int k = 1; k <= count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    LogMessage(log, "x(%2d):%Lg %Lgj", k, WithoutNegativeZero(roots.re[i]),
               WithoutNegativeZero(roots.im[i]));
  }
  for (int k = 1; k <= count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const long double re = roots.re[i];
    const long double im = roots.im[i];
    if (im > kRootTolerance && std::fabs(re) > kRootTolerance) {
      const long double w = std::sqrt(re * re + im * im);
      const long double q = -0.5L * w / re;
      LogMessage(log, "w,Q(%2d):%Lg %Lg", k, WithoutNegativeZero(w), WithoutNegativeZero(q));
    }
  }
}

}  // namespace velk
