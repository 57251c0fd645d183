#pragma once

#include <functional>
#include <string>
#include <vector>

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

  // The edge boxes in window order.
  const std::vector<QLineEdit*>& EdgeBoxes() const { return edgeBoxes_; }
  // Puts the given texts into the edge boxes, in window order.
  void LoadEdges(const std::vector<std::string>& texts);

 protected:
  LimitsWindow(const QString& caption, int left, int top, int width, int height);

  // Adds the next box, below the previous one, with its label and default text.
  QLineEdit* AddBox(const char* name, const char* label, const std::string& text);
  // Adds the Apply button below the boxes.
  QPushButton* AddApplyButton(const char* name);

  static std::string TextOf(const QLineEdit* box);

 private:
  QFormLayout* form_;
  std::vector<QLineEdit*> edgeBoxes_;
};

}  // namespace velk
