/*
 * Drives the Time response window. The constructor hooks the plot's paint procedure, its command
 * translator, the buttons and the five range boxes, and adds picture export in dark and light
 * palettes. Each paint and command goes through run_ and through SettingsInForce, which keeps the
 * texts last accepted. DesignsChanged invalidates the cache and cancels the figures task, then
 * either redraws now or marks the view stale until Shown. figuresTask_ computes the figures from
 * copies of the designed slots, and its callback hands them to FiguresComputed, which also serves
 * a "Log figures" request made meanwhile.
 */
#include "app/time_response_view.h"

#include <QLineEdit>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/box_refusal.h"
#include "platform/picture_actions.h"
#include "response/time_box_checks.h"
#include "response/time_figures.h"
#include "response/windows/time_response_window.h"

namespace velk {

TimeResponseView::TimeResponseView(TimeResponseWindow& window, DesignSession& session,
                                   std::function<bool(QLineEdit*, const std::string&)> checkBox,
                                   std::function<void(const std::function<void()>&)> run)
    : window_(window), session_(session), checkBox_(std::move(checkBox)), run_(std::move(run)) {
  // The settings the plot drew with are kept in inForce_ and passed to ShowAutomaticRanges.
  window_.timePlot->paintProcedure = [this](Canvas& canvas) {
    run_([&] {
      TimePlotSettings settings = SettingsInForce();
      PlotTimeResponse(canvas, session_.table, settings, scales_, cache_, &command_.cursor);
      inForce_ = settings;
      window_.ShowAutomaticRanges(settings);
    });
  };
  window_.translator.procedure = [this](char command, int x, int y) { RunCommand(command, x, y); };
  // A setting change only drops the cached points; nothing is repainted here.
  window_.onSettingChanged = [this] { InvalidateTimeResponse(cache_); };
  // Apply repaints only when all five boxes are accepted.
  window_.onApplyClicked = [this] {
    if (CheckBoxes()) Repaint();
  };
  window_.onLogFiguresClicked = [this] { run_([this] { LogFigures(); }); };
  window_.onCancelFiguresClicked = [this] { CancelFigures(); };
  const std::vector<QLineEdit*> boxes = {window_.timeMinBox, window_.timeMaxBox,
                                         window_.valueMinBox, window_.valueMaxBox,
                                         window_.pointsBox};
  for (QLineEdit* box : boxes) {
    // Leaving any box rechecks all five, not only the one edited.
    QObject::connect(box, &QLineEdit::editingFinished, &window_, [this] { CheckBoxes(); });
  }
  ClearRefusalsOnceAccepted(boxes, [this](QLineEdit* box) { return RefusalOf(box); });
  const auto log = [this](const std::string& line) {
    LogMessage(session_.log, "%s", line.c_str());
  };
  // Pictures use a fresh scales object and no cursor, so exporting leaves the plot's mappings and
  // cursor as they were, though it shares cache_.
  const auto draw = [this](const PlotPalette& palette) {
    return [this, palette](Canvas& canvas) {
      TimePlotSettings settings = SettingsInForce();
      TimePlotScales scales;
      PlotTimeResponse(canvas, session_.table, settings, scales, cache_, nullptr, palette);
    };
  };
  PictureSource picture{[this] { return window_.timePlot->size(); }, draw(kDarkPalette),
                        draw(kLightPalette)};
  AddPictureActions(window_.timePlot, picture, log, run_);
}

bool TimeResponseView::Visible() const {
  return window_.isVisible();
}

// The task is cancelled, so while hidden the busy bar is cleared and stale_ stays set until Shown.
void TimeResponseView::DesignsChanged() {
  InvalidateTimeResponse(cache_);
  stale_ = true;
  figuresCurrent_ = false;
  figuresTask_.Cancel();
  if (Visible()) {
    Shown();
  } else {
    window_.ShowFiguresBusy(false);
  }
}

void TimeResponseView::Shown() {
  // Does nothing unless something changed while hidden, so showing the window again does not
  // recompute.
  if (!stale_) return;
  stale_ = false;
  Repaint();
  ComputeFigures();
}

void TimeResponseView::Repaint() {
  window_.timePlot->Repaint();
}

// When any box is refused, no typed text is taken. Only input, automaticTime, automaticValues and
// grid come from the window. For example, a refused points text keeps the last accepted ranges and
// points, while a new grid choice still applies.
TimePlotSettings TimeResponseView::SettingsInForce() {
  const TimePlotSettings shown = window_.Settings();
  const bool accepted = std::ranges::all_of(
      kTimeBoxes, [&shown](TimeBox box) { return TimeBoxRefusal(box, shown).empty(); });
  if (accepted) {
    inForce_ = shown;
  } else {
    // The texts last accepted, with the window's choices as they stand.
    TimePlotSettings choices = inForce_;
    choices.input = shown.input;
    choices.automaticTime = shown.automaticTime;
    choices.automaticValues = shown.automaticValues;
    choices.grid = shown.grid;
    inForce_ = choices;
  }
  return inForce_;
}

std::string TimeResponseView::RefusalOf(const QLineEdit* box) const {
  const std::pair<QLineEdit*, TimeBox> boxes[] = {{window_.timeMinBox, TimeBox::kTimeMin},
                                                  {window_.timeMaxBox, TimeBox::kTimeMax},
                                                  {window_.valueMinBox, TimeBox::kValueMin},
                                                  {window_.valueMaxBox, TimeBox::kValueMax},
                                                  {window_.pointsBox, TimeBox::kPoints}};
  for (const auto& [shown, kind] : boxes) {
    if (shown == box) return TimeBoxRefusal(kind, window_.Settings());
  }
  // A box not among the five has no refusal.
  return {};
}

bool TimeResponseView::CheckBoxes() {
  bool accepted = true;
  for (QLineEdit* box : {window_.timeMinBox, window_.timeMaxBox, window_.valueMinBox,
                         window_.valueMaxBox, window_.pointsBox}) {
    // checkBox_ is called before the && so that every box is marked or cleared even after an
    // earlier refusal; the reverse order would stop at the first one.
    accepted = checkBox_(box, RefusalOf(box)) && accepted;
  }
  return accepted;
}

namespace {

// The figures of the designed slots of `table`, computed on a worker: none once `stop` is raised.
std::vector<std::pair<int, TimeFigures>> FiguresOf(
    const std::vector<std::pair<int, Design>>& designs, const BackgroundTask::StopFlag& stop) {
  // stop is checked before each design; once it is raised, the partial list is dropped and an
  // empty one returned.
  std::vector<std::pair<int, TimeFigures>> figures;
  for (const auto& [slot, design] : designs) {
    if (stop.load()) return {};
    figures.emplace_back(slot, TimeFiguresOf(design));
  }
  return figures;
}

}  // namespace

void TimeResponseView::ComputeFigures() {
  // The designs are copied into the task, so the worker reads its own copies rather than
  // session_.table.
  std::vector<std::pair<int, Design>> designs;
  const DesignTable& table = session_.table;
  for (int j = 0; j < table.designCount; ++j) {
    const Design& d = table.designs[static_cast<std::size_t>(j)];
    if (d.filter.designed) designs.emplace_back(j, d);
  }
  window_.ShowFiguresBusy(true);
  figuresTask_.Start([this, designs = std::move(designs)](const BackgroundTask::StopFlag& stop) {
    return [this, figures = FiguresOf(designs, stop)] { FiguresComputed(figures); };
  });
}

void TimeResponseView::FiguresComputed(std::vector<std::pair<int, TimeFigures>> figures) {
  figures_ = std::move(figures);
  figuresCurrent_ = true;
  window_.ShowFiguresBusy(false);
  ShowFigures();
  // A Log figures request made during the computation is served once, here.
  if (logWhenComputed_) {
    logWhenComputed_ = false;
    LogFigures();
  }
}

void TimeResponseView::CancelFigures() {
  // Without a running task, Cancel does nothing and logs nothing.
  if (!figuresTask_.Running()) return;
  figuresTask_.Cancel();
  logWhenComputed_ = false;
  window_.ShowFiguresBusy(false);
  stale_ = true;  // shown again, the window computes them anew
  LogMessage(session_.log, "Time response figures cancelled");
}

void TimeResponseView::ShowFigures() {
  std::vector<TimeResponseWindow::FigureColumn> columns;
  const DesignTable& table = session_.table;
  // Each column is titled by slot number and title; slot 0 titled "LP" gives "#1 LP".
  for (const auto& [slot, figures] : figures_) {
    const Design& d = table.designs[static_cast<std::size_t>(slot)];
    columns.push_back(
        {"#" + std::to_string(slot + 1) + " " + d.request.title, TimeFigureRows(figures)});
  }
  // A figure no design has (the impulse at t = 0 of most) takes no row.
  for (std::size_t r = columns.empty() ? 0 : columns.front().rows.size(); r-- > 0;) {
    // Rows are walked from last to first, so erasing row r does not shift rows still to be
    // checked. The row count comes from the first column.
    const bool empty = std::ranges::all_of(
        columns, [r](const auto& column) { return column.rows[r].value.empty(); });
    if (!empty) continue;
    for (auto& column : columns) column.rows.erase(column.rows.begin() + static_cast<long>(r));
  }
  window_.ShowFigures(columns);
}

void TimeResponseView::LogFigures() {
  // Sets the flag and starts a computation unless one is already running; FiguresComputed then
  // calls back here.
  if (!figuresCurrent_) {
    // Logged once they are computed.
    logWhenComputed_ = true;
    if (!figuresTask_.Running()) ComputeFigures();
    return;
  }
  const DesignTable& table = session_.table;
  for (const auto& [slot, figures] : figures_) {
    const Design& d = table.designs[static_cast<std::size_t>(slot)];
    for (const std::string& line : TimeFigureLines(figures, slot + 1, d.request.title)) {
      LogMessage(session_.log, "%s", line.c_str());
    }
  }
  // figures_ is empty when no slot is designed, so that case gets this one line instead.
  if (figures_.empty()) LogMessage(session_.log, "No design to show the time response of");
}

// The command draws through Draw. When it changed the settings, they are loaded into the window
// and into inForce_ so that boxes and plot agree, and a repaint follows only when the result asks
// for it.
void TimeResponseView::RunCommand(char command, int x, int y) {
  run_([&] {
    TimePlotSettings settings = SettingsInForce();
    TimeCommandResult result;
    window_.timePlot->Draw([&](Canvas& canvas) {
      result = TimePlotCommand(canvas, command_, session_.table, settings, scales_, cache_, command,
                               x, y);
    });
    if (result.settingsChanged) {
      window_.Load(settings);
      inForce_ = settings;
    }
    if (result.repaint) Repaint();
  });
}

}  // namespace velk
