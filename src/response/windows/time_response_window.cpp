/*
 * Builds the time response window: a paint box for the plot, a row with the step or impulse
 * choice, Apply, Log figures and a hidden busy bar with Cancel, then the range, points and grid
 * controls and a table of figures. Settings() and Load() convert between the controls and
 * TimePlotSettings, and ShowAutomaticRanges writes back only the ranges left automatic. Mouse
 * events on the plot and keys on the window go to `translator`, except the help key, which opens
 * the key help. Hooks report what happened: onSettingChanged when the input or points change,
 * onApplyClicked to repaint, and one hook each for Log figures and Cancel.
 */
#include "response/windows/time_response_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/help_box.h"
#include "platform/radio_group.h"
#include "response/plot_key_help.h"

namespace velk {

namespace {

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

std::string Text(const QLineEdit* edit) {
  return edit->text().toStdString();
}

}  // namespace

TimeResponseWindow::TimeResponseWindow()
    : ToolWindow(QStringLiteral("Time response"), 874, 147, 560, 640) {
  // The window takes keyboard focus and the plot refuses it, so key presses arrive at
  // keyPressEvent here.
  setFocusPolicy(Qt::StrongFocus);
  timePlot = new PaintBox(this);
  timePlot->setFocusPolicy(Qt::NoFocus);
  timePlot->setMinimumSize(240, 160);
  inputSelector = new RadioGroup(QStringLiteral("Response"), {"step", "impulse"}, 2);
  timeMinBox = new QLineEdit;
  timeMaxBox = new QLineEdit;
  automaticTimeCheckBox = new QCheckBox(QStringLiteral("Automatic"));
  valueMinBox = new QLineEdit;
  valueMaxBox = new QLineEdit;
  automaticValuesCheckBox = new QCheckBox(QStringLiteral("Automatic"));
  pointsBox = new QLineEdit;
  gridCheckBox = new QCheckBox(QStringLiteral("Grid"));
  applyButton = new QPushButton(QStringLiteral("Apply"));
  logFiguresButton = new QPushButton(QStringLiteral("Log figures"));
  figuresProgress = new QProgressBar;
  // A range of 0 to 0 turns the bar into an indeterminate busy indicator.
  figuresProgress->setRange(0, 0);
  figuresProgress->setTextVisible(false);
  figuresProgress->setAccessibleName(QStringLiteral("Computing the figures"));
  cancelFiguresButton = new QPushButton(QStringLiteral("Cancel"));
  // The busy bar and Cancel keep their place while hidden, so nothing moves when they show.
  for (QWidget* busy : std::initializer_list<QWidget*>{figuresProgress, cancelFiguresButton}) {
    QSizePolicy policy = busy->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    busy->setSizePolicy(policy);
    busy->hide();
  }
  figuresTable = new QTableWidget(this);
  // The table is read-only, and both headers size their sections to the contents.
  figuresTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  figuresTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  figuresTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Load fills the boxes from default settings before any hook is connected, so it calls none.
  Load(TimePlotSettings{});
  // The captions a refusal names the boxes by.
  timeMinBox->setAccessibleName(QStringLiteral("Time from (s)"));
  timeMaxBox->setAccessibleName(QStringLiteral("Time to (s)"));
  valueMinBox->setAccessibleName(QStringLiteral("Value from"));
  valueMaxBox->setAccessibleName(QStringLiteral("Value to"));
  pointsBox->setAccessibleName(QStringLiteral("Points"));

  auto* controls = new QGridLayout;
  controls->addWidget(new QLabel(QStringLiteral("Time from (s)")), 0, 0);
  controls->addWidget(timeMinBox, 0, 1);
  controls->addWidget(new QLabel(QStringLiteral("to")), 0, 2);
  controls->addWidget(timeMaxBox, 0, 3);
  controls->addWidget(automaticTimeCheckBox, 0, 4);
  controls->addWidget(new QLabel(QStringLiteral("Value from")), 1, 0);
  controls->addWidget(valueMinBox, 1, 1);
  controls->addWidget(new QLabel(QStringLiteral("to")), 1, 2);
  controls->addWidget(valueMaxBox, 1, 3);
  controls->addWidget(automaticValuesCheckBox, 1, 4);
  controls->addWidget(new QLabel(QStringLiteral("Points")), 2, 0);
  controls->addWidget(pointsBox, 2, 1);
  controls->addWidget(gridCheckBox, 2, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(inputSelector);
  buttons->addWidget(applyButton);
  buttons->addWidget(logFiguresButton);
  buttons->addWidget(figuresProgress);
  buttons->addWidget(cancelFiguresButton);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(3);
  layout->addWidget(timePlot, 3);
  layout->addLayout(buttons);
  layout->addLayout(controls);
  layout->addWidget(figuresTable, 2);

  // The paint box hands its mouse events to the translator, which also receives the window's key
  // presses, so one object sees both.
  timePlot->onMousePressed = [this](QMouseEvent* e) { translator.MousePress(e); };
  timePlot->onMouseReleased = [this](QMouseEvent* e) { translator.MouseRelease(e); };
  timePlot->onMouseMoved = [this](QMouseEvent* e) { translator.MouseMove(e); };
  // Switching between step and impulse marks the response stale and then repaints at once, without
  // waiting for Apply; the stale mark must come first so the repaint computes afresh.
  connect(inputSelector, &RadioGroup::itemChanged, this, [this] {
    Call(onSettingChanged);
    Call(onApplyClicked);
  });
  for (QCheckBox* box : {automaticTimeCheckBox, automaticValuesCheckBox, gridCheckBox}) {
    // clicked is emitted only by the user, not by setChecked, so Load and the typing handlers
    // below repaint nothing.
    connect(box, &QCheckBox::clicked, this, [this] { Call(onApplyClicked); });
  }
  // A typed range is the one the plot shows.
  for (QLineEdit* box : {timeMinBox, timeMaxBox}) {
    // textEdited fires only on typing, not on setText, so Load and ShowAutomaticRanges never
    // uncheck Automatic.
    connect(box, &QLineEdit::textEdited, this,
            [this] { automaticTimeCheckBox->setChecked(false); });
  }
  for (QLineEdit* box : {valueMinBox, valueMaxBox}) {
    connect(box, &QLineEdit::textEdited, this,
            [this] { automaticValuesCheckBox->setChecked(false); });
  }
  // The point count invalidates the response only once the box is left, not on each key.
  connect(pointsBox, &QLineEdit::editingFinished, this, [this] { Call(onSettingChanged); });
  connect(applyButton, &QPushButton::clicked, this, [this] { Call(onApplyClicked); });
  connect(logFiguresButton, &QPushButton::clicked, this, [this] { Call(onLogFiguresClicked); });
  connect(cancelFiguresButton, &QPushButton::clicked, this,
          [this] { Call(onCancelFiguresClicked); });
}

TimeResponseWindow::~TimeResponseWindow() {
  DisconnectControls();
}

TimePlotSettings TimeResponseWindow::Settings() const {
  TimePlotSettings s;
  // Item 1 means impulse and any other index step, matching Load's mapping back.
  s.input = inputSelector->itemIndex() == 1 ? TimeInput::kImpulse : TimeInput::kStep;
  s.automaticTime = automaticTimeCheckBox->isChecked();
  s.timeMin = Text(timeMinBox);
  s.timeMax = Text(timeMaxBox);
  s.automaticValues = automaticValuesCheckBox->isChecked();
  s.valueMin = Text(valueMinBox);
  s.valueMax = Text(valueMaxBox);
  s.points = Text(pointsBox);
  s.grid = gridCheckBox->isChecked();
  return s;
}

void TimeResponseWindow::Load(const TimePlotSettings& s) {
  inputSelector->setItemIndex(s.input == TimeInput::kImpulse ? 1 : 0);
  automaticTimeCheckBox->setChecked(s.automaticTime);
  timeMinBox->setText(Text(s.timeMin));
  timeMaxBox->setText(Text(s.timeMax));
  automaticValuesCheckBox->setChecked(s.automaticValues);
  valueMinBox->setText(Text(s.valueMin));
  valueMaxBox->setText(Text(s.valueMax));
  pointsBox->setText(Text(s.points));
  gridCheckBox->setChecked(s.grid);
}

// Writes only the ranges marked automatic, so a typed range survives a repaint, and rewrites a box
// only when its text differs.
void TimeResponseWindow::ShowAutomaticRanges(const TimePlotSettings& s) {
  const auto show = [](QLineEdit* box, const std::string& text) {
    if (Text(box) != text) box->setText(Text(text));
  };
  if (s.automaticTime) {
    show(timeMinBox, s.timeMin);
    show(timeMaxBox, s.timeMax);
  }
  if (s.automaticValues) {
    show(valueMinBox, s.valueMin);
    show(valueMaxBox, s.valueMax);
  }
}

// Rebuilds the table from scratch: the first column's row count fixes the number of rows and its
// names become the row headers; a later column with fewer rows leaves its lower cells empty, and
// rows beyond the first column's count are dropped. An empty list leaves no rows and no columns.
void TimeResponseWindow::ShowFigures(const std::vector<FigureColumn>& columns) {
  figuresTable->clear();
  const int rows = columns.empty() ? 0 : static_cast<int>(columns.front().rows.size());
  figuresTable->setRowCount(rows);
  figuresTable->setColumnCount(static_cast<int>(columns.size()));
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    const FigureColumn& column = columns[static_cast<std::size_t>(c)];
    figuresTable->setHorizontalHeaderItem(c, new QTableWidgetItem(Text(column.heading)));
    for (int r = 0; r < rows && r < static_cast<int>(column.rows.size()); ++r) {
      const TimeFigureRow& row = column.rows[static_cast<std::size_t>(r)];
      if (c == 0) figuresTable->setVerticalHeaderItem(r, new QTableWidgetItem(Text(row.name)));
      figuresTable->setItem(r, c, new QTableWidgetItem(Text(row.value)));
    }
  }
}

void TimeResponseWindow::keyPressEvent(QKeyEvent* event) {
  // The help key opens the key help and goes no further; every other key goes to the translator.
  if (IsHelpKey(event->key(), event->text())) {
    ShowHelpBox(this, QStringLiteral("Keys and mouse"), TimeKeyHelp());
    return;
  }
  translator.KeyPress(event);
}

void TimeResponseWindow::ShowFiguresBusy(bool busy) {
  // Starting a computation empties the table so old figures are not shown beside the busy bar;
  // ending it leaves the table for ShowFigures to fill.
  if (busy) ShowFigures({});
  figuresProgress->setVisible(busy);
  cancelFiguresButton->setVisible(busy);
}

}  // namespace velk
