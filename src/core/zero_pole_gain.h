#pragma once

#include <vector>

#include "core/complex.h"
#include "core/design.h"

namespace velk {

// A finished filter as H = gain·Π(x - zero)/Π(x - pole) in its own variable: s in rad/s for a
// continuous design (the stored normalized roots times the normalization w0, so that
// H(s) = H_n(s/w0) gives gain = k_n·w0^(poles - zeros)), z for a digital one; with the roots of
// its attenuation zeros in the same variable.
struct ZeroPoleGain {
  std::vector<Complex> zeros, poles, attenuationZeros;
  long double gain = 0;
};
ZeroPoleGain ZeroPoleGainOf(const Design& d);

}  // namespace velk
