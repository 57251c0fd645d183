#pragma once

#include <string>

#include "core/frequency_unit.h"  // FrequencyUnit::kHertz, FrequencyUnit::kRadiansPerSecond
#include "response/plot_points.h"

namespace velk {

// The largest number of segments: a plot has at most 400 points, the capacity of the response
// cache and of each design's curve arrays.
inline constexpr int kMaxSegments = 399;

// The frequency response plot as the main window shows it at start-up (below the window's menu
// bar), and the size of a picture of it drawn without windows.
inline constexpr int kStartPlotWidth = 852;
inline constexpr int kStartPlotHeight = 650;

// Item indexes of the parameters window's radio groups.
enum FrequencyScale { kLinearScale = 0, kLogarithmicScale = 1 };
enum CurveColors { kColorsByType = 0, kColorsByDesign = 1 };
enum PlottedFunction { kInverseH = 0, kInverseK = 1 };  // 1/H(jw), 1/K(jw)

// The controls of the Frequency response parameters window as they stand when an operation reads
// them: texts of the boxes, item indexes of the radio groups, states of the check boxes. The
// texts are converted where the plot reads them. The initial values are the window's defaults.
struct PlotSettings {
  std::string frequencyMin = "0.2";  // in the frequency unit
  std::string frequencyMax = "5";
  std::string gainMin = "-80";   // dB
  std::string gainMax = "10";    // dB
  std::string delayMin = "-10";  // s
  std::string delayMax = "50";   // s
  bool automaticDelay = true;    // the delay range follows the shown designs' delays
  int frequencyScale = kLogarithmicScale;
  FrequencyUnit frequencyUnit = FrequencyUnit::kRadiansPerSecond;
  bool grid = true;    // the layers drawn with the magnitude curves
  bool limits = true;  // the limits mask of the current design
  bool phase = true;
  bool delay = true;             // the group delay
  std::string segments = "299";  // the plot has segments + 1 points
  int curveColors = kColorsByType;
  int plottedFunction = kInverseH;

  bool IsLogarithmic() const { return frequencyScale == kLogarithmicScale; }
  friend bool operator==(const PlotSettings&, const PlotSettings&) = default;
};

// The segments text as it must stand after the box is left: "399" when it holds a number above
// 399, otherwise unchanged (zero and negative numbers included). Throws NotANumber when the text
// is not a whole number.
std::string CapSegments(const std::string& segmentsText);

// The points the settings show, as numbers: the frequency range, the segments (more than 399
// give 399), the scale and the unit. A text that is not a number throws NotANumber.
PlotRange ReadPlotRange(const PlotSettings& settings);

}  // namespace velk
