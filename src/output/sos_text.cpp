/*
 * Writes a cascade of second-order sections as text. SosText gives a "#" header, one row per
 * section, and, when a quantised cascade is given, its stored values as comment lines. MatlabText
 * gives the same rows as an sos matrix with g = 1. Both use RowText, so the two exports carry the
 * same digits.
 */
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/number_format.h"
#include "output/export_texts.h"
#include "output/quantized_description.h"

namespace velk {

namespace {

// 17 significant digits, a blank in place of the sign of a positive number.
std::string RowText(const SectionRow& row) {
  // Six numbers of at most 25 characters each, plus five blanks, fit in this buffer.
  char text[200];
  std::snprintf(text, sizeof text, "% .16Le % .16Le % .16Le % .16Le % .16Le % .16Le",
                WithoutNegativeZero(row.b[0]), WithoutNegativeZero(row.b[1]),
                WithoutNegativeZero(row.b[2]), WithoutNegativeZero(row.a[0]),
                WithoutNegativeZero(row.a[1]), WithoutNegativeZero(row.a[2]));
  return text;
}

std::string VariableText(const Design& design) {
  // Digital sections are read as polynomials in z^-1, analog ones as polynomials in s.
  return design.IsDigital() ? "in z^-1"
                            : "as (b0 s^2 + b1 s + b2) / (a0 s^2 + a1 s + a2), s in rad/s";
}

// The stored coefficients b0 b1 b2 a1 a2 of a quantised section: its words, or the values of
// its floats with 17 significant digits.
std::string QuantizedRowText(const QuantizedCascade& cascade, const QuantizedSection& section) {
  std::string text;
  // Words are printed as integers. Floats are printed as five values because a0 is not stored in a
  // quantised section. Each value starts with a blank.
  if (HoldsWords(cascade)) {
    for (const std::int64_t word : section.integers) text += " " + std::to_string(word);
    return text;
  }
  for (const long double v :
       {section.b[0], section.b[1], section.b[2], section.a[1], section.a[2]}) {
    char number[40];
    std::snprintf(number, sizeof number, " % .16Le", WithoutNegativeZero(v));
    text += number;
  }
  return text;
}

}  // namespace

std::string SosText(const Design& design, const std::vector<SectionRow>& rows,
                    const std::optional<QuantizedCascade>& quantized) {
  // The section count in the header is taken from the rows given.
  std::string text = "# " + CommentText(design.request.title) + ": " + DescribeDesign(design) +
                     "; " + std::to_string(rows.size()) + " sections b0 b1 b2 a0 a1 a2 " +
                     VariableText(design) + "\n";
  for (const SectionRow& row : rows) text += RowText(row) + "\n";
  if (quantized) {
    text += "# " + DescribeQuantizedRows(*quantized) + ":\n";
    for (const QuantizedSection& section : quantized->sections) {
      // With the "#" prefix the quantised lines are comments, so a reader of the numeric rows
      // skips them; for example "# 12 -3 ...".
      text += "#" + QuantizedRowText(*quantized, section) + "\n";
    }
  }
  return text;
}

std::string MatlabText(const Design& design, const std::vector<SectionRow>& rows) {
  std::string text = "% " + CommentText(design.request.title) + ": " + DescribeDesign(design) +
                     "\n% sos: one section a row, b0 b1 b2 a0 a1 a2 " + VariableText(design) +
                     ";\n% the gain is in the sections, so g = 1.\n";
  text += "sos = [\n";
  // Each row ends with ";" inside the brackets, so each section becomes one matrix row.
  for (const SectionRow& row : rows) text += "  " + RowText(row) + ";\n";
  // The gain is spread over the sections, so g is written as 1.
  text += "];\ng = 1;\n";
  return text;
}

}  // namespace velk
