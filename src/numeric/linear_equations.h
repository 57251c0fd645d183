#pragma once

#include <array>
#include <optional>

#include "core/message_log.h"
#include "core/polynomial.h"

namespace velk {

// The augmented matrix of up to 39 equations, rows and columns numbered from 1 (row 0 and column
// 0 unused): n equations occupy rows 1..n, columns 1..n hold the coefficients and column n + 1
// the right-hand sides.
using EquationMatrix = std::array<std::array<long double, kMaxDegree + 1>, kMaxDegree + 1>;

// Largest number of equations an EquationMatrix holds.
inline constexpr int kMaxEquations = kMaxDegree - 1;

// The unknowns of a system, the i-th at index i (from 1).
using LinearSolution = std::array<long double, kMaxDegree + 1>;

// Solves the n equations in m by Gauss-Jordan elimination with partial pivoting. A pivot whose
// magnitude is not at least `smallestPivot` (an absolute test) gives no solution.
std::optional<LinearSolution> SolveLinearSystem(EquationMatrix m, int n, long double smallestPivot);

// The system of an exchange of coefficients: SolveLinearSystem with pivots of at least 1e-12; a
// smaller one logs "* Singular system of equations".
std::optional<LinearSolution> SolveLinear(const EquationMatrix& m, int n, MessageLog& log);

}  // namespace velk
