#pragma once

#include "response/plot_settings.h"
#include "response/zoom_rectangle.h"

namespace velk {

// The key commands that pan and zoom the plot. Each reads the range texts it needs, computes the
// new range and writes every value it changes back as BoxText; the delay range is never
// touched. A text that is not a number throws NotANumber before anything is written.

// "^" (direction +1) and "_" (-1): the gain range moves up or down by a quarter of its width.
void ShiftGainRange(PlotSettings& settings, int direction);
// "+": the gain maximum moves to the middle of the range; the minimum stays.
void HalveGainRange(PlotSettings& settings);
// "-": the gain maximum moves out to twice the width; the minimum stays.
void DoubleGainRange(PlotSettings& settings);

// "A": the frequency maximum moves to the middle of the range, the geometric middle on the
// logarithmic scale; the minimum stays.
void HalveFrequencyRange(PlotSettings& settings);
// "R": the frequency maximum moves out to twice the width (the square of the ratio on the
// logarithmic scale); the minimum stays.
void DoubleFrequencyRange(PlotSettings& settings);
// "." and ">" (direction +1), "," and "<" (-1): the frequency range moves right or left by a
// quarter of its width: by a quarter of its span in ln f on the logarithmic scale.
void ShiftFrequencyRange(PlotSettings& settings, int direction);

// "Z": the frequency and gain ranges of the previous view.
void RestorePreviousView(PlotSettings& settings, const PreviousView& previous);

}  // namespace velk
