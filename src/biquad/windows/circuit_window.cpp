/*
 * Draws the two-integrator biquad picture once, through the canvas interface into an image, and
 * shows it at full size in a fixed label.
 */
#include "biquad/windows/circuit_window.h"

#include <QImage>
#include <QPixmap>

#include "biquad/biquad_structure.h"
#include "platform/image_canvas.h"

namespace velk {

Tfcircuit::Tfcircuit() : ToolWindow(QStringLiteral("Biquad structure"), 785, 627, 519, 198) {
  QImage picture(kStructureWidth, kStructureHeight, QImage::Format_RGB32);
  ImageCanvas canvas(picture);
  DrawBiquadStructure(canvas);
  Image1 = new QLabel(this);
  Image1->setGeometry(8, 8, 489, 145);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setPixmap(QPixmap::fromImage(picture));
}

}  // namespace velk
