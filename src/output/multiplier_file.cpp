#include "output/multiplier_file.h"

#include "core/number_format.h"
#include "output/design_files.h"
#include "output/text_file.h"

namespace velk {

bool WriteMultiplierFile(MessageLog& log, const std::string& directory, const Design& design,
                         const std::vector<NumberedMultipliers>& blocks) {
  TextFile file;
  file.Print("SR %20.3Lf\nNB %d\n", WithoutNegativeZero(design.request.samplingFrequency, 3),
             design.cascade.sectionCount);
  for (const NumberedMultipliers& block : blocks) {
    const int i = block.section;
    const BiquadMultipliers& m = block.values;
    file.Print(
        "A%d %20.15Lf\nC%d %20.15Lf\nF%d %20.15Lf\nL%d %20.15Lf\nB%d %20.15Lf\nH%d %20.15Lf\n", i,
        Fixed(m.A), i, Fixed(m.C), i, Fixed(m.F), i, Fixed(m.L), i, Fixed(m.B), i, Fixed(m.H));
  }
  const std::string path = DesignFilePath(directory, design.request.title, "mul");
  if (!file.Write(log, path)) return false;
  LogMessage(log, "Biquad multipliers saved in file %s", path.c_str());
  return true;
}

}  // namespace velk
