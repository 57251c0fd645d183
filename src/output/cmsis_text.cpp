#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/number_format.h"
#include "output/export_texts.h"

namespace velk {

namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The five coefficients of a stage in the order of the CMSIS-DSP biquads, whose feedback
// coefficients carry the opposite sign of the denominator's: y = b0 x + b1 x1 + b2 x2 +
// (-a1) y1 + (-a2) y2.
std::array<long double, 5> StageCoefficients(const SectionRow& row) {
  return {row.b[0], row.b[1], row.b[2], -row.a[1], -row.a[2]};
}

// A C literal of `value` with `digits` significant digits and `suffix`; a value below the
// smallest normal number of the type is written as zero (the compiler would flush it anyway,
// with a warning).
std::string Literal(long double value, int digits, long double smallest, const char* suffix) {
  if (std::fabs(value) < smallest) value = 0;
  char text[64];
  std::snprintf(text, sizeof text, "%.*Le%s", digits - 1, WithoutNegativeZero(value), suffix);
  return text;
}

std::string CoefficientArray(const std::vector<SectionRow>& rows, const std::string& type,
                             const std::string& name, const std::string& stages, int digits,
                             long double smallest, const char* suffix) {
  std::string text = "static const " + type + " " + name + "[5 * " + stages + "] = {\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    text += "    ";
    const std::array<long double, 5> stage = StageCoefficients(rows[i]);
    for (const long double c : stage) text += Literal(c, digits, smallest, suffix) + ", ";
    text += "/* stage " + std::to_string(i + 1) + " */\n";
  }
  text += "};\n";
  return text;
}

}  // namespace

std::string IdentifierOf(const std::string& title) {
  std::string name;
  for (const char c : title) {
    const auto byte = static_cast<unsigned char>(c);
    name += (byte < 0x80 && std::isalnum(byte)) ? c : '_';
  }
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front()))) name = "velk_" + name;
  return name;
}

std::string CmsisText(const Design& design, const std::vector<SectionRow>& rows) {
  const std::string id = IdentifierOf(design.request.title);
  const std::string stages = Upper(id) + "_NUM_STAGES";
  const std::string guard = "VELK_" + Upper(id) + "_H";
  std::string text = "/* " + CommentText(design.request.title) + ": " +
                     CommentText(DescribeDesign(design)) + ".\n";
  text +=
      " * Biquad cascade for the CMSIS-DSP functions arm_biquad_cascade_df1_f32,\n"
      " * arm_biquad_cascade_df2T_f32 and arm_biquad_cascade_df2T_f64: {b0, b1, b2, -a1, -a2}\n"
      " * a stage, stage 1 first, for H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2).\n"
      " * The gain is in the stages. */\n";
  text += "#ifndef " + guard + "\n#define " + guard + "\n\n";
  text += "#define " + stages + " " + std::to_string(rows.size()) + "\n\n";
  text += CoefficientArray(rows, "float", id + "_coeffs_f32", stages, 9, 1.2e-38L, "f");
  text += "\n";
  text += CoefficientArray(rows, "double", id + "_coeffs_f64", stages, 17, 2.3e-308L, "");
  text += "\n#endif /* " + guard + " */\n";
  return text;
}

}  // namespace velk
