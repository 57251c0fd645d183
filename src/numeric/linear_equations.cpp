#include "numeric/linear_equations.h"

#include <cmath>
#include <utility>

namespace velk {

namespace {

constexpr long double kSmallestPivot = 1e-12L;

// The first row from `column` down whose entry in `column` has the largest magnitude.
int PivotRow(const EquationMatrix& m, int n, int column) {
  long double largest = 0;
  int row = column;
  for (int k = column; k <= n; ++k) {
    if (std::fabs(m[k][column]) > largest) {
      largest = std::fabs(m[k][column]);
      row = k;
    }
  }
  return row;
}

}  // namespace

std::optional<LinearSolution> SolveLinearSystem(EquationMatrix m, int n,
                                                long double smallestPivot) {
  for (int i = 1; i <= n; ++i) {
    const int r = PivotRow(m, n, i);
    if (r != i) {
      for (int j = 1; j <= n + 1; ++j) std::swap(m[i][j], m[r][j]);
    }
    const long double pivot = m[i][i];
    if (!(std::fabs(pivot) >= smallestPivot)) return std::nullopt;
    // Right to left, so that m[k][i], the multiplier of row k, is still intact when used.
    for (int j = n + 1; j > i; --j) {
      m[i][j] /= pivot;
      for (int k = 1; k <= n; ++k) {
        if (k != i) m[k][j] -= m[i][j] * m[k][i];
      }
    }
  }
  LinearSolution solution{};
  for (int i = 1; i <= n; ++i) solution[i] = m[i][n + 1];
  return solution;
}

std::optional<LinearSolution> SolveLinear(const EquationMatrix& m, int n, MessageLog& log) {
  std::optional<LinearSolution> solution = SolveLinearSystem(m, n, kSmallestPivot);
  if (!solution) LogMessage(log, "* Singular system of equations");
  return solution;
}

}  // namespace velk
