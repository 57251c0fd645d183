#pragma once

#include <array>
#include <optional>

#include "core/message_log.h"
#include "core/polynomial.h"

namespace velk {

// Largest number of equations an EquationMatrix holds: one an unknown coefficient of a side of the
// characteristic function, at most the prototype's order.
inline constexpr int kMaxEquations = kMaxOrder;

// The augmented matrix of up to kMaxEquations equations, rows and columns numbered from 1 (row 0
// and column 0 unused): n equations occupy rows 1..n, columns 1..n hold the coefficients and
// column n + 1 the right-hand sides.
using EquationRow = std::array<long double, kMaxEquations + 2>;
using EquationMatrix = std::array<EquationRow, kMaxEquations + 1>;

// The unknowns of a system, the i-th at index i (from 1).
using LinearSolution = std::array<long double, kMaxEquations + 1>;

// Solves the n equations in m by Gaussian elimination with partial pivoting and back
// substitution (a third of the work of Gauss-Jordan at 50 unknowns). A pivot whose
// magnitude is not at least `smallestPivot` (an absolute test) gives no solution.
std::optional<LinearSolution> SolveLinearSystem(const EquationMatrix& system, int n,
                                                long double smallestPivot);

// The system of an exchange of coefficients: SolveLinearSystem with pivots of at least 1e-12; a
// smaller one logs "* Singular system of equations".
std::optional<LinearSolution> SolveLinear(const EquationMatrix& m, int n, MessageLog& log);

}  // namespace velk
