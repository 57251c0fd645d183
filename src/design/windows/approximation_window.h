#pragma once

#include <functional>

#include "design/approximation_settings.h"
#include "platform/tool_window.h"

class QCheckBox;
class QLabel;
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
  // Under the Amin box while the design does not read it.
  QLabel* aminUnusedNote;
  QLineEdit* amaxBox;
  RadioGroup* matchSelector;  // the band edges met exactly by a design made from its limits
  // A Bessel design normalised by its group delay at zero frequency, the delay in the box below,
  // instead of by Amax at its passband edge. Offered, and read, for a Bessel design only.
  QCheckBox* delayNormalizedBox;
  QLineEdit* groupDelayBox;
  QPushButton* designButton;
  QLineEdit* titleBox;
  QLineEdit* designNumberBox;

  std::function<void()> onDesignClicked;
  std::function<void()> onFilterTypeChanged;
  // The approximation, the time kind, the least-order choice, the matched edges or the delay
  // normalisation changed: the design no longer matches the window.
  std::function<void()> onRequestEdited;
  // The order, sampling frequency, Amin, Amax or group delay box was left after an edit.
  std::function<void(QLineEdit*)> onNumberBoxEdited;
  std::function<void()> onTitleLeft;
  std::function<void()> onDesignNumberEdited;

 private:
  static void Call(const std::function<void()>& handler) {
    if (handler) handler();
  }
  // Shows the note under an Amin box the design does not read, and enables the delay controls
  // as far as the design offers them.
  void ShowBoxesInUse();
  // A choice that decides which boxes the design reads changed.
  void ChoiceEdited();
};

}  // namespace velk
