/*
 * Implements a sign-magnitude integer of any size whose magnitude is a little-endian vector of
 * 64-bit limbs with no leading zero limb; zero is the empty vector and is never negative. Both +=
 * and -= go through Accumulate, which adds magnitudes when the signs agree and otherwise subtracts
 * the smaller magnitude from the larger. Multiplication is schoolbook with 128-bit partial
 * products. Trim restores the invariant after each step that can shrink the magnitude.
 */
#include "numeric/big_integer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace velk {

namespace {

using Wide = unsigned __int128;

int CompareMagnitudes(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
  // Without leading zero limbs, a longer magnitude is always the larger one; equal lengths compare
  // from the most significant limb down.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

// large <- large - small for magnitudes with large >= small.
void SubtractMagnitude(std::vector<std::uint64_t>& large, const std::vector<std::uint64_t>& small) {
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < large.size(); ++i) {
    const std::uint64_t s = i < small.size() ? small[i] : 0;
    // Past small's limbs with no borrow left, the rest of large is unchanged, so the loop stops
    // early.
    if (s == 0 && borrow == 0 && i >= small.size()) break;
    const std::uint64_t d = large[i] - s - borrow;
    // Unsigned wraparound gives the right limb in d; a borrow goes out when large[i] < s, or when
    // they are equal and one came in (0 - 0 - 1 leaves all ones and borrows again).
    borrow = (large[i] < s || (large[i] == s && borrow != 0)) ? 1 : 0;
    large[i] = d;
  }
}

}  // namespace

BigInteger::BigInteger(std::int64_t value) {
  negative_ = value < 0;
  // The magnitude of the most negative value fits an unsigned 64-bit word.
  const std::uint64_t magnitude =
      negative_ ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
  if (magnitude != 0) limbs_.push_back(magnitude);
}

void BigInteger::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  if (limbs_.empty()) negative_ = false;
}

void BigInteger::Accumulate(const BigInteger& other, bool otherNegative) {
  if (other.IsZero()) return;
  // When this is zero, its sign is simply replaced and the sum is other's magnitude.
  if (negative_ == otherNegative || IsZero()) {
    negative_ = otherNegative;
    if (limbs_.size() < other.limbs_.size()) limbs_.resize(other.limbs_.size(), 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const Wide sum = Wide{limbs_[i]} + (i < other.limbs_.size() ? other.limbs_[i] : 0) + carry;
      limbs_[i] = static_cast<std::uint64_t>(sum);
      carry = static_cast<std::uint64_t>(sum >> 64);
      // Past other's limbs with no carry, the higher limbs cannot change.
      if (carry == 0 && i >= other.limbs_.size()) break;
    }
    // A last carry adds a limb: all ones plus 1 becomes {0, 1}.
    if (carry != 0) limbs_.push_back(carry);
    return;
  }
  // Opposite signs: the smaller magnitude is taken from the larger, whose sign stays.
  if (CompareMagnitudes(limbs_, other.limbs_) >= 0) {
    SubtractMagnitude(limbs_, other.limbs_);
  } else {
    std::vector<std::uint64_t> difference = other.limbs_;
    SubtractMagnitude(difference, limbs_);
    limbs_ = std::move(difference);
    negative_ = otherNegative;
  }
  Trim();
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
  Accumulate(other, other.negative_);
  return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
  Accumulate(other, !other.negative_);
  return *this;
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
  BigInteger product;
  if (a.IsZero() || b.IsZero()) return product;
  product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
  for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
      // (2^64 - 1)² + 2·(2^64 - 1) = 2^128 - 1, so the 128-bit sum never overflows.
      const Wide t = Wide{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j] + carry;
      product.limbs_[i + j] = static_cast<std::uint64_t>(t);
      carry = static_cast<std::uint64_t>(t >> 64);
    }
    // Row i - 1 wrote up to index i + b.size - 1 only, so this slot is still zero and takes the
    // carry directly.
    product.limbs_[i + b.limbs_.size()] = carry;
  }
  product.negative_ = a.negative_ != b.negative_;
  product.Trim();
  return product;
}

BigInteger& BigInteger::ShiftLeft(int bits) {
  if (IsZero() || bits <= 0) return *this;
  const int whole = bits / 64;
  const int part = bits % 64;
  // Shifting a 64-bit word by 64 - 0 would be undefined, so whole-limb shifts skip this loop.
  if (part != 0) {
    std::uint64_t carry = 0;
    for (std::uint64_t& limb : limbs_) {
      const std::uint64_t next = limb >> (64 - part);
      limb = (limb << part) | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }
  // Example: 130 bits moves two whole limbs and then 2 bits within them.
  limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0);
  return *this;
}

BigInteger& BigInteger::DivideExactly(std::uint32_t divisor) {
  Wide remainder = 0;
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    // The remainder stays below the 32-bit divisor, so it fits above the limb in 128 bits.
    const Wide current = (remainder << 64) | limbs_[i];
    limbs_[i] = static_cast<std::uint64_t>(current / divisor);
    remainder = current % divisor;
  }
  Trim();
  return *this;
}

long double BigInteger::ToLongDouble(int exponent) const {
  if (IsZero()) return 0;
  // The top two limbs: the first exactly, the second rounded in.
  const std::size_t top = limbs_.size() - 1;
  long double value = static_cast<long double>(limbs_[top]);
  int dropped = static_cast<int>(top);
  if (top > 0) {
    value = std::ldexp(value, 64) + static_cast<long double>(limbs_[top - 1]);
    --dropped;
  }
  // With three limbs, value is limb2·2^64 + limb1 and is scaled by 2^(64 + exponent) for the one
  // limb dropped.
  value = std::ldexp(value, 64 * dropped + exponent);
  return negative_ ? -value : value;
}

BigInteger BigInteger::FromLongDouble(long double x, int& exponent) {
  // Zero and non-finite inputs both give zero with exponent 0.
  if (x == 0 || !std::isfinite(x)) {
    exponent = 0;
    return BigInteger();
  }
  int e = 0;
  const long double mantissa = std::frexp(std::fabs(x), &e);  // in [0.5, 1)
  // 64 bits hold every long double mantissa exactly.
  BigInteger m;
  m.limbs_ = {static_cast<std::uint64_t>(std::ldexp(mantissa, 64))};
  m.negative_ = x < 0;
  // Example: x = 1 gives mantissa 0.5 and e = 1, so m = 2^63 and exponent = -63.
  exponent = e - 64;
  return m;
}

}  // namespace velk
