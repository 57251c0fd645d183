#include "numeric/reconstruct.h"

#include <array>
#include <cmath>

#include "numeric/conjugate_partner.h"

namespace velk {

namespace {

// The roots' order for the real product: each real root once, each complex root followed by its
// exact conjugate. False when a complex root has no exact conjugate among the others.
bool PairConjugates(const RootSet& roots, int n, std::array<int, kMaxDegree + 1>& order) {
  UsedRoots used{};
  int count = 0;
  for (int i = 1; i <= n; ++i) {
    if (used[i]) continue;
    used[i] = true;
    order[count++] = i;
    if (roots.im[i] == 0) continue;
    // Roots listed with each conjugate next to its partner find it at once; any other exact
    // conjugate gives the same product.
    const bool next =
        i < n && !used[i + 1] && roots.re[i + 1] == roots.re[i] && roots.im[i + 1] == -roots.im[i];
    const int partner = next ? i + 1 : ConjugatePartner(roots, i, n, used, 0, 0);
    if (partner == 0) return false;
    used[partner] = true;
    order[count++] = partner;
  }
  return true;
}

// p <- (x - r1)...(x - rn) over roots closed under exact conjugation, in real arithmetic: a
// real root multiplies by (x - r), a pair by x² - 2·Re r·x + |r|².
void RealProduct(Polynomial& p, const RootSet& roots, int n,
                 const std::array<int, kMaxDegree + 1>& order) {
  int degree = 0;  // of the product so far, held in p.a[0..degree]
  for (int k = 0; k < n; ++k) {
    const int i = order[k];
    const long double re = roots.re[i];
    if (roots.im[i] == 0) {
      for (int m = degree + 1; m >= 1; --m) p.a[m] = p.a[m - 1] - re * p.a[m];
      p.a[0] = -re * p.a[0];
      degree += 1;
      continue;
    }
    const long double im = roots.im[i];
    const long double sum = 2 * re;
    const long double product = re * re + im * im;
    for (int m = degree + 2; m >= 2; --m) p.a[m] = p.a[m - 2] - sum * p.a[m - 1] + product * p.a[m];
    p.a[1] = product * p.a[1] - sum * p.a[0];
    p.a[0] = product * p.a[0];
    degree += 2;
    ++k;  // the conjugate is done with it
  }
}

// re + j·im <- (x - r1)...(x - rn) in complex arithmetic, for roots that are not exact
// conjugates of each other.
void ComplexProduct(Polynomial& re, Polynomial& im, const RootSet& roots, int n) {
  // Multiply by (x - r) from the top down, so that every new coefficient uses old values only.
  for (int i = 1; i <= n; ++i) {
    const long double rootRe = roots.re[i];
    const long double rootIm = roots.im[i];
    for (int k = i; k >= 1; --k) {
      const long double oldRe = re.a[k];
      const long double oldIm = im.a[k];
      re.a[k] = re.a[k - 1] - rootRe * oldRe + rootIm * oldIm;
      im.a[k] = im.a[k - 1] - rootRe * oldIm - rootIm * oldRe;
    }
    const long double oldRe = re.a[0];
    const long double oldIm = im.a[0];
    re.a[0] = rootIm * oldIm - rootRe * oldRe;
    im.a[0] = -rootRe * oldIm - rootIm * oldRe;
  }
}

}  // namespace

Polynomial Reconstruct(const RootSet& roots, int n, long double c, MessageLog& log) {
  Polynomial re;
  Polynomial im;
  re.degree = n;
  im.degree = n;
  re.cte = c;
  im.cte = c;
  for (int k = 0; k <= n; ++k) {
    re.a[k] = 0;
    im.a[k] = 0;
  }
  re.a[0] = 1;

  // Roots in exact conjugate pairs, as the root finders and the mappings give them, multiply out
  // in real arithmetic at a quarter of the cost, with imaginary parts exactly zero.
  std::array<int, kMaxDegree + 1> order{};
  if (PairConjugates(roots, n, order)) {
    RealProduct(re, roots, n, order);
    return re;
  }
  ComplexProduct(re, im, roots, n);

  // Compared in squares (1e-24 for 1e-12), which spares a square root per coefficient.
  long double largestSquare = 0;
  for (int k = 0; k <= n; ++k) {
    largestSquare = std::fmax(largestSquare, re.a[k] * re.a[k] + im.a[k] * im.a[k]);
  }
  // Written so that a NaN coefficient also counts as imprecise.
  bool precise = true;
  for (int k = 0; k <= n; ++k) precise = precise && im.a[k] * im.a[k] <= 1e-24L * largestSquare;
  if (!precise) LogMessage(log, "* Imprecise polynomial reconstruction");
  return re;
}

}  // namespace velk
