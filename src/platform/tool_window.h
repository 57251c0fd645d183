#pragma once

#include <QWidget>

namespace velk {

// A top-level tool window with its caption and initial screen geometry (left, top, width,
// height in pixels).
class ToolWindow : public QWidget {
  Q_OBJECT
 public:
  ToolWindow(const QString& caption, int left, int top, int width, int height);
};

}  // namespace velk
