/*
 * Draws figures and text onto a QImage, each call opening its own QPainter through the nested
 * Painter, which applies the canvas's current pen, brush and pen mode. Shapes accept corners in
 * either order and skip empty extents, and text is measured and drawn in a fixed 10-pixel plot
 * font.
 */
#include "platform/image_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <cmath>
#include <utility>

namespace velk {

namespace {

QColor ToQColor(Color c) {
  return QColor(c.red, c.green, c.blue);
}

// Angle in degrees, counter-clockwise from the positive x axis, of (x, y) seen from (cx, cy) in
// image coordinates (y grows downwards).
double AngleFrom(double cx, double cy, int x, int y) {
  const double pi = 3.14159265358979323846;
  // Image y grows downward, so cy - y flips it; a point straight above the centre gives
  // atan2(positive, 0) = 90 degrees.
  return std::atan2(cy - y, x - cx) * 180.0 / pi;
}

// Rectangles given by any two opposite corners are drawn as if given top-left first.
void Normalize(int& left, int& top, int& right, int& bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
}

}  // namespace

// A QPainter on the image set up with the canvas's pen, brush and mode, for one operation.
class ImageCanvas::Painter : public QPainter {
 public:
  Painter(ImageCanvas& canvas, bool usePen, bool useBrush, bool useMode)
      : QPainter(&canvas.image_) {
    setRenderHint(QPainter::Antialiasing, false);
    // Exclusive-or maps to raster XOR, so drawing the same figure twice restores the pixels.
    if (useMode && canvas.penMode_ == PenMode::kExclusiveOr) {
      setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    }
    if (usePen) {
      QPen pen(ToQColor(canvas.penColor_));
      pen.setWidth(0);  // cosmetic: one pixel wide
      if (canvas.penStyle_ == PenStyle::kDotted) pen.setDashPattern({1, 1});
      setPen(pen);
    } else {
      setPen(Qt::NoPen);
    }
    if (useBrush) {
      const Qt::BrushStyle style =
          canvas.brushStyle_ == BrushStyle::kSolid ? Qt::SolidPattern : Qt::BDiagPattern;
      setBrush(QBrush(ToQColor(canvas.brushColor_), style));
    } else {
      setBrush(Qt::NoBrush);
    }
  }
};

ImageCanvas::ImageCanvas(QImage& image) : image_(image) {}

QFont ImageCanvas::PlotFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(10);
  return font;
}

void ImageCanvas::FillRect(int left, int top, int right, int bottom) {
  Normalize(left, top, right, bottom);
  if (right <= left || bottom <= top) return;
  // The mode flag is false here, so fills paint over the image even in exclusive-or mode.
  Painter painter(*this, false, true, false);
  painter.drawRect(QRect(left, top, right - left, bottom - top));
}

void ImageCanvas::Rectangle(int left, int top, int right, int bottom) {
  Normalize(left, top, right, bottom);
  if (right <= left || bottom <= top) return;
  Painter painter(*this, true, true, true);
  const QPen pen = painter.pen();
  const int r = right - 1;
  const int b = bottom - 1;
  // The interior is filled without the pen only when a pixel lies inside the outline; left 0,
  // right 5 gives r = 4 and an interior from 1 to 3.
  if (r - left >= 2 && b - top >= 2) {
    painter.setPen(Qt::NoPen);
    painter.drawRect(QRect(left + 1, top + 1, r - left - 1, b - top - 1));
  }
  // The outline as runs that never overlap, so exclusive-or touches each pixel once.
  painter.setPen(pen);
  painter.drawLine(left, top, r, top);
  // A one-row rectangle draws only its top run, so no pixel is XORed twice.
  if (b > top) painter.drawLine(left, b, r, b);
  if (b - top >= 2) {
    painter.drawLine(left, top + 1, left, b - 1);
    if (r > left) painter.drawLine(r, top + 1, r, b - 1);
  }
}

void ImageCanvas::Ellipse(int left, int top, int right, int bottom) {
  Normalize(left, top, right, bottom);
  if (right <= left || bottom <= top) return;
  Painter painter(*this, true, true, true);
  painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void ImageCanvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
                      int endY) {
  // Arc does not normalize its corners, so reversed corners draw nothing.
  if (right <= left || bottom <= top) return;
  const double cx = (left + right) / 2.0;
  const double cy = (top + bottom) / 2.0;
  const double start = AngleFrom(cx, cy, startX, startY);
  double span = AngleFrom(cx, cy, endX, endY) - start;
  while (span <= 0) span += 360.0;
  Painter painter(*this, true, false, true);
  // Qt takes arc angles in sixteenths of a degree.
  painter.drawArc(QRect(left, top, right - left - 1, bottom - top - 1),
                  static_cast<int>(std::lround(start * 16)),
                  static_cast<int>(std::lround(span * 16)));
}

void ImageCanvas::Line(int x1, int y1, int x2, int y2) {
  Painter painter(*this, true, false, true);
  painter.drawLine(x1, y1, x2, y2);
}

void ImageCanvas::Text(int x, int y, const std::string& text) {
  const QString qtext = QString::fromStdString(text);
  QPainter painter(&image_);
  painter.setFont(PlotFont());
  const QFontMetrics metrics(painter.font());
  const QRect box(x, y, metrics.horizontalAdvance(qtext), metrics.height());
  // A background box is painted only with a solid brush, then the glyphs in the font colour; the
  // pen mode is not applied.
  if (brushStyle_ == BrushStyle::kSolid) painter.fillRect(box, ToQColor(brushColor_));
  painter.setPen(ToQColor(fontColor_));
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, qtext);
}

// Uses the same plot font as Text, so callers can lay out text before drawing.
int ImageCanvas::TextWidth(const std::string& text) const {
  return QFontMetrics(PlotFont()).horizontalAdvance(QString::fromStdString(text));
}

int ImageCanvas::TextHeight() const {
  return QFontMetrics(PlotFont()).height();
}

}  // namespace velk
