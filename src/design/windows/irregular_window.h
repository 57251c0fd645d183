#pragma once

#include <functional>

#include "design/irregular_settings.h"
#include "platform/tool_window.h"

class QLineEdit;
class QPushButton;

namespace velk {

// The Irregular window: the roots at the origin of X(w) and Y(w) and the prescribed
// extremes of the current irregular design, and the button that designs it.
class IrregularWindow : public ToolWindow {
  Q_OBJECT
 public:
  IrregularWindow();
  ~IrregularWindow() override;

  // The boxes as they stand now.
  IrregularSettings Settings() const;
  // Shows the texts an operation returned.
  void Load(const IrregularSettings& settings);

  QLineEdit* attenuationZerosAtZeroBox;
  QLineEdit* transmissionZerosAtInfinityBox;
  QLineEdit* passbandExtremeNumberBox;
  QLineEdit* passbandExtremeValueBox;
  QLineEdit* passbandExtremeAttenuationBox;
  QLineEdit* stopbandExtremeNumberBox;
  QLineEdit* stopbandExtremeValueBox;
  QLineEdit* stopbandExtremeAttenuationBox;
  QPushButton* listExtremesButton;
  QPushButton* completeDesignButton;
  QPushButton* helpButton;

  // Each box calls its handler when it is left (or Return is pressed) after an edit.
  std::function<void()> onAttenuationZerosAtZeroEdited;
  std::function<void()> onTransmissionZerosAtInfinityEdited;
  std::function<void()> onPassbandExtremeNumberEdited;
  std::function<void()> onPassbandExtremeValueEdited;
  std::function<void()> onPassbandExtremeAttenuationEdited;
  std::function<void()> onStopbandExtremeNumberEdited;
  std::function<void()> onStopbandExtremeValueEdited;
  std::function<void()> onStopbandExtremeAttenuationEdited;
  std::function<void()> onListExtremesClicked;
  std::function<void()> onCompleteDesignClicked;
  std::function<void()> onHelpClicked;

 private:
  // A box with its default text whose edit, once left, calls the handler member named.
  QLineEdit* AddBox(const std::string& text, std::function<void()> IrregularWindow::*handler);
  static void Call(const std::function<void()>& handler) {
    if (handler) handler();
  }
};

}  // namespace velk
