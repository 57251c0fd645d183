#include "platform/plot_text_cache.h"

#include <QPainter>
#include <cstddef>
#include <unordered_map>

#include "platform/painter_canvas.h"

namespace velk {

namespace {

constexpr std::size_t kLargestCache = 2048;

template <typename Value>
void MakeRoom(std::unordered_map<std::string, Value>& cache) {
  if (cache.size() >= kLargestCache) cache.clear();
}

}  // namespace

int CachedTextWidth(const QFontMetrics& metrics, const std::string& text) {
  static std::unordered_map<std::string, int> widths;
  if (const auto found = widths.find(text); found != widths.end()) return found->second;
  MakeRoom(widths);
  const int width = metrics.horizontalAdvance(QString::fromStdString(text));
  widths.emplace(text, width);
  return width;
}

const QImage* RepeatedTextBox(const std::string& text, int width, int height, QColor font,
                              QColor background, int ratio) {
  // A box seen once is held as a null image; an empty box is not worth keeping.
  static std::unordered_map<std::string, QImage> boxes;
  if (width <= 0 || height <= 0) return nullptr;
  // The text, then its colours and the ratio, after a separator no text of a plot holds.
  std::string key = text;
  key += '\x1f';
  for (const QRgb rgb : {font.rgb(), background.rgb(), static_cast<QRgb>(ratio)}) {
    key += std::to_string(rgb);
    key += ',';
  }
  const auto found = boxes.find(key);
  if (found == boxes.end()) {
    MakeRoom(boxes);
    boxes.emplace(std::move(key), QImage());
    return nullptr;
  }
  QImage& box = found->second;
  if (!box.isNull()) return &box;
  box = QImage(width * ratio, height * ratio, QImage::Format_RGB32);
  box.setDevicePixelRatio(ratio);
  box.fill(background);
  QPainter painter(&box);
  painter.setFont(PainterCanvas::PlotFont());
  painter.setPen(font);
  painter.drawText(QRect(0, 0, width, height), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(text));
  return &box;
}

}  // namespace velk
