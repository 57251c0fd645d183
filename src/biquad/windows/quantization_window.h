#pragma once

#include <functional>
#include <string>
#include <vector>

#include "biquad/coefficient_bits.h"
#include "biquad/quantization_request.h"
#include "platform/tool_window.h"

class QCheckBox;
class QLabel;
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

  // The controls as they stand; the word length and fraction bits are those typed for the
  // general fixed point qW.F, also while another format shows its own.
  QuantizationSettings Settings() const;
  // Shows the analysis (or the refusal) as lines of text.
  void ShowLines(const std::vector<std::string>& lines);
  // While f32, q15 or q31 is chosen: the word length and fraction bits of that format (for the
  // cascade at hand) in their boxes, which cannot be edited, and the reason beside them.
  void ShowCoefficientBits(const CoefficientBits& bits);

  RadioGroup* formatSelector;
  QLineEdit* wordBitsBox;
  QLineEdit* fractionBitsBox;
  QLabel* bitsReasonLabel;
  RadioGroup* roundingSelector;
  QLineEdit* allowanceBox;
  QCheckBox* drawnCheckBox;
  QPushButton* analyseButton;
  QPushButton* logButton;
  QPlainTextEdit* figuresView;

  std::function<void()> onAnalyseClicked;
  std::function<void()> onLogClicked;
  std::function<void()> onDrawnChanged;
  // Another format was chosen: f32, q15 and q31 want their figures shown.
  std::function<void()> onFormatChanged;

 private:
  bool FixedPointChosen() const;
  // The boxes follow the format chosen: the texts typed for qW.F come back when it is chosen
  // again, and are kept while another format shows its figures.
  void FormatChosen();

  bool typedTextsShown_ = true;
  QString typedWordBits_, typedFractionBits_;
  static void Call(const std::function<void()>& hook) {
    if (hook) hook();
  }
};

}  // namespace velk
