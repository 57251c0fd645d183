#pragma once

#include <functional>
#include <string>

#include "platform/tool_window.h"

class QFormLayout;
class QLineEdit;
class QPushButton;

namespace velk {

// The common shape of the four band-limit windows: a column of labelled boxes holding band edges
// and an "Apply" button that calls onApplyClicked.
class LimitsWindow : public ToolWindow {
  Q_OBJECT
 public:
  // Called by the Apply button; the application repaints the plot with its limits mask.
  std::function<void()> onApplyClicked;

 protected:
  LimitsWindow(const QString& caption, int left, int top, int width, int height);

  // Adds the next box, below the previous one, with its label and default text.
  QLineEdit* AddBox(const char* name, const char* label, const std::string& text);
  // Adds the Apply button below the boxes.
  QPushButton* AddApplyButton(const char* name);

  static std::string TextOf(const QLineEdit* box);

 private:
  QFormLayout* form_;
};

}  // namespace velk
