#include "platform/painter_canvas.h"

#include <QImage>
#include <QPaintDevice>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/pi.h"
#include "platform/plot_text_cache.h"

namespace velk {

namespace {

QColor ToQColor(Color c) {
  return QColor(c.red, c.green, c.blue);
}

// Angle in degrees, counter-clockwise from the positive x axis, of (x, y) seen from (cx, cy) in
// image coordinates (y grows downwards).
double AngleFrom(double cx, double cy, int x, int y) {
  const double pi = static_cast<double>(kPi);
  return std::atan2(cy - y, x - cx) * 180.0 / pi;
}

// Rectangles given by any two opposite corners are drawn as if given top-left first.
void Normalize(int& left, int& top, int& right, int& bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
}

// Spacing of the backward-diagonal hatch, as Qt's raster hatch draws it.
constexpr int kHatchSpacing = 8;

// The height of a line of text: the font's height, or more where a glyph reaches lower. The plot
// font's underscore lies a pixel below its descent, and a text box cut at the descent would
// lose it ("bp_ell" would read "bp ell").
int TextBoxHeight(const QFontMetrics& metrics) {
  const int lowest = metrics.boundingRect(QStringLiteral("_gjpqy")).bottom();
  return std::max(metrics.height(), metrics.ascent() + lowest + 1);
}

}  // namespace

PainterCanvas::PainterCanvas(QPaintDevice& device, int width, int height, bool vector)
    : painter_(&device),
      metrics_(PlotFont()),
      textHeight_(TextBoxHeight(metrics_)),
      width_(width),
      height_(height),
      vector_(vector),
      scaled_(device.devicePixelRatio() > 1) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setFont(PlotFont());
  UpdatePen();
  UpdateBrush();
  // An RGB32 image of whole device pixels per canvas pixel (1, or 2 at 200 %) takes lines and
  // fills straight into its pixels, each canvas pixel as a square of device pixels.
  if (!vector && device.devType() == QInternal::Image) {
    auto& image = static_cast<QImage&>(device);
    const int ratio = qRound(image.devicePixelRatio());
    if (image.format() == QImage::Format_RGB32 && ratio >= 1 && image.width() == width * ratio &&
        image.height() == height * ratio) {
      pixels_ = image.bits();  // the painter has already made the image's data its own
      bytesPerLine_ = image.bytesPerLine();
      ratio_ = ratio;
    }
  }
}

PainterCanvas::~PainterCanvas() {
  painter_.end();
}

QFont PainterCanvas::PlotFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(10);
  return font;
}

void PainterCanvas::SetPenColor(Color color) {
  if (color == penColor_) return;
  penColor_ = color;
  UpdatePen();
}

void PainterCanvas::SetPenStyle(PenStyle style) {
  if (style == penStyle_) return;
  penStyle_ = style;
  pattern_ = DashPattern(style);
  lastEndX_ = lastEndY_ = -1;
  UpdatePen();
}

bool PainterCanvas::PatternOn(int position) const {
  if (pattern_.empty()) return true;
  int period = 0;
  for (const int length : pattern_) period += length;
  int along = position % period;
  for (std::size_t k = 0; k < pattern_.size(); ++k) {
    if (along < pattern_[k]) return k % 2 == 0;
    along -= pattern_[k];
  }
  return true;
}

void PainterCanvas::StartPattern(int x, int y) {
  if (x != lastEndX_ || y != lastEndY_) patternPosition_ = 0;
}

void PainterCanvas::SetPenMode(PenMode mode) {
  if (mode == penMode_) return;
  penMode_ = mode;
  if (vector_) return;
  painter_.setCompositionMode(mode == PenMode::kExclusiveOr
                                  ? QPainter::RasterOp_SourceXorDestination
                                  : QPainter::CompositionMode_SourceOver);
}

void PainterCanvas::SetBrushColor(Color color) {
  if (color == brushColor_) return;
  brushColor_ = color;
  UpdateBrush();
}

void PainterCanvas::SetBrushStyle(BrushStyle style) {
  if (style == brushStyle_) return;
  brushStyle_ = style;
  UpdateBrush();
}

// The painter's pen is set up only when a figure drawn through the painter needs it: the lines
// written straight into an image's pixels need only the colour.
void PainterCanvas::UpdatePen() {
  penRgb_ = qRgb(penColor_.red, penColor_.green, penColor_.blue);
  penOn_ = false;
}

