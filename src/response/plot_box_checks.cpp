/*
 * Gives each box of the Frequency response parameters window the one sentence that refuses its
 * text, or an empty string that accepts it. A range end is judged against the opposite end of its
 * range by RangeEndRefusal, and the segment count by ReadBoxWholeNumber.
 */
#include "response/plot_box_checks.h"

#include "core/box_number.h"

namespace velk {

std::string PlotBoxRefusal(PlotBox box, const PlotSettings& s) {
  static constexpr char kFrequencies[] = "The lowest frequency must be below the highest.";
  static constexpr char kGains[] = "The lowest gain must be below the highest.";
  static constexpr char kDelays[] = "The lowest delay must be below the highest.";
  // The flag is true for the box of a range's lower end and false for its upper end; both ends of
  // one range share a single message.
  switch (box) {
    case PlotBox::kFrequencyMin:
      return RangeEndRefusal(s.frequencyMin, s.frequencyMax, true, kFrequencies);
    case PlotBox::kFrequencyMax:
      return RangeEndRefusal(s.frequencyMax, s.frequencyMin, false, kFrequencies);
    case PlotBox::kGainMin:
      return RangeEndRefusal(s.gainMin, s.gainMax, true, kGains);
    case PlotBox::kGainMax:
      return RangeEndRefusal(s.gainMax, s.gainMin, false, kGains);
    case PlotBox::kDelayMin:
      return RangeEndRefusal(s.delayMin, s.delayMax, true, kDelays);
    case PlotBox::kDelayMax:
      return RangeEndRefusal(s.delayMax, s.delayMin, false, kDelays);
    case PlotBox::kSegments:
      return ReadBoxWholeNumber(s.segments).refusal;
  }
  // Reached only for a value outside the enumeration, since every PlotBox has a case; the empty
  // string accepts it.
  return "";
}

}  // namespace velk
