#include "response/partial_fractions.h"

#include <cmath>
#include <cstddef>

#include "core/zero_pole_gain.h"

namespace velk {

namespace {

using ComplexL = std::complex<long double>;

std::vector<ComplexL> Converted(const std::vector<Complex>& roots) {
  std::vector<ComplexL> list;
  for (const Complex& r : roots) list.emplace_back(r.re, r.im);
  return list;
}

}  // namespace

PartialFractions PartialFractionsOf(const Design& d) {
  PartialFractions f;
  f.digital = d.IsDigital();
  const ZeroPoleGain zpk = ZeroPoleGainOf(d);
  const std::vector<ComplexL> zeros = Converted(zpk.zeros);
  f.poles = Converted(zpk.poles);
  const long double k = zpk.gain;
  for (std::size_t i = 0; i < f.poles.size(); ++i) {
    const ComplexL p = f.poles[i];
    ComplexL residue = k;
    for (const ComplexL& zero : zeros) residue *= p - zero;
    for (std::size_t l = 0; l < f.poles.size(); ++l) {
      if (l != i) residue /= p - f.poles[l];
    }
    if (f.digital) residue /= p;
    f.residues.push_back(residue);
  }
  if (f.digital) {
    // The fraction of H(z)/z at z = 0: H(0) = k·Π(-zero)/Π(-pole).
    ComplexL atZero = k;
    for (const ComplexL& zero : zeros) atZero *= -zero;
    for (const ComplexL& pole : f.poles) atZero /= -pole;
    f.direct = atZero.real();
  } else if (zeros.size() == f.poles.size()) {
    f.direct = k;
  }
  return f;
}

long double ImpulseResponseAt(const PartialFractions& f, long double t) {
  ComplexL sum = 0;
  for (std::size_t i = 0; i < f.poles.size(); ++i) {
    sum += f.residues[i] * (f.digital ? std::pow(f.poles[i], t) : std::exp(f.poles[i] * t));
  }
  const long double value = sum.real();
  return f.digital && t == 0 ? value + f.direct : value;
}

long double StepResponseAt(const PartialFractions& f, long double t) {
  // Continuous: ∫0..t r·e^(p·u) du = r·(e^(p·t) - 1)/p; digital: Σ0..n r·p^m =
  // r·(1 - p^(n+1))/(1 - p).
  ComplexL sum = f.direct;
  for (std::size_t i = 0; i < f.poles.size(); ++i) {
    const ComplexL p = f.poles[i];
    if (f.digital) {
      sum += f.residues[i] * (1.0L - std::pow(p, t + 1)) / (1.0L - p);
    } else {
      sum += f.residues[i] * (std::exp(p * t) - 1.0L) / p;
    }
  }
  return sum.real();
}

long double DirectCurrentGain(const PartialFractions& f) {
  ComplexL sum = f.direct;
  for (std::size_t i = 0; i < f.poles.size(); ++i) {
    sum += f.digital ? f.residues[i] / (1.0L - f.poles[i]) : -f.residues[i] / f.poles[i];
  }
  return sum.real();
}

}  // namespace velk
