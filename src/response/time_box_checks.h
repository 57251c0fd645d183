#pragma once

#include <string>

#include "response/time_plot.h"

namespace velk {

// The Time response window's boxes.
enum class TimeBox { kTimeMin, kTimeMax, kValueMin, kValueMax, kPoints };

inline constexpr TimeBox kTimeBoxes[] = {TimeBox::kTimeMin, TimeBox::kTimeMax, TimeBox::kValueMin,
                                         TimeBox::kValueMax, TimeBox::kPoints};

// Why the text of `box` cannot stand, as one sentence; empty when it can. The time range starts
// at 0 or later and each range's lower end lies below its upper end; the points are a whole
// number from 2 to kMaxPlotTimePoints.
std::string TimeBoxRefusal(TimeBox box, const TimePlotSettings& settings);

}  // namespace velk
