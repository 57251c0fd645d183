#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/command_translator.h"
#include "platform/paint_box.h"
#include "platform/tool_window.h"
#include "response/time_figures.h"
#include "response/time_plot.h"

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace velk {

class RadioGroup;

// "Time response": the step or impulse response of every design on one plot, the settings of the
// plot, and a table of each design's time figures. The window keeps no copy of its values; the
// plot reads them through Settings(). The plot's key and mouse events become plot commands.
class TimeResponseWindow : public ToolWindow {
  Q_OBJECT
 public:
  TimeResponseWindow();
  ~TimeResponseWindow() override;

  // The controls as they stand now.
  TimePlotSettings Settings() const;
  // Shows settings written by the plot or its commands. Signals no handler.
  void Load(const TimePlotSettings& settings);
  // Shows the ranges a repaint chose automatically. Signals no handler.
  void ShowAutomaticRanges(const TimePlotSettings& settings);

  // One column of the figures table: its heading and the figures of one design.
  struct FigureColumn {
    std::string heading;
    std::vector<TimeFigureRow> rows;
  };
  // Fills the figures table, one column a design; no columns leave it empty.
  void ShowFigures(const std::vector<FigureColumn>& columns);
  // While the figures are computed the table is empty and a busy bar and Cancel show beside
  // "Log figures".
  void ShowFiguresBusy(bool busy);

  PaintBox* timePlot;
  RadioGroup* inputSelector;  // step, impulse
  QLineEdit* timeMinBox;
  QLineEdit* timeMaxBox;
  QCheckBox* automaticTimeCheckBox;  // typing a time unchecks it
  QLineEdit* valueMinBox;
  QLineEdit* valueMaxBox;
  QCheckBox* automaticValuesCheckBox;  // typing a value unchecks it
  QLineEdit* pointsBox;
  QCheckBox* gridCheckBox;
  QPushButton* applyButton;
  QPushButton* logFiguresButton;
  QProgressBar* figuresProgress;     // busy while the figures are computed
  QPushButton* cancelFiguresButton;  // stops that computation
  QTableWidget* figuresTable;
  CommandTranslator translator{CommandTranslator::ViewKind::kPlot};

  std::function<void()> onSettingChanged;  // the response must be computed again
  std::function<void()> onApplyClicked;    // repaint the plot
  std::function<void()> onLogFiguresClicked;
  std::function<void()> onCancelFiguresClicked;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  static void Call(const std::function<void()>& hook) {
    if (hook) hook();
  }
};

}  // namespace velk
