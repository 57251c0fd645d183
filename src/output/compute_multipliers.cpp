/*
 * Computes, logs and files the multipliers of each section of a designed digital cascade. Sections
 * are read from indices 1..sectionCount. A section that ComputeSectionMultipliers rejects is
 * reported and skipped, and the rest go to WriteMultiplierFile, each tagged with its section
 * number.
 */
#include "output/compute_multipliers.h"

#include <cstddef>
#include <vector>

#include "biquad/section_multipliers.h"
#include "core/number_format.h"
#include "output/file_title.h"
#include "output/multiplier_file.h"

namespace velk {

namespace {

void LogMultipliers(MessageLog& log, int i, const BiquadMultipliers& m) {
  for (const auto& [name, value] : MultiplierRows(m)) {
    LogMessage(log, "%s%d %s", name, i, ColumnNumber(value).c_str());
  }
}

}  // namespace

bool ComputeMultipliers(MessageLog& log, const DesignTable& table, int index,
                        const std::string& directory) {
  // An index outside the table fails with no message; messages count designs from 1, so slot 0 is
  // design 1.
  if (index < 0 || index >= table.designCount) return false;
  const Design& d = table.designs[static_cast<std::size_t>(index)];
  if (!d.cascade.designed || !d.IsDigital()) return false;
  if (!TitleCanNameFile(d.request.title)) {
    LogMessage(log, "The title of design %d cannot name a file.", index + 1);
    return false;
  }
  LogMessage(log, "Biquad multipliers:");
  std::vector<NumberedMultipliers> blocks;
  for (int i = 1; i <= d.cascade.sectionCount; ++i) {
    const BiquadSection& section = d.cascade.sections[static_cast<std::size_t>(i)];
    LogMessage(log, "Session %d: %s %s", i, section.a2 != 0 ? "second" : "first", "order");
    BiquadMultipliers m;
    switch (ComputeSectionMultipliers(section, m)) {
      case MultiplierOutcome::kNotPossible:
        LogMessage(log, "* The design of biquad #%d is not possible.", i);
        continue;
      case MultiplierOutcome::kFirstOrderWithTwoZeros:
        LogMessage(log, "* A first-order section cannot have two zeros.");
        continue;
      case MultiplierOutcome::kComputed:
        break;
    }
    LogMultipliers(log, i, m);
    // Keeping i, not the block's position, lets the file's numbers match the log when earlier
    // sections were skipped.
    blocks.push_back({i, m});
  }
  // Reached even when every section was skipped, so the block list may be empty.
  return WriteMultiplierFile(log, directory, d, blocks);
}

}  // namespace velk
