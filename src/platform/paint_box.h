#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "core/canvas.h"

namespace velk {

// A paint box: a widget that shows a back-buffer image. The plot procedures draw into the
// buffer through a Canvas; the widget copies the buffer to the screen when it is exposed. A resize
// gives a new (black) buffer and runs the paint procedure again.
class PaintBox : public QWidget {
  Q_OBJECT
 public:
  using PaintProcedure = std::function<void(Canvas&)>;
  using MouseHandler = std::function<void(QMouseEvent*)>;

  explicit PaintBox(QWidget* parent = nullptr);

  // Draws the whole picture into the buffer with the paint procedure and shows it.
  void Repaint();
  // Runs `draw` on the buffer's canvas and shows the result.
  void Draw(const PaintProcedure& draw);

  const QImage& image() const { return image_; }

  PaintProcedure paintProcedure;
  MouseHandler onMousePressed, onMouseReleased, onMouseMoved;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QImage image_;
};

}  // namespace velk
