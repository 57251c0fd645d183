#include "platform/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/image_canvas.h"

namespace velk {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  image_ = QImage(1, 1, QImage::Format_RGB32);
  image_.fill(Qt::black);
}

void PaintBox::Repaint() {
  if (paintProcedure) {
    ImageCanvas canvas(image_);
    paintProcedure(canvas);
  }
  update();
}

void PaintBox::Draw(const PaintProcedure& draw) {
  ImageCanvas canvas(image_);
  draw(canvas);
  update();
}

void PaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

void PaintBox::resizeEvent(QResizeEvent*) {
  // On a screen scaled up (200 %) the buffer has the screen's pixels, so lines and text stay
  // sharp; the plots still draw in the widget's own pixels.
  const qreal ratio = devicePixelRatioF();
  image_ = QImage(std::max(1, qRound(width() * ratio)), std::max(1, qRound(height() * ratio)),
                  QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio);
  image_.fill(Qt::black);
  Repaint();
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
  if (onMousePressed) onMousePressed(event);
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
  if (onMouseReleased) onMouseReleased(event);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
  if (onMouseMoved) onMouseMoved(event);
}

}  // namespace velk
