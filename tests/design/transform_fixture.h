#pragma once

#include <complex>
#include <string>
#include <vector>

#include "core/design.h"
#include "core/message_log.h"
#include "core/polynomial.h"
#include "core/root_set.h"
#include "support/captured_log.h"

namespace velk::test {

using Cx = std::complex<long double>;

// cte·Σ a[k]·x^k over k = 0..degree.
Cx ValueAt(const Polynomial& p, Cx x);

// cte·Π (x - r) over the roots 1..p.degree of `roots`.
Cx ProductAt(const Polynomial& p, const RootSet& roots, Cx x);

// Roots 1..count of a set.
std::vector<Cx> RootsOf(const RootSet& set, int count);

// True when both lists have the same size and each expected root is matched by a distinct found
// root within `tolerance` (absolute).
bool SameRoots(std::vector<Cx> found, const std::vector<Cx>& expected, long double tolerance);

// A normalized low-pass prototype given by its roots: E, P and F are monic polynomials (leading
// coefficient 1, built here from the roots) with the given multipliers; nx0 counts F's roots at
// the origin.
struct Prototype {
  std::string name;
  std::vector<Cx> poles;
  long double cE = 1;
  std::vector<Cx> transmissionZeros;
  long double cP = 1;
  std::vector<Cx> attenuationZeros;
  long double cF = 1;
  int nx0 = 0;
};

Design MakeDesign(const Prototype& prototype);

// The prototypes the transformations are tested on: first order (Butterworth with epsilon 1),
// second-order Butterworth, a third-order elliptic-like filter with one zero at infinity and a
// fourth-order one with every zero finite and multipliers other than 1.
std::vector<Prototype> Prototypes();

}  // namespace velk::test
