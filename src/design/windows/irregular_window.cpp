/*
 * Builds the window of irregular-design requests: eight text boxes in a labelled grid, with each
 * extreme's value box on its number box's row, and three buttons below. AddBox creates each box
 * and ties leaving it after an edit to its own handler member, named by a pointer to member.
 * Settings and Load move the eight texts between the boxes and an IrregularSettings. Load calls no
 * handler, because setText clears the modified flag that AddBox's connection tests.
 */
#include "design/windows/irregular_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace velk {

namespace {

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

// Reads a box's current text as a std::string.
std::string TextOf(const QLineEdit* box) {
  return box->text().toStdString();
}

}  // namespace

IrregularWindow::IrregularWindow()
    : ToolWindow(QStringLiteral("Irregular filter requests"), 466, 219, 295, 232) {
  const IrregularSettings defaults;
  // The handler is passed as a member pointer and looked up only when the box is left, so handlers
  // assigned after construction still run.
  attenuationZerosAtZeroBox =
      AddBox(defaults.attenuationZerosAtZero, &IrregularWindow::onAttenuationZerosAtZeroEdited);
  transmissionZerosAtInfinityBox = AddBox(defaults.transmissionZerosAtInfinity,
                                          &IrregularWindow::onTransmissionZerosAtInfinityEdited);
  passbandExtremeNumberBox =
      AddBox(defaults.passbandExtremeNumber, &IrregularWindow::onPassbandExtremeNumberEdited);
  passbandExtremeValueBox =
      AddBox(defaults.passbandExtremeValue, &IrregularWindow::onPassbandExtremeValueEdited);
  passbandExtremeAttenuationBox = AddBox(defaults.passbandExtremeAttenuation,
                                         &IrregularWindow::onPassbandExtremeAttenuationEdited);
  stopbandExtremeNumberBox =
      AddBox(defaults.stopbandExtremeNumber, &IrregularWindow::onStopbandExtremeNumberEdited);
  stopbandExtremeValueBox =
      AddBox(defaults.stopbandExtremeValue, &IrregularWindow::onStopbandExtremeValueEdited);
  stopbandExtremeAttenuationBox = AddBox(defaults.stopbandExtremeAttenuation,
                                         &IrregularWindow::onStopbandExtremeAttenuationEdited);
  listExtremesButton = new QPushButton(QStringLiteral("List extremes"));
  completeDesignButton = new QPushButton(QStringLiteral("Complete design"));
  helpButton = new QPushButton(QStringLiteral("?"));
  helpButton->setMaximumWidth(30);
  // The values are written "%Lg": room for the widest, such as "-1.23457e-05", in every box.
  const int valueWidth =
      passbandExtremeValueBox->fontMetrics().horizontalAdvance(QStringLiteral("-1.23457e-05 "));
  for (QLineEdit* box : {passbandExtremeValueBox, stopbandExtremeValueBox,
                         passbandExtremeAttenuationBox, stopbandExtremeAttenuationBox}) {
    // Room for the sample text plus the frame on both sides, the text margins and six spare
    // pixels, so the widest value shows without scrolling.
    box->setMinimumWidth(valueWidth + 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                         box->textMargins().left() + box->textMargins().right() + 6);
  }

  // Label, box and, for the two value boxes, "to" and the value beside the extreme number.
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(2);
  // QGridLayout does not tie a label to its box, so the label text is also set as the box's
  // accessible name.
  const auto row = [grid](int r, const char* label, QLineEdit* box) {
    grid->addWidget(new QLabel(QString::fromUtf8(label)), r, 0);
    grid->addWidget(box, r, 1);
    box->setAccessibleName(QString::fromUtf8(label));
  };
  row(0, "Atten. zeros at zero", attenuationZerosAtZeroBox);
  row(1, "Trans. zeros at infinity", transmissionZerosAtInfinityBox);
  row(2, "Change fx", passbandExtremeNumberBox);
  // "to" in column 2 and the value in column 3 put the value beside the extreme number on the same
  // row.
  grid->addWidget(new QLabel(QStringLiteral("to")), 2, 2);
  grid->addWidget(passbandExtremeValueBox, 2, 3);
  // The value boxes are not placed through row(), so they get their accessible names here.
  passbandExtremeValueBox->setAccessibleName(QStringLiteral("fx value"));
  row(3, "Passband att (dB)", passbandExtremeAttenuationBox);
  row(4, "Change fy", stopbandExtremeNumberBox);
  grid->addWidget(new QLabel(QStringLiteral("to")), 4, 2);
  grid->addWidget(stopbandExtremeValueBox, 4, 3);
  stopbandExtremeValueBox->setAccessibleName(QStringLiteral("fy value"));
  row(5, "Stopband att (dB)", stopbandExtremeAttenuationBox);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(listExtremesButton);
  buttons->addWidget(completeDesignButton);
  buttons->addWidget(helpButton);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->addLayout(grid);
  // The stretch between the grid and the buttons keeps the buttons at the bottom of a taller
  // window.
  layout->addStretch();
  layout->addLayout(buttons);

  connect(listExtremesButton, &QPushButton::clicked, this, [this] { Call(onListExtremesClicked); });
  connect(completeDesignButton, &QPushButton::clicked, this,
          [this] { Call(onCompleteDesignClicked); });
  connect(helpButton, &QPushButton::clicked, this, [this] { Call(onHelpClicked); });
}

