/*
 * Designs a cascade without a window by building the scales a frequency response plot would have
 * and passing them to DesignCascade. It uses a canvas that keeps no drawing and a fresh response
 * cache. NullCanvas contributes only its size, which fixes the pixel bounds the scales map values
 * onto.
 */
#include "biquad/range_cascade.h"

#include <algorithm>

#include "biquad/cascade_design.h"
#include "core/canvas.h"
#include "core/text_conversion.h"
#include "response/plot_scales.h"
#include "response/response_cache.h"

namespace velk {

namespace {

// A surface that keeps nothing of what is drawn on it.
class NullCanvas : public Canvas {
 public:
  int Width() const override { return kWidth; }
  int Height() const override { return kHeight; }
  void SetPenColor(Color) override {}
  void SetPenStyle(PenStyle) override {}
  void SetPenMode(PenMode) override {}
  void SetBrushColor(Color) override {}
  void SetBrushStyle(BrushStyle) override {}
  void SetFontColor(Color) override {}
  void FillRect(int, int, int, int) override {}
  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override {}
  void Arc(int, int, int, int, int, int, int, int) override {}
  void Line(int, int, int, int) override {}
  void Text(int, int, const std::string&) override {}
  int TextWidth(const std::string&) const override { return 0; }
  int TextHeight() const override { return 0; }

  // The size of the main window's plot at start-up; it places pixels only.
  static constexpr int kWidth = 852;
  static constexpr int kHeight = 675;
};

}  // namespace

bool DesignCascadeOverRange(MessageLog& log, Design& design, PlotSettings settings) {
  NullCanvas canvas;
  PlotScales scales;
  // The bounds must be set before the value and frequency mappings, since those map onto the pixel
  // range.
  SetPlotBounds(scales, canvas.Width(), canvas.Height());
  SetValueMappings(scales, TextToNumber(settings.gainMin), TextToNumber(settings.gainMax),
                   TextToNumber(settings.delayMin), TextToNumber(settings.delayMax));
  const long double fmin = TextToNumber(settings.frequencyMin);
  const long double fmax = TextToNumber(settings.frequencyMax);
  // The product is positive only when both ends are nonzero and on one side of zero. A range of 0
  // to 20000 gives 0 and switches to linear, and a NaN does as well. `settings` is a copy, so the
  // caller's scale is left unchanged.
  if (!(fmin * fmax > 0)) settings.frequencyScale = kLinearScale;
  // The segment count from the text is capped at kMaxSegments, so a larger entry still gives that
  // many points.
  const int segments = std::min(TextToInteger(settings.segments), kMaxSegments);
  SetFrequencyMapping(scales, fmin, fmax, segments, settings.IsLogarithmic());
  // A new cache is used, so no response computed for another design is reused.
  ResponseCache cache;
  return DesignCascade(canvas, log, design, settings, scales, cache);
}

}  // namespace velk
