#pragma once

#include <QImage>
#include <functional>
#include <string>

#include "core/canvas.h"

namespace velk {

using PictureProcedure = std::function<void(Canvas&)>;

// The picture `draw` makes on a black width x height image, through the same canvas the
// windows draw on.
QImage RenderPicture(int width, int height, const PictureProcedure& draw);

// Writes the picture `draw` makes as a file: PNG when `path` ends in ".png", SVG when it ends in
// ".svg" (any case). Returns an empty text when the file was written, otherwise why not.
std::string SavePicture(const std::string& path, int width, int height,
                        const PictureProcedure& draw);

}  // namespace velk
