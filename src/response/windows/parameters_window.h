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
class Tfparameters : public ToolWindow {
  Q_OBJECT
 public:
  Tfparameters();
  ~Tfparameters() override;

  // The controls as they stand now.
  PlotSettings Settings() const;
  // Shows settings written by the plot (the scale it switched to linear, ranges changed by the
  // cursor and zoom commands). Signals no handler.
  void Load(const PlotSettings& settings);

  // Leaving a frequency box or changing the scale, unit, colours or function.
  void twminExit();
  // Leaving the segments box: invalidates, then caps a number above 399 at 399; a text that is not
  // a number is shown with the standard error report.
  void tsegmfExit();
  void bapplyparametersClick();

  QLineEdit* twmin;
  QLineEdit* twmax;
  QLineEdit* tgmin;
  QLineEdit* tgmax;
  QLineEdit* tdmin;
  QLineEdit* tdmax;
  RadioGroup* slog;
  RadioGroup* sHertz;
  QCheckBox* splotg;
  QCheckBox* splotl;
  QCheckBox* splotp;
  QCheckBox* splotd;
  QLineEdit* tsegmf;
  RadioGroup* scolor;
  RadioGroup* sfunction;
  QPushButton* bapplyparameters;

  std::function<void()> onInvalidate;  // the computed response no longer matches the settings
  std::function<void()> onApply;       // repaint the plot

 private:
  static void Call(const std::function<void()>& hook) {
    if (hook) hook();
  }
};

}  // namespace velk
