#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "biquad/section_multipliers.h"
#include "core/design.h"
#include "core/message_log.h"

namespace velk {

// The multipliers of one section, with the section's number.
struct NumberedMultipliers {
  int section = 0;
  BiquadMultipliers values;
};

// The six multipliers with their letters, in the order of the file's blocks and the log: A, C, F,
// L, B, H.
std::array<std::pair<const char*, long double>, 6> MultiplierRows(const BiquadMultipliers& m);

// Writes "<title>.mul" in `directory` (empty: the current directory): the sampling frequency,
// the number of sections of `design`, then one block of six lines for each entry of `blocks`,
// in the given order; a section that has no multipliers has no block. Replaces an existing file,
// writes line feeds as CR LF and logs "Biquad multipliers saved in file <path>"; a file that
// cannot be written gives "* Could not write file <path>: <reason>" and false.
bool WriteMultiplierFile(MessageLog& log, const std::string& directory, const Design& design,
                         const std::vector<NumberedMultipliers>& blocks);

}  // namespace velk
