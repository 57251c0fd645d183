#pragma once

#include <QImage>

#include "platform/painter_canvas.h"

namespace velk {

// The canvas over a QImage (RGB32): copy mode paints, exclusive-or mode XORs the pen's colour
// into the image, so drawing a figure twice leaves the image as it was. One painter serves every
// drawing call made while the canvas lives; an image takes one canvas at a time.
class ImageCanvas : public PainterCanvas {
 public:
  // An image with a device pixel ratio above 1 is drawn on in its device-independent pixels.
  explicit ImageCanvas(QImage& image)
      : PainterCanvas(image, qRound(image.width() / image.devicePixelRatio()),
                      qRound(image.height() / image.devicePixelRatio()), false) {}
};

}  // namespace velk
