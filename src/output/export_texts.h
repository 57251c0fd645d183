#pragma once

#include <string>
#include <vector>

#include "core/design.h"
#include "output/export_description.h"
#include "biquad/section_rows.h"

namespace velk {

// The texts of the cascade exports of `design`, whose sections are `rows` (CascadeRows). Lines
// end with a plain line feed.

// Plain numbers, one row b0 b1 b2 a0 a1 a2 a section, each with 17 significant digits, after
// one "#" comment line naming the design and the variable: a second-order-sections array for a
// numerical library's text loader.
std::string SosText(const Design& design, const std::vector<SectionRow>& rows);

// A MATLAB/Octave script defining the same array as `sos` and the overall gain `g` = 1 (the
// gain is in the sections), with the design stated in comments.
std::string MatlabText(const Design& design, const std::vector<SectionRow>& rows);

// A C99 header for the CMSIS-DSP biquad cascades (direct forms I and II transposed): the number
// of stages and the coefficients {b0, b1, b2, -a1, -a2} of every stage, stage 1 first, as a
// float and as a double array, with the title and the requirements in a comment. Digital
// designs only. Array and macro names are made from the title.
std::string CmsisText(const Design& design, const std::vector<SectionRow>& rows);

// The whole design as JSON: title, requirements, the variable of the roots and sections, the
// poles and zeros as [re, im] pairs and the gain k of H = k prod(x - zero) / prod(x - pole)
// (for a continuous design in s, rad/s), the sections as rows b0 b1 b2 a0 a1 a2 and, for a
// digital design, the multipliers of every section whose multipliers can be computed. Numbers
// that are not finite are written as null.
std::string JsonText(const Design& design, const std::vector<SectionRow>& rows);

// The C identifier made of `title` for the names in the CMSIS-DSP header: letters and digits
// kept, every other byte "_", and "velk_" in front of a name that would start with a digit or
// be empty.
std::string IdentifierOf(const std::string& title);

}  // namespace velk
