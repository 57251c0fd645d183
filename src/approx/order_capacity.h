#pragma once

#include "core/design.h"
#include "numeric/workspace.h"

namespace velk {

// The largest degree of any polynomial the approximation engine forms for a prototype of order n
// whose X and Y have nx0 and ny0 roots at w = 0: the search for extremes multiplies F' (degree
// n - 1) by the other side's reversed polynomial (degree n less that side's roots at the origin).
int LargestIntermediateDegree(int n, int nx0, int ny0);

// The largest intermediate degree the exchange on coefficients keeps its accuracy at: its root
// finders lose the roots of monomial polynomials of higher degree (a well-separated degree-100
// set comes back wrong by order 1), so a larger design is made in product form or not at all.
inline constexpr int kMaxCoefficientFormDegree = 40;

// True when the exchange on coefficients may design a prototype of order n whose X and Y have nx0
// and ny0 roots at w = 0: its intermediate polynomials stay within kMaxCoefficientFormDegree.
bool FitsCoefficientForm(int n, int nx0, int ny0);

// True when a prototype of order n whose X and Y have nx0 and ny0 roots at w = 0 is one the
// engine holds: n within kMaxOrder and every intermediate polynomial within kMaxDegree.
bool FitsOrderCapacity(int n, int nx0, int ny0);

// True when the design's n, nx0, ny0 fit the capacity (FitsOrderCapacity). Otherwise logs
// "* Too high order" and returns false. The design driver calls it before the
// initial approximation; ApproximateLowPass calls it again before optimising.
bool CheckOrderCapacity(Workspace& workspace, const Design& design);

}  // namespace velk
