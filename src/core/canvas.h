#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velk {

struct Color {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

// How a line is broken: solid, or a pattern of dashes and gaps that repeats along it.
enum class PenStyle { kSolid, kDotted, kDashed, kDashDotted, kDashDotDotted, kLongDashed };

// The pattern of a broken pen style in pixels: lengths drawn and left out in turn, starting with
// one drawn. Empty for a solid line.
inline std::vector<int> DashPattern(PenStyle style) {
  switch (style) {
    case PenStyle::kSolid:
      return {};
    case PenStyle::kDotted:
      return {1, 1};
    case PenStyle::kDashed:
      return {6, 3};
    case PenStyle::kDashDotted:
      return {6, 2, 1, 2};
    case PenStyle::kDashDotDotted:
      return {6, 2, 1, 2, 1, 2};
    case PenStyle::kLongDashed:
      return {12, 4};
  }
  return {};
}
enum class PenMode { kCopy, kExclusiveOr };
enum class BrushStyle { kSolid, kBackwardDiagonal };

// The drawing surface of a paint box. Rectangles follow one rule: (left, top, right, bottom)
// covers the pixels left..right-1 and top..bottom-1; corners given the other way round are
// swapped first. The plots of the system draw only through
// this interface, so they can be rendered into an image or recorded in tests.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;

  virtual void SetPenColor(Color color) = 0;
  virtual void SetPenStyle(PenStyle style) = 0;
  virtual void SetPenMode(PenMode mode) = 0;
  virtual void SetBrushColor(Color color) = 0;
  virtual void SetBrushStyle(BrushStyle style) = 0;
  virtual void SetFontColor(Color color) = 0;

  // Fills with the brush, no outline.
  virtual void FillRect(int left, int top, int right, int bottom) = 0;
  // Outline with the pen, interior with the brush.
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  // The ellipse inscribed in the rectangle: outline with the pen, interior with the brush.
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  // Part of the ellipse inscribed in (left, top, right, bottom), counter-clockwise from the ray
  // towards (startX, startY) to the ray towards (endX, endY), both from the ellipse's centre.
  virtual void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
                   int endY) = 0;
  // A straight line with the pen, both end points included. A broken pen's pattern goes on
  // from where the previous line left it when this line starts at that line's end, so that a
  // curve drawn as a run of short lines shows the pattern along its whole length.
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  // Text in the font colour with its top-left corner at (x, y), on a background of the brush
  // colour when the brush is solid.
  virtual void Text(int x, int y, const std::string& text) = 0;
  virtual int TextWidth(const std::string& text) const = 0;
  virtual int TextHeight() const = 0;
};

}  // namespace velk
