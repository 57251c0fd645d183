/*
 * Hatches the forbidden regions of the gain plot for a filter specification. It builds up to four
 * pixel rectangles from the band edges and the Amin and Amax attenuations, then fills them with a
 * backward-diagonal brush in the mask colour. Gains are plotted as negative attenuations: -Amax is
 * the lowest gain allowed in a passband, -Amin the highest allowed in a stopband, and 0 dB the
 * ceiling.
 */
#include "response/limits_mask.h"

#include <array>

#include "core/design.h"
#include "core/plot_colors.h"

namespace velk {

namespace {

struct MaskRectangle {
  int left, top, right, bottom;
};

// Up to four rectangles of the mask, in pixels.
struct MaskRectangles {
  std::array<MaskRectangle, 4> rectangles{};
  int count = 0;
  // No bounds check is made; each filter type adds at most four rectangles, matching the array.
  void Add(int left, int top, int right, int bottom) {
    rectangles[static_cast<std::size_t>(count++)] = {left, top, right, bottom};
  }
};

MaskRectangles Rectangles(const PlotScales& s, const PlotSettings& settings,
                          const LimitsMaskInputs& inputs) {
  MaskRectangles mask;
  // A wrong number of edges for the filter type gives an empty mask, so nothing is hatched.
  if (static_cast<int>(inputs.edges.size()) != BandEdgeCount(inputs.filterType)) return mask;
  const long double amin = inputs.Amin;
  const long double amax = inputs.Amax;
  const auto x = [&](std::size_t edge) {
    return FrequencyToPixel(s, settings, inputs.edges[edge]);
  };
  const auto y = [&](long double gain) { return ValueToPixel(s, gain, s.gainScale, s.gainOffset); };
  const int L = s.left, R = s.right, T = s.top, B = s.bottom;
  switch (inputs.filterType) {
    case FilterType::kLowPass: {
      const int p = x(0);
      const int st = x(1);
      // For a low-pass, the hatched regions are below -Amax up to the pass edge, above 0 dB up to
      // the stop edge, and above -Amin beyond the stop edge.
      mask.Add(L, y(-amax), p, B);
      mask.Add(L, T, st, y(0));
      mask.Add(st, T, R, y(-amin));
      break;
    }
    case FilterType::kHighPass: {
      const int st = x(0);
      const int p = x(1);
      mask.Add(L, T, st, y(-amin));
      mask.Add(st, T, R, y(0));
      mask.Add(p, y(-amax), R, B);
      break;
    }
    case FilterType::kBandPass: {
      const int s1 = x(0);
      const int p1 = x(1);
      const int p2 = x(2);
      const int s2 = x(3);
      mask.Add(L, T, s1, y(-amin));
      // The 0 dB ceiling spans both stopband edges, so it covers the passband and the transition
      // bands.
      mask.Add(s1, T, s2, y(0));
      mask.Add(p1, y(-amax), p2, B);
      mask.Add(s2, T, R, y(-amin));
      break;
    }
    case FilterType::kBandReject: {
      const int p1 = x(0);
      const int s1 = x(1);
      const int s2 = x(2);
      const int p2 = x(3);
      mask.Add(L, y(-amax), p1, B);
      // For a band-reject, the ceiling spans the whole width, and between the stop edges the strip
      // from 0 dB down to -Amin is also hatched.
      mask.Add(L, T, R, y(0));
      mask.Add(s1, y(0), s2, y(-amin));
      mask.Add(p2, y(-amax), R, B);
      break;
    }
  }
  return mask;
}

}  // namespace

void DrawLimitsMask(Canvas& canvas, const PlotScales& scales, const PlotSettings& settings,
                    const LimitsMaskInputs& inputs, const PlotPalette& palette) {
  const MaskRectangles mask = Rectangles(scales, settings, inputs);
  canvas.SetBrushStyle(BrushStyle::kBackwardDiagonal);
  canvas.SetBrushColor(palette.mask);
  for (int i = 0; i < mask.count; ++i) {
    const MaskRectangle& r = mask.rectangles[static_cast<std::size_t>(i)];
    canvas.FillRect(r.left, r.top, r.right, r.bottom);
  }
  // Restores a solid background brush for the drawing that follows.
  canvas.SetBrushStyle(BrushStyle::kSolid);
  canvas.SetBrushColor(palette.background);
}

}  // namespace velk
