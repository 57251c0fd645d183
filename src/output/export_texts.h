#pragma once

#include <optional>
#include <string>
#include <vector>

#include "biquad/quantized_cascade.h"
#include "biquad/section_rows.h"
#include "core/design.h"
#include "output/export_description.h"

namespace velk {

// The texts of the cascade exports of `design`, whose sections are `rows` (CascadeRows). Lines
// end with a plain line feed.

// Plain numbers, one row b0 b1 b2 a0 a1 a2 a section, each with 17 significant digits, after
// one "#" comment line naming the design and the variable: a second-order-sections array for a
// numerical library's text loader. A quantised cascade (QuantizeCascade of the rows) follows the
// rows as comment lines, which such a loader skips: one stating its format
// (DescribeQuantizedRows), then "# b0 b1 b2 a1 a2" a section, integer words or, for float32,
// values with 17 significant digits.
std::string SosText(const Design& design, const std::vector<SectionRow>& rows,
                    const std::optional<QuantizedCascade>& quantized = std::nullopt);

// A MATLAB/Octave script defining the same array as `sos` and the overall gain `g` = 1 (the
// gain is in the sections), with the design stated in comments.
std::string MatlabText(const Design& design, const std::vector<SectionRow>& rows);

// A C99 header for the CMSIS-DSP biquad cascades (direct forms I and II transposed): the number
// of stages and the coefficients {b0, b1, b2, -a1, -a2} of every stage, stage 1 first, as a
// float and as a double array, with the title and the requirements in a comment. Digital
// designs only. Array and macro names are made from the title. Each quantised cascade of
// `quantized` (QuantizeCascade of the rows) adds its words: q15 as the int16_t array
// {b0, 0, b1, b2, -a1, -a2} a stage that arm_biquad_cascade_df1_init_q15 takes, q31 as the
// int32_t array {b0, b1, b2, -a1, -a2} of arm_biquad_cascade_df1_init_q31, each with its
// postShift macro; the general fixed point qW.F as {b0, b1, b2, a1, a2} (the denominator's own
// signs) in the least of int8_t ... int64_t holding W bits, with its fraction bits macro. A
// float32 cascade adds nothing: the float array holds its values.
std::string CmsisText(const Design& design, const std::vector<SectionRow>& rows,
                      const std::vector<QuantizedCascade>& quantized = {});

// The whole design as JSON: title, requirements, the variable of the roots and sections, the
// poles and zeros as [re, im] pairs and the gain k of H = k prod(x - zero) / prod(x - pole)
// (for a continuous design in s, rad/s), the sections as rows b0 b1 b2 a0 a1 a2 and, for a
// digital design, the multipliers of every section whose multipliers can be computed. Numbers
// that are not finite are written as null. A quantised cascade (QuantizeCascade of the rows)
// adds the object "quantized": its format, its word length, postShift and scaleBits, its
// rounding and the sections [b0, b1, b2, a1, a2] as integers standing for integer /
// 2^scaleBits, a1 and a2 with the signs of the denominator 1 + a1 z^-1 + a2 z^-2; for float32
// the format and the sections as the values of the floats.
std::string JsonText(const Design& design, const std::vector<SectionRow>& rows,
                     const std::optional<QuantizedCascade>& quantized = std::nullopt);

// The C identifier made of `title` for the names in the CMSIS-DSP header: letters and digits
// kept, every other byte "_", and "velk_" in front of a name that would start with a digit or
// be empty.
std::string IdentifierOf(const std::string& title);

}  // namespace velk
