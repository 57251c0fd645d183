#pragma once

#include <functional>
#include <string>
#include <vector>

#include "biquad/quantization_request.h"
#include "platform/tool_window.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velk {

class RadioGroup;

// "Quantisation": the number format of the current design's cascade, the analysis of what it
// does to the filter, and whether the quantised gain and roots are drawn over the design's.
class QuantizationWindow : public ToolWindow {
  Q_OBJECT
 public:
  QuantizationWindow();
  ~QuantizationWindow() override;

  QuantizationSettings Settings() const;
  // Shows the analysis (or the refusal) as lines of text.
  void ShowLines(const std::vector<std::string>& lines);

  RadioGroup* formatSelector;
  QLineEdit* wordBitsBox;
  QLineEdit* fractionBitsBox;
  RadioGroup* roundingSelector;
  QLineEdit* allowanceBox;
  QCheckBox* drawnCheckBox;
  QPushButton* analyseButton;
  QPushButton* logButton;
  QPlainTextEdit* figuresView;

  std::function<void()> onAnalyseClicked;
  std::function<void()> onLogClicked;
  std::function<void()> onDrawnChanged;

 private:
  void EnableFixedPointBoxes();
  static void Call(const std::function<void()>& hook) {
    if (hook) hook();
  }
};

}  // namespace velk
