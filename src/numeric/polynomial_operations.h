#pragma once

#include "core/polynomial.h"

namespace velk {

// In-place operations on a single polynomial. Each reads only a[0..degree].

// x^degree·p(1/x): reverses a[0..degree]; degree and cte stay. Roots at zero become zero leading
// coefficients, which Clean removes.
void Reverse(Polynomial& p);

// Zeroes every coefficient smaller in magnitude than 1e-12 times the largest one, then lowers
// the degree past zero leading coefficients. The zero polynomial ends with degree -1.
void Clean(Polynomial& p);

// Clean, then moves the leading coefficient into cte so that a[degree] = 1. The value is kept.
void MakeMonic(Polynomial& p);

// Rewrites a polynomial in w as one in s = jw (w = s/j), with the signs chosen so that the
// leading coefficient and the multiplier are not negative.
void WToS(Polynomial& p);

}  // namespace velk
