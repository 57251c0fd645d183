#pragma once

#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRgb>

#include "core/canvas.h"

class QImage;
class QPaintDevice;

namespace velk {

// The canvas over a QPainter that stays open for the canvas's whole life: one painter for a whole
// repaint or a whole cursor move, whose pen, brush and mode change only when a setter changes
// them. Exclusive-or mode XORs the pen's colour into a raster device, so drawing a figure twice
// leaves it as it was; a vector device (an SVG file) draws in copy mode and draws the hatch as
// lines, which every reader of the file shows.
class PainterCanvas : public Canvas {
 public:
  // The canvas covers width x height pixels of `device`, which must outlive the canvas.
  PainterCanvas(QPaintDevice& device, int width, int height, bool vector);
  ~PainterCanvas() override;
  PainterCanvas(const PainterCanvas&) = delete;
  PainterCanvas& operator=(const PainterCanvas&) = delete;

  // The one small font every plot uses, so 15-pixel text lines do not overlap.
  static QFont PlotFont();

  int Width() const override { return width_; }
  int Height() const override { return height_; }

  void SetPenColor(Color color) override;
  void SetPenStyle(PenStyle style) override;
  void SetPenMode(PenMode mode) override;
  void SetBrushColor(Color color) override;
  void SetBrushStyle(BrushStyle style) override;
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
  // Pen and brush of the painter as the setters left them; the pen is made when the painter
  // next draws with it.
  void UpdatePen();
  void UpdateBrush();
  void UsePen();
  // Backward-diagonal hatch as lines cut to the rectangle, for vector devices.
  void HatchAsLines(int left, int top, int right, int bottom);
  // Lines, solid fills and the hatch of plain pixels written straight into the pixels of an
  // RGB32 image, the bulk of every repaint: the pixels the painter would set, without its set-up
  // for every call (and, for the hatch, without the threads it starts for a large pattern fill).
  void PixelLine(int x1, int y1, int x2, int y2);
  void PixelFill(int left, int top, int right, int bottom);
  void PixelHatch(int left, int top, int right, int bottom);
  void CopyPixels(int x, int y, const QImage& box);
  void Plot(int x, int y, bool on);
  // Whether the pen's pattern draws the pixel `position` pixels along it.
  bool PatternOn(int position) const;
  // Where along the pattern a line from (x, y) starts: on from the previous line's end when it
  // starts there, else at the pattern's beginning.
  void StartPattern(int x, int y);

  QPainter painter_;
  QFontMetrics metrics_;
  int textHeight_;  // of every text box: room for the lowest glyph
  int width_, height_;
  bool vector_;
  bool scaled_;  // the device has more pixels than the canvas
  // The pixels of an RGB32 image, written directly; null for other devices. A canvas pixel is
  // ratio_ x ratio_ of them.
  uchar* pixels_ = nullptr;
  qsizetype bytesPerLine_ = 0;
  int ratio_ = 1;
  QRgb penRgb_ = 0;
  Color penColor_{255, 255, 255};
  PenStyle penStyle_ = PenStyle::kSolid;
  std::vector<int> pattern_;  // DashPattern(penStyle_)
  int patternPosition_ = 0;   // pixels along the pattern where the last line ended
  int lastEndX_ = -1, lastEndY_ = -1;
  PenMode penMode_ = PenMode::kCopy;
  Color brushColor_{0, 0, 0};
  BrushStyle brushStyle_ = BrushStyle::kSolid;
  Color fontColor_{255, 255, 255};
  QPen pen_;
  QBrush brush_;
  bool penOn_ = false;  // the painter holds pen_ as the setters left it
};

}  // namespace velk
