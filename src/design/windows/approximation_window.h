#pragma once

#include <functional>

#include "design/approximation_settings.h"
#include "platform/tool_window.h"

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
  RadioGroup* timeKindSelector;
  QLineEdit* samplingFrequencyBox;
  QLineEdit* aminBox;
  QLineEdit* amaxBox;
  QPushButton* designButton;
  QLineEdit* titleBox;
  QLineEdit* designNumberBox;

  std::function<void()> onDesignClicked;
  std::function<void()> onFilterTypeChanged;
  // The approximation or the time kind changed: the design no longer matches the window.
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
