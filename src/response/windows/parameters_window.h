#pragma once

#include <functional>

#include "platform/tool_window.h"
#include "response/plot_settings.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace velk {

class RadioGroup;

// "Frequency response parameters": every setting of the frequency response plot. The window
// keeps no copy of its values; the plot reads them through Settings() when it runs.
class ParametersWindow : public ToolWindow {
  Q_OBJECT
 public:
  ParametersWindow();
  ~ParametersWindow() override;

  // The controls as they stand now.
  PlotSettings Settings() const;
  // Shows settings written by the plot (the scale it switched to linear, ranges changed by the
  // cursor and zoom commands). Signals no handler.
  void Load(const PlotSettings& settings);
  // Shows the delay range a repaint chose automatically. Signals no handler.
  void ShowDelayRange(const PlotSettings& settings);

  QLineEdit* frequencyMinBox;
  QLineEdit* frequencyMaxBox;
  QLineEdit* gainMinBox;
  QLineEdit* gainMaxBox;
  QLineEdit* delayMinBox;
  QLineEdit* delayMaxBox;
  QCheckBox* automaticDelayCheckBox;  // typing a delay unchecks it
  RadioGroup* frequencyScaleSelector;
  RadioGroup* frequencyUnitSelector;
  QCheckBox* gridCheckBox;
  QCheckBox* limitsCheckBox;
  QCheckBox* phaseCheckBox;
  QCheckBox* delayCheckBox;
  QLineEdit* segmentsBox;
  RadioGroup* curveColorsSelector;
  RadioGroup* plottedFunctionSelector;
  QPushButton* applyButton;

  // A frequency box or the segments box was left, or the scale, unit, colours or function
  // changed: the computed response no longer matches the settings.
  std::function<void()> onSettingChanged;
  std::function<void()> onApplyClicked;  // repaint the plot

 private:
  // Leaving the segments box: the setting changed, then a number above 399 is capped at 399; a
  // text that is not a whole number is left for the application to refuse.
  void OnSegmentsLeft();
  static void Call(const std::function<void()>& hook) {
    if (hook) hook();
  }
};

}  // namespace velk
