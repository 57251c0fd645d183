#include "numeric/linear_equations.h"

#include <algorithm>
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

std::optional<LinearSolution> SolveLinearSystem(const EquationMatrix& system, int n,
                                                long double smallestPivot) {
  // Only the n rows and n + 1 columns in use are copied: the whole matrix is 42 kB.
  EquationMatrix m;
  for (int i = 1; i <= n; ++i) {
    std::copy(system[i].begin() + 1, system[i].begin() + n + 2, m[i].begin() + 1);
  }
  // Forward elimination with partial pivoting, each pivot row scaled to a unit pivot ...
  for (int i = 1; i <= n; ++i) {
    const int r = PivotRow(m, n, i);
    if (r != i) {
      for (int j = i; j <= n + 1; ++j) std::swap(m[i][j], m[r][j]);
    }
    const long double pivot = m[i][i];
    if (!(std::fabs(pivot) >= smallestPivot)) return std::nullopt;
    for (int j = i + 1; j <= n + 1; ++j) m[i][j] /= pivot;
    for (int k = i + 1; k <= n; ++k) {
      const long double factor = m[k][i];
      if (factor == 0) continue;
      for (int j = i + 1; j <= n + 1; ++j) m[k][j] -= factor * m[i][j];
    }
  }
  // ... then back substitution from the last unknown up.
  LinearSolution solution{};
  for (int i = n; i >= 1; --i) {
    long double x = m[i][n + 1];
    for (int j = i + 1; j <= n; ++j) x -= m[i][j] * solution[j];
    solution[i] = x;
  }
  return solution;
}

std::optional<LinearSolution> SolveLinear(const EquationMatrix& m, int n, MessageLog& log) {
  std::optional<LinearSolution> solution = SolveLinearSystem(m, n, kSmallestPivot);
  if (!solution) LogMessage(log, "* Singular system of equations");
  return solution;
}

}  // namespace velk
