// Timing of the root finders on polynomials of the sizes the designs produce and of the linear
// solver at the largest system the optimisation sets up.

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "core/message_log.h"
#include "numeric/linear_equations.h"
#include "numeric/root_finders.h"

namespace velk {
namespace {

// A monic polynomial with `degree` roots spread over an annulus around the unit circle in
// conjugate pairs (plus one real root for odd degrees), like the denominators of filters.
Polynomial SpreadRootsPolynomial(int degree) {
  Polynomial p;
  p.degree = 0;
  p.cte = 1;
  p.a[0] = 1;
  auto multiply = [&p](long double b, long double c, bool quadratic) {
    Polynomial q;
    q.degree = p.degree + (quadratic ? 2 : 1);
    q.cte = 1;
    for (int i = 0; i <= p.degree; ++i) {
      q.a[i] += c * p.a[i];
      q.a[i + 1] += (quadratic ? b : 1) * p.a[i];
      if (quadratic) q.a[i + 2] += p.a[i];
    }
    p = q;
  };
  const int pairs = degree / 2;
  for (int k = 0; k < pairs; ++k) {
    const long double angle = std::numbers::pi_v<long double> * (k + 0.5L) / pairs;
    const long double radius = 0.6L + 0.8L * static_cast<long double>(k % 5) / 4;
    multiply(-2 * radius * std::cos(angle), radius * radius, true);
  }
  if (degree % 2 == 1) multiply(0, 0.7L, false);
  return p;
}

template <bool kComplexNewton>
void BM_FindRoots(benchmark::State& state) {
  const Polynomial p = SpreadRootsPolynomial(static_cast<int>(state.range(0)));
  const PrecisionLimits limits;
  MessageLog log;
  bool converged = true;
  for (auto _ : state) {
    RandomGenerator random;
    const std::optional<RootSet> roots = kComplexNewton ? FindRoots(p, false, limits, random, log)
                                                        : FindRootsReal(p, limits, random, log);
    converged = converged && roots.has_value();
    benchmark::DoNotOptimize(roots);
  }
  if (!converged) state.SkipWithError("roots did not converge");
}
BENCHMARK(BM_FindRoots<true>)->Name("FindRoots")->Arg(10)->Arg(20)->Arg(40);
BENCHMARK(BM_FindRoots<false>)->Name("FindRootsReal")->Arg(10)->Arg(20)->Arg(40);

void BM_SolveLinear(benchmark::State& state) {
  constexpr int n = 21;
  EquationMatrix system{};
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      system[i][j] = std::sin(static_cast<long double>(i * 37 + j * 11)) + (i == j ? n : 0);
    }
    system[i][n + 1] = static_cast<long double>(i);
  }
  MessageLog log;
  bool solved = true;
  for (auto _ : state) {
    const std::optional<LinearSolution> x = SolveLinear(system, n, log);
    solved = solved && x.has_value();
    benchmark::DoNotOptimize(x);
  }
  if (!solved) state.SkipWithError("singular");
}
BENCHMARK(BM_SolveLinear)->Name("SolveLinear/21");

}  // namespace
}  // namespace velk
