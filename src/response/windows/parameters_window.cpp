#include "response/windows/parameters_window.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/error_report.h"
#include "platform/radio_group.h"

namespace velk {

namespace {

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

std::string Text(const QLineEdit* edit) {
  return edit->text().toStdString();
}

QCheckBox* CheckBox(const char* caption, QGridLayout* grid, int row, int column) {
  auto* box = new QCheckBox(QString::fromLatin1(caption));
  grid->addWidget(box, row, column);
  return box;
}

}  // namespace

Tfparameters::Tfparameters()
    : ToolWindow(QStringLiteral("Frequency response parameters"), 874, 147, 318, 455) {
  const PlotSettings defaults;
  twmin = new QLineEdit(Text(defaults.frequencyMin));
  twmax = new QLineEdit(Text(defaults.frequencyMax));
  tgmin = new QLineEdit(Text(defaults.gainMin));
  tgmax = new QLineEdit(Text(defaults.gainMax));
  tdmin = new QLineEdit(Text(defaults.delayMin));
  tdmax = new QLineEdit(Text(defaults.delayMax));
  slog = new RadioGroup(QStringLiteral("Frequency scale"), {"linear", "logarithmic"}, 2);
  sHertz = new RadioGroup(QStringLiteral("Frequency unit"), {"Hz", "rad/s"}, 2);
  auto* layers = new QGridLayout;
  layers->addWidget(new QLabel(QStringLiteral("Plot")), 0, 0);
  splotg = CheckBox("Grid", layers, 0, 1);
  splotl = CheckBox("Limits", layers, 0, 2);
  splotp = CheckBox("Phase", layers, 1, 1);
  splotd = CheckBox("Delay", layers, 1, 2);
  tsegmf = new QLineEdit(Text(defaults.segments));
  scolor = new RadioGroup(QStringLiteral("Color curves"), {"by type", "by design"}, 2);
  sfunction = new RadioGroup(QStringLiteral("Function to plot"), {"1/H(jw)", "1/K(jw)"}, 2);
  bapplyparameters = new QPushButton(QStringLiteral("Apply"));
  Load(defaults);

  auto* ranges = new QFormLayout;
  ranges->addRow(QStringLiteral("Minimum frequency"), twmin);
  ranges->addRow(QStringLiteral("Maximum frequency"), twmax);
  ranges->addRow(QStringLiteral("Minimum gain (dB)"), tgmin);
  ranges->addRow(QStringLiteral("Maximum gain (dB)"), tgmax);
  ranges->addRow(QStringLiteral("Minimum delay (s)"), tdmin);
  ranges->addRow(QStringLiteral("Maximum delay (s)"), tdmax);
  auto* segments = new QFormLayout;
  segments->addRow(QStringLiteral("Segments in the plot"), tsegmf);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(2);
  layout->addLayout(ranges);
  layout->addWidget(slog);
  layout->addWidget(sHertz);
  layout->addLayout(layers);
  layout->addLayout(segments);
  layout->addWidget(scolor);
  layout->addWidget(sfunction);
  layout->addWidget(bapplyparameters);

  for (QLineEdit* box : {twmin, twmax}) {
    connect(box, &QLineEdit::editingFinished, this, [this] { twminExit(); });
  }
  // A radio group invalidates as soon as the user changes its item, which is when leaving it
  // would first find a different setting.
  for (RadioGroup* group : {slog, sHertz, scolor, sfunction}) {
    connect(group, &RadioGroup::itemChanged, this, [this] { twminExit(); });
  }
  connect(tsegmf, &QLineEdit::editingFinished, this, [this] { tsegmfExit(); });
  connect(bapplyparameters, &QPushButton::clicked, this, [this] { bapplyparametersClick(); });
}

Tfparameters::~Tfparameters() {
  DisconnectControls();
}

PlotSettings Tfparameters::Settings() const {
  PlotSettings s;
  s.frequencyMin = Text(twmin);
  s.frequencyMax = Text(twmax);
  s.gainMin = Text(tgmin);
  s.gainMax = Text(tgmax);
  s.delayMin = Text(tdmin);
  s.delayMax = Text(tdmax);
  s.frequencyScale = slog->itemIndex();
  s.frequencyUnit = sHertz->itemIndex();
  s.grid = splotg->isChecked();
  s.limits = splotl->isChecked();
  s.phase = splotp->isChecked();
  s.delay = splotd->isChecked();
  s.segments = Text(tsegmf);
  s.curveColors = scolor->itemIndex();
  s.plottedFunction = sfunction->itemIndex();
  return s;
}

void Tfparameters::Load(const PlotSettings& s) {
  twmin->setText(Text(s.frequencyMin));
  twmax->setText(Text(s.frequencyMax));
  tgmin->setText(Text(s.gainMin));
  tgmax->setText(Text(s.gainMax));
  tdmin->setText(Text(s.delayMin));
  tdmax->setText(Text(s.delayMax));
  slog->setItemIndex(s.frequencyScale);
  sHertz->setItemIndex(s.frequencyUnit);
  splotg->setChecked(s.grid);
  splotl->setChecked(s.limits);
  splotp->setChecked(s.phase);
  splotd->setChecked(s.delay);
  tsegmf->setText(Text(s.segments));
  scolor->setItemIndex(s.curveColors);
  sfunction->setItemIndex(s.plottedFunction);
}

void Tfparameters::twminExit() {
  Call(onInvalidate);
}

void Tfparameters::tsegmfExit() {
  Call(onInvalidate);
  RunReportingErrors(this, [this] {
    const std::string capped = CapSegments(Text(tsegmf));
    if (capped != Text(tsegmf)) tsegmf->setText(Text(capped));
  });
}

void Tfparameters::bapplyparametersClick() {
  Call(onApply);
}

}  // namespace velk
