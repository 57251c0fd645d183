#include "numeric/reconstruct.h"

#include <cmath>

namespace velk {

void Reconstruct(PolyStack& stack, int n, long double c, MessageLog& log) {
  Polynomial& re = stack.R0;
  Polynomial& im = stack.R1;
  re.degree = n;
  im.degree = n;
  re.cte = c;
  im.cte = c;
  for (int k = 0; k <= n; ++k) {
    re.a[k] = 0;
    im.a[k] = 0;
  }
  re.a[0] = 1;

  // Multiply by (x - r) from the top down, so that every new coefficient uses old values only.
  for (int i = 1; i <= n; ++i) {
    const long double rootRe = stack.scratchRoots.re[i];
    const long double rootIm = stack.scratchRoots.im[i];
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

  // Compared in squares (1e-24 for 1e-12), which spares a square root per coefficient.
  long double largestSquare = 0;
  for (int k = 0; k <= n; ++k) {
    largestSquare = std::fmax(largestSquare, re.a[k] * re.a[k] + im.a[k] * im.a[k]);
  }
  // Written so that a NaN coefficient also counts as imprecise.
  bool precise = true;
  for (int k = 0; k <= n; ++k) precise = precise && im.a[k] * im.a[k] <= 1e-24L * largestSquare;
  if (!precise) LogMessage(log, "* Imprecise polynomial reconstruction");
}

}  // namespace velk
