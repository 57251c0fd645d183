/*
 * Writes a design's biquad multipliers as a text file. MultiplierRows fixes the six letters and
 * their order, and WriteMultiplierFile prints a header followed by one block of rows per numbered
 * entry into a TextFile. The TextFile is saved under the design's title with extension "mul", and
 * success is logged.
 */
#include "output/multiplier_file.h"

#include "core/number_format.h"
#include "output/design_files.h"
#include "output/text_file.h"

namespace velk {

std::array<std::pair<const char*, long double>, 6> MultiplierRows(const BiquadMultipliers& m) {
  // The order here is the order of the lines in each block of the file.
  return {{{"A", m.A}, {"C", m.C}, {"F", m.F}, {"L", m.L}, {"B", m.B}, {"H", m.H}}};
}

bool WriteMultiplierFile(MessageLog& log, const std::string& directory, const Design& design,
                         const std::vector<NumberedMultipliers>& blocks) {
  TextFile file;
  // NB is the cascade's section count, not the number of blocks, so it can exceed the blocks
  // written when some section has none.
  file.Print("SR %20.3Lf\nNB %d\n", WithoutNegativeZero(design.request.samplingFrequency, 3),
             design.cascade.sectionCount);
  for (const NumberedMultipliers& block : blocks) {
    const int i = block.section;
    const BiquadMultipliers& m = block.values;
    for (const auto& [name, value] : MultiplierRows(m)) {
      file.Print("%s%d %s\n", name, i, ColumnNumber(value).c_str());
    }
  }
  const std::string path = DesignFilePath(directory, design.request.title, "mul");
  // On failure, TextFile::Write is left to log the reason; this function only reports false.
  if (!file.Write(log, path)) return false;
  LogMessage(log, "Biquad multipliers saved in file %s", path.c_str());
  return true;
}

}  // namespace velk