IrregularWindow::~IrregularWindow() {
  // Runs while the child controls still exist, before the QWidget destructor deletes them.
  DisconnectControls();
}

QLineEdit* IrregularWindow::AddBox(const std::string& text,
                                   std::function<void()> IrregularWindow::*handler) {
  auto* box = new QLineEdit(Text(text));
  // Leaving a box acts only when the box was edited: moving through the window changes nothing.
  connect(box, &QLineEdit::editingFinished, this, [this, box, handler] {
    // A box only passed through by focus, or filled by Load, has no modification and calls
    // nothing.
    if (!box->isModified()) return;
    // Cleared so that Return followed by leaving the box calls the handler once.
    box->setModified(false);
    // Dereferenced at call time, so this always uses the handler as it is currently set.
    Call(this->*handler);
  });
  return box;
}

IrregularSettings IrregularWindow::Settings() const {
  IrregularSettings s;
  s.attenuationZerosAtZero = TextOf(attenuationZerosAtZeroBox);
  s.transmissionZerosAtInfinity = TextOf(transmissionZerosAtInfinityBox);
  s.passbandExtremeNumber = TextOf(passbandExtremeNumberBox);
  s.passbandExtremeValue = TextOf(passbandExtremeValueBox);
  s.passbandExtremeAttenuation = TextOf(passbandExtremeAttenuationBox);
  s.stopbandExtremeNumber = TextOf(stopbandExtremeNumberBox);
  s.stopbandExtremeValue = TextOf(stopbandExtremeValueBox);
  s.stopbandExtremeAttenuation = TextOf(stopbandExtremeAttenuationBox);
  return s;
}

void IrregularWindow::Load(const IrregularSettings& s) {
  attenuationZerosAtZeroBox->setText(Text(s.attenuationZerosAtZero));
  transmissionZerosAtInfinityBox->setText(Text(s.transmissionZerosAtInfinity));
  passbandExtremeNumberBox->setText(Text(s.passbandExtremeNumber));
  passbandExtremeValueBox->setText(Text(s.passbandExtremeValue));
  passbandExtremeAttenuationBox->setText(Text(s.passbandExtremeAttenuation));
  stopbandExtremeNumberBox->setText(Text(s.stopbandExtremeNumber));
  stopbandExtremeValueBox->setText(Text(s.stopbandExtremeValue));
  stopbandExtremeAttenuationBox->setText(Text(s.stopbandExtremeAttenuation));
}

}  // namespace velk
