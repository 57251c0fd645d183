#include "biquad/windows/structure_window.h"

#include <QImage>
#include <QPixmap>

#include "biquad/biquad_structure.h"
#include "platform/image_canvas.h"

namespace velk {

StructureWindow::StructureWindow()
    : ToolWindow(QStringLiteral("Biquad structure"), 785, 627, 519, 198) {
  QImage picture(kStructureWidth, kStructureHeight, QImage::Format_RGB32);
  ImageCanvas canvas(picture);
  DrawBiquadStructure(canvas);
  structurePicture = new QLabel(this);
  structurePicture->setGeometry(8, 8, 489, 145);
  structurePicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  structurePicture->setPixmap(QPixmap::fromImage(picture));
}

}  // namespace velk
