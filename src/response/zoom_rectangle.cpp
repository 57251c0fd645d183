#include "response/zoom_rectangle.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/number_format.h"
#include "core/text_conversion.h"
#include "response/rubber_band.h"

namespace velk {

namespace {

void DrawRubberBand(Canvas& canvas, const ZoomRectangle& zoom) {
  DrawRubberBand(canvas, zoom.x1, zoom.y1, zoom.x2, zoom.y2);
}

// The frequency at pixel column x, written as the box shows it. On the logarithmic scale the
// exponent is written first and the frequency computed from that text.
std::string FrequencyText(const PlotScales& scales, bool logarithmic, int x) {
  const std::string u = BoxText((x - scales.xOffset) / scales.xScale);
  return logarithmic ? BoxText(std::exp(TextToNumber(u))) : u;
}

std::string GainText(const PlotScales& scales, int y) {
  return BoxText((y - scales.gainOffset) / scales.gainScale);
}

}  // namespace

void StartZoomRectangle(ZoomRectangle& zoom, int x, int y) {
  zoom.x1 = zoom.x2 = x;
  zoom.y1 = zoom.y2 = y;
  zoom.dragging = true;
}

void MoveRubberBand(Canvas& canvas, ZoomRectangle& zoom, int x, int y) {
  DrawRubberBand(canvas, zoom);
  zoom.x2 = x;
  zoom.y2 = y;
  DrawRubberBand(canvas, zoom);
}

bool ReleaseZoomRectangle(Canvas& canvas, ZoomRectangle& zoom, PreviousView& previous,
                          PlotSettings& settings, const PlotScales& scales) {
  previous = {TextToNumber(settings.frequencyMin), TextToNumber(settings.frequencyMax),
              TextToNumber(settings.gainMin), TextToNumber(settings.gainMax)};
  zoom.dragging = false;
  DrawRubberBand(canvas, zoom);
  if (zoom.x1 >= zoom.x2 || zoom.y1 >= zoom.y2) return false;
  const bool logarithmic = settings.IsLogarithmic();
  std::string frequencyMin = FrequencyText(scales, logarithmic, zoom.x1);
  std::string frequencyMax = FrequencyText(scales, logarithmic, zoom.x2);
  settings.frequencyMin = std::move(frequencyMin);
  settings.frequencyMax = std::move(frequencyMax);
  settings.gainMin = GainText(scales, zoom.y2);  // the lower edge is the gain minimum
  settings.gainMax = GainText(scales, zoom.y1);
  return true;
}

}  // namespace velk
