#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "core/number_format.h"
#include "output/export_texts.h"
#include "output/quantized_description.h"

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

// A C literal of a word; the least 64-bit value has no literal of its own.
std::string WordLiteral(std::int64_t word) {
  if (word == std::numeric_limits<std::int64_t>::min()) return "(-9223372036854775807 - 1)";
  return std::to_string(word);
}

// The least of the C types int8_t ... int64_t that holds a word of `wordBits` bits.
std::string WordType(int wordBits) {
  for (const int bits : {8, 16, 32}) {
    if (wordBits <= bits) return "int" + std::to_string(bits) + "_t";
  }
  return "int64_t";
}

// The words of a stage in the order of the array that holds them: the CMSIS-DSP q15 biquad
// {b0, 0, b1, b2, -a1, -a2}, the q31 biquad {b0, b1, b2, -a1, -a2}, and the general fixed point
// {b0, b1, b2, a1, a2} with the denominator's own signs (negating its least word would
// overflow).
std::vector<std::int64_t> StageWords(const QuantizedCascade& cascade,
                                     const QuantizedSection& section) {
  const std::array<std::int64_t, 5>& w = section.integers;
  switch (cascade.format.kind) {
    case CoefficientKind::kQ15:
      return {w[0], 0, w[1], w[2], -w[3], -w[4]};
    case CoefficientKind::kQ31:
      return {w[0], w[1], w[2], -w[3], -w[4]};
    default:
      return {w[0], w[1], w[2], w[3], w[4]};
  }
}

// The array of a quantised cascade's words, with the comment saying how they are used and the
// macro of their postShift (q15, q31) or fraction bits (qW.F); nothing for float32.
std::string WordArray(const QuantizedCascade& cascade, const std::string& id,
                      const std::string& stages) {
  if (!HoldsWords(cascade)) return {};
  const std::string name = CoefficientFormatName(cascade.format);
  std::string suffix;
  for (const char c : name) suffix += c == '.' ? '_' : c;
  const std::string rounding =
      cascade.format.rounding == Rounding::kTruncate ? "truncated" : "rounded to the nearest";
  const std::string scale = "word / 2^" + std::to_string(cascade.scaleBits);
  std::string text;
  std::string macro;
  std::string width;
  switch (cascade.format.kind) {
    case CoefficientKind::kQ15:
      macro = Upper(id) + "_POST_SHIFT_Q15";
      width = "6";
      text =
          "/* q15 words for arm_biquad_cascade_df1_init_q15 (int16_t is q15_t), in the layout\n"
          " * it takes: {b0, 0, b1, b2, -a1, -a2} a stage, each coefficient " +
          scale + ", " + rounding + ";\n * the postShift below scales the output back. */\n";
      break;
    case CoefficientKind::kQ31:
      macro = Upper(id) + "_POST_SHIFT_Q31";
      width = "5";
      text =
          "/* q31 words for arm_biquad_cascade_df1_init_q31 (int32_t is q31_t), in the layout\n"
          " * it takes: {b0, b1, b2, -a1, -a2} a stage, each coefficient " +
          scale + ", " + rounding + ";\n * the postShift below scales the output back. */\n";
      break;
    default:
      macro = Upper(id) + "_FRACTION_BITS_" + Upper(suffix);
      width = "5";
      text =
          "/* " + name + " words of " + std::to_string(cascade.format.wordBits) +
          " bits: {b0, b1, b2, a1, a2} a stage for\n * y = b0 x + b1 x1 + b2 x2 - a1 y1 - a2 y2, "
          "each coefficient " +
          scale + ", " + rounding + ". */\n";
      break;
  }
  const int shift =
      cascade.format.kind == CoefficientKind::kFixed ? cascade.scaleBits : cascade.postShift;
  text += "#define " + macro + " " + std::to_string(shift) + "\n";
  text += "static const " + WordType(cascade.format.wordBits) + " " + id + "_coeffs_" + suffix +
          "[" + width + " * " + stages + "] = {\n";
  for (std::size_t i = 0; i < cascade.sections.size(); ++i) {
    text += "    ";
    for (const std::int64_t word : StageWords(cascade, cascade.sections[i])) {
      text += WordLiteral(word) + ", ";
    }
    text += "/* stage " + std::to_string(i + 1) + " */\n";
  }
  return text + "};\n";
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

std::string CmsisText(const Design& design, const std::vector<SectionRow>& rows,
                      const std::vector<QuantizedCascade>& quantized) {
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
  bool words = false;
  for (const QuantizedCascade& q : quantized) words = words || HoldsWords(q);
  if (words) text += "#include <stdint.h>\n\n";
  text += "#define " + stages + " " + std::to_string(rows.size()) + "\n\n";
  text += CoefficientArray(rows, "float", id + "_coeffs_f32", stages, 9, 1.2e-38L, "f");
  text += "\n";
  text += CoefficientArray(rows, "double", id + "_coeffs_f64", stages, 17, 2.3e-308L, "");
  for (const QuantizedCascade& q : quantized) {
    if (HoldsWords(q)) text += "\n" + WordArray(q, id, stages);
  }
  text += "\n#endif /* " + guard + " */\n";
  return text;
}

}  // namespace velk
