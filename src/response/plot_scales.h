#pragma once

#include "response/plot_settings.h"

namespace velk {

// How the frequency response plot maps frequencies to x pixels and gains, phases and delays to y
// pixels. Rewritten at the start of every repaint; read afterwards by the cursor, the zoom and the
// biquad cascade, which draws into the same plot.
struct PlotScales {
  int left = 50;                                // x of the vertical axis and of plot point 0
  int right = 0;                                // x of the last plot point
  int top = 3;                                  // y of the top of the plot area
  int bottom = 0;                               // y of the horizontal axis
  long double gainScale = 0, gainOffset = 0;    // y = gainOffset + gainScale * gain (dB)
  long double delayScale = 0, delayOffset = 0;  // y = delayOffset + delayScale * delay (s)
  long double phaseScale = 0, phaseOffset = 0;  // y = phaseOffset + phaseScale * phase (degrees)
  long double pointStep = 0;                    // x distance between two plot points
  long double firstPointX = 0;                  // x of plot point 0
  long double frequencyStep = 0;        // ratio (logarithmic) or increment (linear) between points
  long double xScale = 0, xOffset = 0;  // x = xOffset + xScale * u, u = ln f or f
};

// The plot area inside a paint box of the given size: left 50, top 3, right = width - 5,
// bottom = height - 15.
void SetPlotBounds(PlotScales& scales, int width, int height);

// The gain and delay ranges put their minimum on the bottom line and their maximum on the top
// line; the phase always spans -180 (bottom) to +180 degrees (top).
void SetValueMappings(PlotScales& scales, long double gainMin, long double gainMax,
                      long double delayMin, long double delayMax);

// The x mapping of `segments` + 1 points equally spaced in pixels from left to right, their
// frequencies growing geometrically from fmin to fmax on the logarithmic scale (which needs
// fmin and fmax of one sign) and arithmetically on the linear one.
void SetFrequencyMapping(PlotScales& scales, long double fmin, long double fmax, int segments,
                         bool logarithmic);

// The x pixel of frequency f on the scale the settings select now, within left..right: beyond
// the range it is left or right, and a frequency with no pixel (NaN) is left.
int FrequencyToPixel(const PlotScales& scales, const PlotSettings& settings, long double f);

// The y pixel of value v under (scale, offset), one of the three pairs of `scales`, within
// top..bottom for any v: +infinity lands on bottom, -infinity and NaN on top.
int ValueToPixel(const PlotScales& scales, long double v, long double scale, long double offset);

// ValueToPixel of values[0..count-1] into pixels[0..count-1], in one loop that keeps the mapping
// in registers.
void ValuesToPixels(const PlotScales& scales, const long double* values, int count,
                    long double scale, long double offset, int* pixels);

// floor(v + 0.5) as a drawing coordinate. Coordinates far outside any screen are held at
// +-1000000 and NaN gives 0, so the conversion to int is always defined.
int RoundToPixel(long double v);

}  // namespace velk
