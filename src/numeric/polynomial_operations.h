#pragma once

#include "core/polynomial.h"

namespace velk {

// Operations on polynomials. Each reads only a[0..degree] of its operands.

// In-place operations on a single polynomial.

// x^degree·p(1/x): reverses a[0..degree]; degree and cte stay. Roots at zero become zero leading
// coefficients, which Clean removes.
void Reverse(Polynomial& p);

// Zeroes every coefficient smaller in magnitude than 1e-12 times the largest one, then lowers
// the degree past zero leading coefficients. The zero polynomial ends with degree -1.
void Clean(Polynomial& p);

// Clean, then moves the leading coefficient into cte so that a[degree] = 1. The value is kept.
void MakeMonic(Polynomial& p);

// Lowers the degree past leading coefficients that are exactly zero (the zero polynomial ends
// with degree -1); no coefficient is judged by its size. For polynomials whose coefficients
// legitimately span more than Clean's 1e12, such as one rescaled to a far-away frequency.
void DropZeroLeading(Polynomial& p);

// DropZeroLeading, then moves the leading coefficient into cte so that a[degree] = 1: MakeMonic
// without Clean. The value is kept.
void ScaleToMonic(Polynomial& p);

// Rewrites a polynomial in w as one in s = jw (w = s/j), with the signs chosen so that the
// leading coefficient and the multiplier are not negative.
void WToS(Polynomial& p);

// Operations that make a new polynomial from one or two others.

// p + q with both multipliers folded into the coefficients: multiplier 1, degree the larger of
// the two; leading terms that cancel are kept.
Polynomial Sum(const Polynomial& p, const Polynomial& q);

// p - q, folded as Sum.
Polynomial Difference(const Polynomial& p, const Polynomial& q);

// p·q with the multipliers kept apart: multiplier p.cte·q.cte, degree the sum of the degrees.
Polynomial Product(const Polynomial& p, const Polynomial& q);

// dp/dx with p's multiplier. A constant becomes the zero constant, its degree kept.
Polynomial Derivative(const Polynomial& p);

// x·p.
Polynomial TimesX(const Polynomial& p);

// p(s)·p(-s), whose odd powers cancel, written as a polynomial in y = s² of p's degree, with
// multiplier p.cte².
Polynomial MirrorProduct(const Polynomial& p);

}  // namespace velk
