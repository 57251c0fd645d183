/*
 * Draws the biquad structure once into picture_ and shows it in a label that is placed again after
 * every resize. FitPicture shows the picture at full size when the room inside the margins holds
 * its 489 x 145 box. Otherwise it shows a smoothly scaled copy that keeps the aspect ratio and
 * fits the room. The window's minimum size keeps that room at two thirds of the picture or more.
 */
#include "biquad/windows/structure_window.h"

#include <QImage>
#include <QPixmap>
#include <algorithm>

#include "biquad/biquad_structure.h"
#include "platform/image_canvas.h"

namespace velk {

namespace {

constexpr int kMargin = 8;
// The picture's place at full size, a few pixels larger than the picture.
constexpr int kPictureBoxWidth = 489;
constexpr int kPictureBoxHeight = 145;
// Below two thirds of its size the picture's labels are no longer legible.
constexpr int kLeastPictureWidth = kStructureWidth * 2 / 3;
constexpr int kLeastPictureHeight = kStructureHeight * 2 / 3;

}  // namespace

StructureWindow::StructureWindow()
    : ToolWindow(QStringLiteral("Biquad structure"), 785, 627, 519, 198) {
  picture_ = QImage(kStructureWidth, kStructureHeight, QImage::Format_RGB32);
  ImageCanvas canvas(picture_);
  DrawBiquadStructure(canvas);
  structurePicture = new QLabel(this);
  structurePicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMinimumSize(kLeastPictureWidth + 2 * kMargin, kLeastPictureHeight + 2 * kMargin);
  FitPicture();
}

void StructureWindow::resizeEvent(QResizeEvent* event) {
  ToolWindow::resizeEvent(event);
  FitPicture();
}

void StructureWindow::FitPicture() {
  const int roomWidth = width() - 2 * kMargin;
  const int roomHeight = height() - 2 * kMargin;
  if (roomWidth >= kPictureBoxWidth && roomHeight >= kPictureBoxHeight) {
    structurePicture->setGeometry(kMargin, kMargin, kPictureBoxWidth, kPictureBoxHeight);
    structurePicture->setPixmap(QPixmap::fromImage(picture_));
    return;
  }
  // std::max keeps the scaled size at least 1 x 1, even if the window is briefly smaller than its
  // margins.
  const QImage shrunk = picture_.scaled(std::max(1, roomWidth), std::max(1, roomHeight),
                                        Qt::KeepAspectRatio, Qt::SmoothTransformation);
  structurePicture->setGeometry(kMargin, kMargin, shrunk.width(), shrunk.height());
  structurePicture->setPixmap(QPixmap::fromImage(shrunk));
}

}  // namespace velk
