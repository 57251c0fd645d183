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
class Tfapproximation : public ToolWindow {
  Q_OBJECT
 public:
  Tfapproximation();
  ~Tfapproximation() override;

  // The controls as they stand now.
  ApproximationSettings Settings() const;
  // Shows a design's stored settings (the design number box is left as typed). Selecting another
  // filter type counts as a click on it.
  void Load(const ApproximationSettings& settings);

  RadioGroup* stype;
  RadioGroup* sapproximation;
  QLineEdit* torder;
  RadioGroup* sanadig;
  QLineEdit* tsampling;
  QLineEdit* tamin;
  QLineEdit* tamax;
  QPushButton* bapplyapprox;
  QLineEdit* ttitle;
  QLineEdit* tnumber;

  std::function<void()> bapplyapproxClick;   // Design
  std::function<void()> stypeClick;          // another filter type chosen
  std::function<void()> sapproximationExit;  // a value of the design was edited
  std::function<void()> ttitleExit;          // the title was edited
  std::function<void()> tnumberExit;         // the design number was edited and left

 private:
  static void Call(const std::function<void()>& handler) {
    if (handler) handler();
  }
};

}  // namespace velk
