#include "biquad/section_rows.h"

#include <cstddef>

namespace velk {

namespace {

// The degree of c2 x^2 + c1 x + c0: 2, 1, or 0 for a constant.
int DegreeOf(long double c2, long double c1) {
  return c2 != 0 ? 2 : (c1 != 0 ? 1 : 0);
}

// N(z) / D(z) of degree d divided by z^d: the coefficient of z^-k is that of z^(d-k).
SectionRow DigitalRow(const BiquadSection& s) {
  const int d = DegreeOf(s.a2, s.a1);
  const std::array<long double, 3> a{s.a0, s.a1, s.a2}, b{s.b0, s.b1, s.b2};
  SectionRow row;
  for (int k = 0; k <= d; ++k) {
    row.a[static_cast<std::size_t>(k)] = a[static_cast<std::size_t>(d - k)];
    row.b[static_cast<std::size_t>(k)] = b[static_cast<std::size_t>(d - k)];
  }
  const long double lead = row.a[0];
  for (std::size_t k = 0; k < 3; ++k) row.a[k] /= lead, row.b[k] /= lead;
  return row;
}

// c2 x^2 + c1 x + c0 with x = s / w0 is (c2 / w0^2) s^2 + (c1 / w0) s + c0; both polynomials
// are divided by the leading coefficient of the denominator.
SectionRow ContinuousRow(const BiquadSection& s, long double w0) {
  SectionRow row{{s.b2 / (w0 * w0), s.b1 / w0, s.b0}, {s.a2 / (w0 * w0), s.a1 / w0, s.a0}};
  const long double lead = row.a[0] != 0 ? row.a[0] : (row.a[1] != 0 ? row.a[1] : row.a[2]);
  for (std::size_t k = 0; k < 3; ++k) row.a[k] /= lead, row.b[k] /= lead;
  return row;
}

}  // namespace

SectionRows CascadeRows(const Design& design) {
  SectionRows result;
  for (int i = 1; i <= design.cascade.sectionCount; ++i) {
    const BiquadSection& s = design.cascade.sections[static_cast<std::size_t>(i)];
    if (!design.IsDigital()) {
      result.rows.push_back(ContinuousRow(s, design.filter.normalization));
      continue;
    }
    if (DegreeOf(s.b2, s.b1) > DegreeOf(s.a2, s.a1)) {
      result.rows.clear();
      result.improperSection = i;
      return result;
    }
    result.rows.push_back(DigitalRow(s));
  }
  return result;
}

}  // namespace velk
