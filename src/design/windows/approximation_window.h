#pragma once

#include <functional>

#include "design/approximation_settings.h"
#include "platform/tool_window.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace velk {

class RadioGroup;

// "Approximation": the type, approximation, order and attenuations of the design being edited,
// and its Design button.
class ApproximationWindow : public ToolWindow {
  Q_OBJECT
 public:
  ApproximationWindow();
  ~ApproximationWindow() override;

  // The controls as they stand now.
  ApproximationSettings Settings() const;
  // Shows a design's stored settings (the design number box is left as typed). Loading calls no
  // handler: showing a design never changes it.
  void Load(const ApproximationSettings& settings);

  RadioGroup* filterTypeSelector;
  RadioGroup* approximationSelector;
  QLineEdit* orderBox;
  // The order is the least that meets the limits; the order box then shows it and is not edited.
  QCheckBox* leastOrderBox;
  RadioGroup* timeKindSelector;
  QLineEdit* samplingFrequencyBox;
  QLineEdit* aminBox;
  QLineEdit* amaxBox;
  RadioGroup* matchSelector;  // the band edges met exactly by a design made from its limits
  QPushButton* designButton;
  QLineEdit* titleBox;
  QLineEdit* designNumberBox;

  std::function<void()> onDesignClicked;
  std::function<void()> onFilterTypeChanged;
  // The approximation, the time kind, the least-order choice or the matched edges changed: the
  // design no longer matches the window.
  std::function<void()> onRequestEdited;
  // The order, sampling frequency, Amin or Amax box was left after an edit.
  std::function<void(QLineEdit*)> onNumberBoxEdited;
  std::function<void()> onTitleLeft;
  std::function<void()> onDesignNumberEdited;

 private:
  static void Call(const std::function<void()>& handler) {
    if (handler) handler();
  }
};

}  // namespace velk