void PainterCanvas::UpdateBrush() {
  const Qt::BrushStyle style =
      brushStyle_ == BrushStyle::kSolid ? Qt::SolidPattern : Qt::BDiagPattern;
  brush_ = QBrush(ToQColor(brushColor_), style);
  painter_.setBrush(brush_);
}

void PainterCanvas::UsePen() {
  if (penOn_) return;
  pen_ = QPen(ToQColor(penColor_));
  // One pixel wide: a cosmetic pen on an image of plain pixels; one device-independent pixel
  // (two of the screen's at 200 %) on a scaled image, and in a vector picture.
  pen_.setWidth(vector_ || scaled_ ? 1 : 0);
  if (!pattern_.empty()) {
    pen_.setDashPattern(QList<qreal>(pattern_.begin(), pattern_.end()));
    pen_.setDashOffset(patternPosition_);
  }
  painter_.setPen(pen_);
  penOn_ = true;
}

void PainterCanvas::HatchAsLines(int left, int top, int right, int bottom) {
  QPen pen(brush_.color());
  pen.setWidth(1);
  painter_.setPen(pen);
  penOn_ = false;  // the painter's pen is the hatch's now
  // Lines x + y = c, every kHatchSpacing of c, cut to the pixels left..right-1, top..bottom-1
  // (a vector device keeps no clip).
  const int first = (left + top) / kHatchSpacing * kHatchSpacing;
  for (int c = first; c <= right + bottom; c += kHatchSpacing) {
    const int y1 = std::max(top, c - (right - 1));
    const int y2 = std::min(bottom - 1, c - left);
    if (y1 <= y2) painter_.drawLine(c - y1, y1, c - y2, y2);
  }
}

void PainterCanvas::FillRect(int left, int top, int right, int bottom) {
  Normalize(left, top, right, bottom);
  if (right <= left || bottom <= top) return;
  if (vector_ && brushStyle_ == BrushStyle::kBackwardDiagonal) {
    HatchAsLines(left, top, right, bottom);
    return;
  }
  if (pixels_ && brushStyle_ == BrushStyle::kSolid) return PixelFill(left, top, right, bottom);
  if (pixels_ && ratio_ == 1) return PixelHatch(left, top, right, bottom);
  const bool exclusiveOr = penMode_ == PenMode::kExclusiveOr && !vector_;
  if (exclusiveOr) painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.fillRect(QRect(left, top, right - left, bottom - top), brush_);
  if (exclusiveOr) painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
}

void PainterCanvas::Rectangle(int left, int top, int right, int bottom) {
  Normalize(left, top, right, bottom);
  if (right <= left || bottom <= top) return;
  const int r = right - 1;
  const int b = bottom - 1;
  if (r - left >= 2 && b - top >= 2) {
    painter_.fillRect(QRect(left + 1, top + 1, r - left - 1, b - top - 1), brush_);
  }
  // The outline as runs that never overlap, so exclusive-or touches each pixel once.
  Line(left, top, r, top);
  if (b > top) Line(left, b, r, b);
  if (b - top >= 2) {
    Line(left, top + 1, left, b - 1);
    if (r > left) Line(r, top + 1, r, b - 1);
  }
}

void PainterCanvas::Ellipse(int left, int top, int right, int bottom) {
  Normalize(left, top, right, bottom);
  if (right <= left || bottom <= top) return;
  UsePen();
  painter_.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void PainterCanvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
                        int endY) {
  if (right <= left || bottom <= top) return;
  const double cx = (left + right) / 2.0;
  const double cy = (top + bottom) / 2.0;
  const double start = AngleFrom(cx, cy, startX, startY);
  double span = AngleFrom(cx, cy, endX, endY) - start;
  while (span <= 0) span += 360.0;
  UsePen();
  painter_.drawArc(QRect(left, top, right - left - 1, bottom - top - 1),
                   static_cast<int>(std::lround(start * 16)),
                   static_cast<int>(std::lround(span * 16)));
}

void PainterCanvas::Line(int x1, int y1, int x2, int y2) {
  StartPattern(x1, y1);
  if (pixels_) {
    PixelLine(x1, y1, x2, y2);
  } else {
    if (!pattern_.empty()) penOn_ = false;  // the dash offset of this line
    UsePen();
    painter_.drawLine(x1, y1, x2, y2);
  }
  patternPosition_ += std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  lastEndX_ = x2;
  lastEndY_ = y2;
}

