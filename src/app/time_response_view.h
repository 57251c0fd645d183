#pragma once

#include <functional>
#include <string>

#include "design/design_session.h"
#include "platform/background_task.h"
#include "response/time_figures.h"
#include "response/time_plot.h"
#include "response/time_plot_command.h"

class QLineEdit;

namespace velk {

class TimeResponseWindow;

// The Time response window at work: its plot drawn from the designs, its commands, its box
// checks, its figures table and "Log figures", and its pictures. The plot and the figures follow
// the designs while the window is shown; while it is hidden they wait until it is shown again.
// The figures are computed on a worker thread, the window answering meanwhile, with a busy bar
// and Cancel; a change of the designs starts them again.
class TimeResponseView {
 public:
  // `checkBox` marks a box refused with its reason (or clears the mark) and returns whether it
  // was accepted; `run` is the event boundary that reports errors.
  TimeResponseView(TimeResponseWindow& window, DesignSession& session,
                   std::function<bool(QLineEdit*, const std::string&)> checkBox,
                   std::function<void(const std::function<void()>&)> run);

  // The designs changed: the responses and the figures are computed again.
  void DesignsChanged();
  // The window was shown: what changed while it was hidden is drawn now.
  void Shown();

  // The window's settings as the plot uses them: its texts as last accepted.
  TimePlotSettings SettingsInForce();

 private:
  void Repaint();
  void ShowFigures();
  void LogFigures();
  // The refusal of one of the window's boxes as its text stands; empty when accepted.
  std::string RefusalOf(const QLineEdit* box) const;
  bool CheckBoxes();
  // Starts computing the figures of the designed slots as they stand.
  void ComputeFigures();
  void FiguresComputed(std::vector<std::pair<int, TimeFigures>> figures);
  void CancelFigures();
  void RunCommand(char command, int x, int y);
  bool Visible() const;

  TimeResponseWindow& window_;
  DesignSession& session_;
  std::function<bool(QLineEdit*, const std::string&)> checkBox_;
  std::function<void(const std::function<void()>&)> run_;
  TimePlotSettings inForce_;
  TimePlotScales scales_;
  TimePlotCache cache_;
  TimeCommandState command_;
  bool stale_ = true;  // the designs changed while the window was hidden
  // The figures of the designed slots, slot by slot, once computed for the designs as they
  // stand; "Log figures" while they are computed logs them when they come.
  std::vector<std::pair<int, TimeFigures>> figures_;
  bool figuresCurrent_ = false;
  bool logWhenComputed_ = false;
  BackgroundTask figuresTask_{run_};
};

}  // namespace velk
