#pragma once

#include <QFont>
#include <QImage>

#include "core/canvas.h"

namespace velk {

// The canvas over a QImage (RGB32): copy mode paints, exclusive-or mode XORs the pen's colour
// into the image, so drawing a figure twice leaves the image as it was.
class ImageCanvas : public Canvas {
 public:
  explicit ImageCanvas(QImage& image);

  // The one small font every plot uses, so 15-pixel text lines do not overlap.
  static QFont PlotFont();

  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }

  void SetPenColor(Color color) override { penColor_ = color; }
  void SetPenStyle(PenStyle style) override { penStyle_ = style; }
  void SetPenMode(PenMode mode) override { penMode_ = mode; }
  void SetBrushColor(Color color) override { brushColor_ = color; }
  void SetBrushStyle(BrushStyle style) override { brushStyle_ = style; }
  void SetFontColor(Color color) override { fontColor_ = color; }

  void FillRect(int left, int top, int right, int bottom) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
           int endY) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Text(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) const override;
  int TextHeight() const override;

 private:
  class Painter;

  QImage& image_;
  Color penColor_{255, 255, 255};
  PenStyle penStyle_ = PenStyle::kSolid;
  PenMode penMode_ = PenMode::kCopy;
  Color brushColor_{0, 0, 0};
  BrushStyle brushStyle_ = BrushStyle::kSolid;
  Color fontColor_{255, 255, 255};
};

}  // namespace velk
