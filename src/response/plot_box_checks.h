#pragma once

#include <string>

#include "response/plot_settings.h"

namespace velk {

// The Frequency response parameters window's boxes.
enum class PlotBox {
  kFrequencyMin,
  kFrequencyMax,
  kGainMin,
  kGainMax,
  kDelayMin,
  kDelayMax,
  kSegments
};

inline constexpr PlotBox kPlotBoxes[] = {
    PlotBox::kFrequencyMin, PlotBox::kFrequencyMax, PlotBox::kGainMin, PlotBox::kGainMax,
    PlotBox::kDelayMin,     PlotBox::kDelayMax,     PlotBox::kSegments};

// Why the text of `box` cannot stand, as one sentence; empty when it can. Each range's lower end
// must lie below its upper end (judged when the other box holds a number); the segments are a
// whole number (more than 399 plot 399).
std::string PlotBoxRefusal(PlotBox box, const PlotSettings& settings);

}  // namespace velk
