#pragma once

#include "core/complex.h"
#include "core/root_set.h"

namespace velk {

// A product of complex factors held as mantissa·2^exponent, the mantissa's larger part kept in
// [0.5, 1): products of forty factors of 1e300 or 1e-300 each, such as a polynomial's value far
// beyond its roots, neither overflow nor underflow on the way, and the quotient of two such
// products comes out exactly as the quotient of their mantissas.
struct ScaledProduct {
  Complex mantissa{1, 0};
  long exponent = 0;
};

// x ← x·factor and x ← x/factor. A zero factor makes the product zero; dividing by zero or by a
// factor that is not finite leaves a mantissa that is not finite.
void MultiplyBy(ScaledProduct& x, Complex factor);
void DivideBy(ScaledProduct& x, Complex factor);

// x ← x·Π(point - r) over the roots 1..count of `roots`, and x ← x/Π(point - r).
void MultiplyByDistances(ScaledProduct& x, Complex point, const RootSet& roots, int count);
void DivideByDistances(ScaledProduct& x, Complex point, const RootSet& roots, int count);

// |x| and the real part of x as long double: infinity beyond the largest number, zero or a
// subnormal below the smallest normal one (callers that need a value test it with isnormal).
long double Modulus(const ScaledProduct& x);
long double RealPart(const ScaledProduct& x);

// log10 |x|, finite for any non-zero finite product however far beyond the range of long double.
long double Log10Modulus(const ScaledProduct& x);

}  // namespace velk
