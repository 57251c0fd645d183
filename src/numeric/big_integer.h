#pragma once

#include <cstdint>
#include <vector>

namespace velk {

// A signed integer of any size, for the exact integer coefficients of the Bessel and
// Legendre-Papoulis polynomials and their evaluation without rounding: schoolbook arithmetic on
// 64-bit limbs, which at a few thousand bits is all these need.
class BigInteger {
 public:
  BigInteger() = default;
  BigInteger(std::int64_t value);  // NOLINT: a whole number is a BigInteger

  bool IsZero() const { return limbs_.empty(); }
  bool IsNegative() const { return negative_; }

  BigInteger& operator+=(const BigInteger& other);
  BigInteger& operator-=(const BigInteger& other);
  BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
  friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
  friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
  friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator-(BigInteger a) {
    a.negative_ = !a.negative_ && !a.IsZero();
    return a;
  }
  friend bool operator==(const BigInteger& a, const BigInteger& b) = default;

  // this·2^bits (bits >= 0).
  BigInteger& ShiftLeft(int bits);
  // this / divisor for a divisor that divides it exactly (divisor > 0); the remainder is dropped.
  BigInteger& DivideExactly(std::uint32_t divisor);

  // The nearest long double to this·2^exponent: the top 128 bits rounded once, the rest
  // truncated, so within one unit in the last place.
  long double ToLongDouble(int exponent = 0) const;

  // The integer m and the exponent e with x = m·2^e, m holding x's 64-bit mantissa exactly.
  static BigInteger FromLongDouble(long double x, int& exponent);

 private:
  void Trim();
  // this <- this ± |other|, `otherNegative` being the sign |other| counts with.
  void Accumulate(const BigInteger& other, bool otherNegative);

  bool negative_ = false;
  std::vector<std::uint64_t> limbs_;  // little-endian, no leading zero limb
};

}  // namespace velk
