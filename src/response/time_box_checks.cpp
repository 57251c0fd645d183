/*
 * Checks one box of the time response settings and returns the message that refuses it, or an
 * empty string when it is accepted.
 */
#include "response/time_box_checks.h"

#include "core/box_number.h"

namespace velk {

std::string TimeBoxRefusal(TimeBox box, const TimePlotSettings& s) {
  static constexpr char kTimes[] = "The earliest time must be before the latest.";
  static constexpr char kValues[] = "The lowest value must be below the highest.";
  switch (box) {
    case TimeBox::kTimeMin: {
      const BoxNumber start = ReadBoxNumber(s.timeMin);
      // A start that does not read as a number falls through to RangeEndRefusal with the other
      // checks.
      if (start.accepted() && start.value < 0) return "The time range starts at 0 or later.";
      return RangeEndRefusal(s.timeMin, s.timeMax, true, kTimes);
    }
    case TimeBox::kTimeMax:
      return RangeEndRefusal(s.timeMax, s.timeMin, false, kTimes);
    case TimeBox::kValueMin:
      return RangeEndRefusal(s.valueMin, s.valueMax, true, kValues);
    case TimeBox::kValueMax:
      return RangeEndRefusal(s.valueMax, s.valueMin, false, kValues);
    case TimeBox::kPoints: {
      const BoxNumber points = ReadBoxWholeNumber(s.points);
      if (!points.accepted()) return points.refusal;
      // The count is checked only once it reads as a whole number; for example 1 is refused and 2
      // accepted.
      if (points.value < 2 || points.value > kMaxPlotTimePoints) {
        return "The points must be a whole number from 2 to " + std::to_string(kMaxPlotTimePoints) +
               ".";
      }
      return "";
    }
  }
  return "";
}

}  // namespace velk
