#pragma once

#include <QSize>
#include <functional>
#include <string>

#include "platform/picture_file.h"

class QAction;
class QWidget;

namespace velk {

class DialogFolder;

// What a picture of a view needs: its size now, and the drawing of the whole view, on black as
// the screen shows it and, for a view that can draw on white, on white.
struct PictureSource {
  std::function<QSize()> size;
  PictureProcedure draw;
  PictureProcedure drawOnWhite = {};  // empty: the view's pictures are black
};

// Gives `widget` a context menu (right button) with "Save picture..." (PNG or SVG, by the name
// chosen) and "Copy picture" (to the clipboard as an image), both drawn by `source` through the
// same drawing code as the screen; when the source can draw on white, a check item "White
// background" below them chooses that for both. `log` gets one line for each: the file written, the
// copy made, or "* Could not write file <path>: <reason>". Errors of the drawing go to `run`, the
// event boundary that reports them. The file dialog starts in `folder` and tells it the file
// chosen; without one, in the current folder. Returns the "Save picture..." item.
QAction* AddPictureActions(QWidget* widget, PictureSource source,
                           std::function<void(const std::string&)> log,
                           std::function<void(const std::function<void()>&)> run,
                           DialogFolder* folder = nullptr);

}  // namespace velk
