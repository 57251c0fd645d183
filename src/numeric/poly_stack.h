#pragma once

#include "core/polynomial.h"
#include "core/root_set.h"

namespace velk {

// Four polynomial registers used like the stack of a calculator, R0 on top, and the root set that
// the root finders fill. One instance serves the whole program; it is not re-entrant.
struct PolyStack {
  Polynomial R0;
  Polynomial R1;
  Polynomial R2;
  Polynomial R3;
  RootSet scratchRoots;
};

// An operand is pushed by Push followed by a copy into R0. Two-operand operations combine R0 with
// R1, leave the result in R0 and drop: R1 <- R2, R2 <- R3, R3 unchanged (so R2 = R3 afterwards).

// R3 <- R2, R2 <- R1, R1 <- R0; R0 unchanged.
void Push(PolyStack& stack);

// R0 <- R1 + R0 with both multipliers folded into the coefficients (result cte 1, degree the
// larger of the two, leading terms that cancel are kept), then drop.
void Add(PolyStack& stack);

// R0 <- -R0, by negating the multiplier.
void Negate(PolyStack& stack);

// R0 <- R1 - R0, then drop.
void Subtract(PolyStack& stack);

// R0 <- R0·R1 with the multipliers kept apart (result cte = product of the two), then drop.
void Multiply(PolyStack& stack);

// R0 <- dR0/dx. A constant becomes the zero polynomial of degree 0.
void Derive(PolyStack& stack);

// R0 <- x·R0.
void MulX(PolyStack& stack);

// R0 <- k·R0, by scaling the multiplier.
void Scale(PolyStack& stack, long double k);

// R0 <- p(s)·p(-s), whose odd powers cancel, written as a polynomial in y = s² of p's degree.
// p may be one of the registers.
void MirrorProduct(PolyStack& stack, Polynomial p);

// Orders of SortRoots.
inline constexpr int kSortByRealAscending = 1;
inline constexpr int kSortByImaginaryDescending = 2;

// Stable sort of roots 1..count of a set by ascending real part (mode 1) or descending
// imaginary part (mode 2); roots with equal keys keep their order. Other modes do nothing.
void SortRoots(RootSet& set, int count, int mode);

}  // namespace velk