void PainterCanvas::Plot(int x, int y, bool on) {
  if (!on || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const bool exclusiveOr = penMode_ == PenMode::kExclusiveOr;
  for (int row = y * ratio_; row < (y + 1) * ratio_; ++row) {
    auto* pixel = reinterpret_cast<QRgb*>(pixels_ + row * bytesPerLine_) + x * ratio_;
    for (int k = 0; k < ratio_; ++k, ++pixel) {
      *pixel = exclusiveOr ? (*pixel ^ penRgb_) | 0xff000000u : penRgb_;
    }
  }
}

// Bresenham's line from (x1, y1) to (x2, y2), both ends included, in max(|dx|, |dy|) steps; a
// broken pen sets the pixels its pattern draws, from where the line starts along it. A line of
// plain pixels wholly inside the image, as every curve of a plot is, writes its pixels without
// Plot's checks.
void PainterCanvas::PixelLine(int x1, int y1, int x2, int y2) {
  const bool exclusiveOr = penMode_ == PenMode::kExclusiveOr;
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width_ && y < height_; };
  const bool plain = ratio_ == 1 && inside(x1, y1) && inside(x2, y2);
  const int steps = std::max(dx, -dy);
  int error = dx + dy;
  for (int k = 0;; ++k) {
    if (PatternOn(patternPosition_ + k)) {
      if (plain) {
        auto* pixel = reinterpret_cast<QRgb*>(pixels_ + y1 * bytesPerLine_) + x1;
        *pixel = exclusiveOr ? (*pixel ^ penRgb_) | 0xff000000u : penRgb_;
      } else {
        Plot(x1, y1, true);
      }
    }
    if (k == steps) break;
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void PainterCanvas::PixelFill(int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  if (right <= left || bottom <= top) return;
  const QRgb rgb = qRgb(brushColor_.red, brushColor_.green, brushColor_.blue);
  for (int y = top * ratio_; y < bottom * ratio_; ++y) {
    auto* row = reinterpret_cast<QRgb*>(pixels_ + y * bytesPerLine_);
    std::fill(row + left * ratio_, row + right * ratio_, rgb);
  }
}

// The raster hatch of the backward-diagonal pattern: the pixels with x + y = 7 (mod 8) in the
// brush's colour, the others left as they are.
void PainterCanvas::PixelHatch(int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  const QRgb rgb = qRgb(brushColor_.red, brushColor_.green, brushColor_.blue);
  for (int y = top; y < bottom; ++y) {
    auto* row = reinterpret_cast<QRgb*>(pixels_ + y * bytesPerLine_);
    const int phase = (kHatchSpacing - 1 - (left + y) % kHatchSpacing) % kHatchSpacing;
    for (int x = left + phase; x < right; x += kHatchSpacing) row[x] = rgb;
  }
}

// The device pixels of `box` (an RGB32 image of whole canvas pixels) with its top left at canvas
// pixel (x, y), cut to the image.
void PainterCanvas::CopyPixels(int x, int y, const QImage& box) {
  const int left = std::max(0, x * ratio_);
  const int right = std::min(width_ * ratio_, x * ratio_ + box.width());
  const int top = std::max(0, y * ratio_);
  const int bottom = std::min(height_ * ratio_, y * ratio_ + box.height());
  if (right <= left) return;
  for (int row = top; row < bottom; ++row) {
    const auto* source = reinterpret_cast<const QRgb*>(box.constScanLine(row - y * ratio_));
    auto* target = reinterpret_cast<QRgb*>(pixels_ + row * bytesPerLine_);
    std::copy(source + (left - x * ratio_), source + (right - x * ratio_), target + left);
  }
}

void PainterCanvas::Text(int x, int y, const std::string& text) {
  const int width = CachedTextWidth(metrics_, text);
  if (pixels_ && brushStyle_ == BrushStyle::kSolid) {
    const QImage* box = RepeatedTextBox(text, width, textHeight_, ToQColor(fontColor_),
                                        ToQColor(brushColor_), ratio_);
    if (box) return CopyPixels(x, y, *box);
  }
  const QRect box(x, y, width, textHeight_);
  const bool exclusiveOr = penMode_ == PenMode::kExclusiveOr && !vector_;
  if (exclusiveOr) painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (brushStyle_ == BrushStyle::kSolid) painter_.fillRect(box, ToQColor(brushColor_));
  painter_.setPen(ToQColor(fontColor_));
  penOn_ = false;  // the painter's pen is the font colour now
  painter_.drawText(box, Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(text));
  if (exclusiveOr) painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
}

int PainterCanvas::TextWidth(const std::string& text) const {
  return CachedTextWidth(metrics_, text);
}

int PainterCanvas::TextHeight() const {
  return textHeight_;
}

}  // namespace velk
