/*
 * Builds the frequency response parameters window: one control for each field of PlotSettings,
 * arranged as form rows for the ranges, radio groups, a grid of check boxes, the segments row and
 * an Apply button. Settings() reads every control back into a PlotSettings and Load() writes one
 * into them, so the window holds no values of its own. User edits reach the application through
 * two hooks: onSettingChanged when a frequency box or the segments box is left or a radio group's
 * item changes, and onApplyClicked on Apply. Typing a delay bound unchecks the automatic delay
 * box, and ShowDelayRange writes the delay boxes only while that setting is automatic.
 */
#include "response/windows/parameters_window.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/radio_group.h"
#include "response/plot_box_checks.h"

namespace velk {

namespace {

// Two overloads convert between the std::string settings and Qt text, so Settings and Load read
// and write the boxes through one name.
QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

std::string Text(const QLineEdit* edit) {
  return edit->text().toStdString();
}

// Creates a captioned check box in the given grid cell and returns it, so the caller can keep the
// pointer.
QCheckBox* CheckBox(const char* caption, QGridLayout* grid, int row, int column) {
  auto* box = new QCheckBox(QString::fromLatin1(caption));
  grid->addWidget(box, row, column);
  return box;
}

}  // namespace

ParametersWindow::ParametersWindow()
    : ToolWindow(QStringLiteral("Frequency response parameters"), 874, 147, 318, 455) {
  // The default PlotSettings supplies the boxes' first texts here, and Load applies it again below
  // once every control exists.
  const PlotSettings defaults;
  frequencyMinBox = new QLineEdit(Text(defaults.frequencyMin));
  frequencyMaxBox = new QLineEdit(Text(defaults.frequencyMax));
  gainMinBox = new QLineEdit(Text(defaults.gainMin));
  gainMaxBox = new QLineEdit(Text(defaults.gainMax));
  delayMinBox = new QLineEdit(Text(defaults.delayMin));
  delayMaxBox = new QLineEdit(Text(defaults.delayMax));
  automaticDelayCheckBox = new QCheckBox(QStringLiteral("Automatic delay range"));
  frequencyScaleSelector =
      new RadioGroup(QStringLiteral("Frequency scale"), {"linear", "logarithmic"}, 2);
  frequencyUnitSelector = new RadioGroup(QStringLiteral("Frequency unit"), {"Hz", "rad/s"}, 2);
  auto* layers = new QGridLayout;
  layers->addWidget(new QLabel(QStringLiteral("Plot")), 0, 0);
  gridCheckBox = CheckBox("Grid", layers, 0, 1);
  limitsCheckBox = CheckBox("Limits", layers, 0, 2);
  phaseCheckBox = CheckBox("Phase", layers, 1, 1);
  delayCheckBox = CheckBox("Delay", layers, 1, 2);
  segmentsBox = new QLineEdit(Text(defaults.segments));
  curveColorsSelector = new RadioGroup(QStringLiteral("Color curves"), {"by type", "by design"}, 2);
  plottedFunctionSelector =
      new RadioGroup(QStringLiteral("Function to plot"), {"1/H(jw)", "1/K(jw)"}, 2);
  applyButton = new QPushButton(QStringLiteral("Apply"));
  // Load touches every control, the check boxes and radio groups included, so it must come after
  // all of them are created; it also runs before any connect, so it calls no hook.
  Load(defaults);

  auto* ranges = new QFormLayout;
  ranges->addRow(QStringLiteral("Minimum frequency"), frequencyMinBox);
  ranges->addRow(QStringLiteral("Maximum frequency"), frequencyMaxBox);
  ranges->addRow(QStringLiteral("Minimum gain (dB)"), gainMinBox);
  ranges->addRow(QStringLiteral("Maximum gain (dB)"), gainMaxBox);
  ranges->addRow(QStringLiteral("Minimum delay (s)"), delayMinBox);
  ranges->addRow(QStringLiteral("Maximum delay (s)"), delayMaxBox);
  ranges->addRow(automaticDelayCheckBox);
  auto* segments = new QFormLayout;
  segments->addRow(QStringLiteral("Segments in the plot"), segmentsBox);

  // Giving the vertical layout this window as parent installs it as the window's layout, which
  // makes every control added below a child of the window.
  auto* layout = new QVBoxLayout(this);
  // Margins that keep the window's 455 pixels with the automatic delay range's row.
  layout->setContentsMargins(6, 2, 6, 1);
  layout->setSpacing(2);
  layout->addLayout(ranges);
  layout->addWidget(frequencyScaleSelector);
  layout->addWidget(frequencyUnitSelector);
  layout->addLayout(layers);
  layout->addLayout(segments);
  layout->addWidget(curveColorsSelector);
  layout->addWidget(plottedFunctionSelector);
  layout->addWidget(applyButton);

  // Only the frequency boxes invalidate the response, and only when they are left, not on each
  // key; the gain and delay boxes connect to no hook and are read when Apply repaints.
  for (QLineEdit* box : {frequencyMinBox, frequencyMaxBox}) {
    connect(box, &QLineEdit::editingFinished, this, [this] { Call(onSettingChanged); });
  }
  // A radio group invalidates as soon as the user changes its item, which is when leaving it
  // would first find a different setting.
  for (RadioGroup* group : {frequencyScaleSelector, frequencyUnitSelector, curveColorsSelector,
                            plottedFunctionSelector}) {
    connect(group, &RadioGroup::itemChanged, this, [this] { Call(onSettingChanged); });
  }
  // A typed delay range is the one the plot shows.
  for (QLineEdit* box : {delayMinBox, delayMaxBox}) {
    connect(box, &QLineEdit::textEdited, this,
            [this] { automaticDelayCheckBox->setChecked(false); });
  }
  // Leaving the segments box goes through OnSegmentsLeft, which also caps the number.
  connect(segmentsBox, &QLineEdit::editingFinished, this, [this] { OnSegmentsLeft(); });
  connect(applyButton, &QPushButton::clicked, this, [this] { Call(onApplyClicked); });
}

ParametersWindow::~ParametersWindow() {
  DisconnectControls();
}

// The unit index is cast straight to FrequencyUnit, so the radio items' order, Hz then rad/s, must
// match that enum's order.
PlotSettings ParametersWindow::Settings() const {
  PlotSettings s;
  s.frequencyMin = Text(frequencyMinBox);
  s.frequencyMax = Text(frequencyMaxBox);
  s.gainMin = Text(gainMinBox);
  s.gainMax = Text(gainMaxBox);
  s.delayMin = Text(delayMinBox);
  s.delayMax = Text(delayMaxBox);
  s.automaticDelay = automaticDelayCheckBox->isChecked();
  s.frequencyScale = frequencyScaleSelector->itemIndex();
  s.frequencyUnit = static_cast<FrequencyUnit>(frequencyUnitSelector->itemIndex());
  s.grid = gridCheckBox->isChecked();
  s.limits = limitsCheckBox->isChecked();
  s.phase = phaseCheckBox->isChecked();
  s.delay = delayCheckBox->isChecked();
  s.segments = Text(segmentsBox);
  s.curveColors = curveColorsSelector->itemIndex();
  s.plottedFunction = plottedFunctionSelector->itemIndex();
  return s;
}

// The inverse of Settings: each field goes to the very control Settings reads it from, so
// Load(Settings()) leaves the controls as they were.
void ParametersWindow::Load(const PlotSettings& s) {
  frequencyMinBox->setText(Text(s.frequencyMin));
  frequencyMaxBox->setText(Text(s.frequencyMax));
  gainMinBox->setText(Text(s.gainMin));
  gainMaxBox->setText(Text(s.gainMax));
  delayMinBox->setText(Text(s.delayMin));
  delayMaxBox->setText(Text(s.delayMax));
  automaticDelayCheckBox->setChecked(s.automaticDelay);
  frequencyScaleSelector->setItemIndex(s.frequencyScale);
  frequencyUnitSelector->setItemIndex(static_cast<int>(s.frequencyUnit));
  gridCheckBox->setChecked(s.grid);
  limitsCheckBox->setChecked(s.limits);
  phaseCheckBox->setChecked(s.phase);
  delayCheckBox->setChecked(s.delay);
  segmentsBox->setText(Text(s.segments));
  curveColorsSelector->setItemIndex(s.curveColors);
  plottedFunctionSelector->setItemIndex(s.plottedFunction);
}

// A delay range the user typed is never overwritten; each box is rewritten only when its text
// differs, which keeps the cursor of an unchanged box.
void ParametersWindow::ShowDelayRange(const PlotSettings& s) {
  if (!s.automaticDelay) return;
  if (Text(delayMinBox) != s.delayMin) delayMinBox->setText(Text(s.delayMin));
  if (Text(delayMaxBox) != s.delayMax) delayMaxBox->setText(Text(s.delayMax));
}

void ParametersWindow::OnSegmentsLeft() {
  // The change is reported first, so the response is marked stale even when the text is refused
  // below.
  Call(onSettingChanged);
  // A text that is not a whole number stays for the application's check to refuse.
  if (!PlotBoxRefusal(PlotBox::kSegments, Settings()).empty()) return;
  // Writing back only on a difference leaves a box already within the cap untouched.
  const std::string capped = CapSegments(Text(segmentsBox));
  if (capped != Text(segmentsBox)) segmentsBox->setText(Text(capped));
}

}  // namespace velk
