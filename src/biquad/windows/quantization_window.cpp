/*
 * Builds the quantisation form and keeps its word-length and fraction-bit boxes in step with the
 * chosen format. While qW.F is chosen, the boxes hold the user's texts. Choosing another format
 * stashes those texts in typedWordBits_ and typedFractionBits_, empties the boxes and makes them
 * read-only until ShowCoefficientBits fills them; choosing qW.F again restores the texts. Settings
 * reads the typed texts from the boxes or from the stash, whichever holds them. Buttons and the
 * check box reach the owner only through the std::function hooks, each called only when set.
 */
#include "biquad/windows/quantization_window.h"

#include <QCheckBox>
#include <QFont>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/radio_group.h"

namespace velk {

QuantizationWindow::QuantizationWindow()
    : ToolWindow(QStringLiteral("Quantisation"), 874, 147, 520, 560) {
  // The boxes start with the default texts; FormatChosen below moves them into the stash when the
  // default format is not qW.F.
  const QuantizationSettings defaults;
  formatSelector =
      new RadioGroup(QStringLiteral("Coefficient format"), {"f32", "q15", "q31", "qW.F"}, 4);
  wordBitsBox = new QLineEdit(QString::fromStdString(defaults.wordBits));
  fractionBitsBox = new QLineEdit(QString::fromStdString(defaults.fractionBits));
  bitsReasonLabel = new QLabel;
  bitsReasonLabel->setWordWrap(true);
  roundingSelector = new RadioGroup(QStringLiteral("Rounding"), {"to the nearest", "truncated"}, 2);
  allowanceBox = new QLineEdit(QString::fromStdString(defaults.allowance));
  drawnCheckBox = new QCheckBox(QStringLiteral("Draw the quantised cascade on the plots"));
  analyseButton = new QPushButton(QStringLiteral("Analyse"));
  logButton = new QPushButton(QStringLiteral("Log figures"));
  figuresView = new QPlainTextEdit;
  figuresView->setReadOnly(true);
  figuresView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  figuresView->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  formatSelector->setItemIndex(defaults.format);
  roundingSelector->setItemIndex(defaults.rounding);
  drawnCheckBox->setChecked(defaults.drawn);
  // Called by hand because the itemChanged connection is made only further down; onFormatChanged
  // is still empty here, so Call does nothing.
  FormatChosen();

  auto* boxes = new QFormLayout;
  boxes->addRow(QStringLiteral("Word length (bits)"), wordBitsBox);
  boxes->addRow(QStringLiteral("Fraction bits"), fractionBitsBox);
  boxes->addRow(QString(), bitsReasonLabel);
  boxes->addRow(QStringLiteral("Allowance beyond the limits (dB)"), allowanceBox);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(analyseButton);
  buttons->addWidget(logButton);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 2, 6, 2);
  layout->addWidget(formatSelector);
  layout->addLayout(boxes);
  layout->addWidget(roundingSelector);
  layout->addWidget(drawnCheckBox);
  layout->addLayout(buttons);
  layout->addWidget(figuresView, 1);

  connect(formatSelector, &RadioGroup::itemChanged, this, [this] { FormatChosen(); });
  connect(analyseButton, &QPushButton::clicked, this, [this] { Call(onAnalyseClicked); });
  connect(logButton, &QPushButton::clicked, this, [this] { Call(onLogClicked); });
  // clicked, not toggled: only the user's clicks reach onDrawnChanged, not the setChecked above.
  connect(drawnCheckBox, &QCheckBox::clicked, this, [this] { Call(onDrawnChanged); });
}

QuantizationWindow::~QuantizationWindow() {
  DisconnectControls();
}

QuantizationSettings QuantizationWindow::Settings() const {
  const QString word = typedTextsShown_ ? wordBitsBox->text() : typedWordBits_;
  const QString fraction = typedTextsShown_ ? fractionBitsBox->text() : typedFractionBits_;
  return {formatSelector->itemIndex(),
          word.toStdString(),
          fraction.toStdString(),
          roundingSelector->itemIndex(),
          allowanceBox->text().toStdString(),
          drawnCheckBox->isChecked()};
}

void QuantizationWindow::ShowLines(const std::vector<std::string>& lines) {
  QString text;
  for (const std::string& line : lines) text += QString::fromStdString(line) + QLatin1Char('\n');
  figuresView->setPlainText(text);
}

void QuantizationWindow::ShowCoefficientBits(const CoefficientBits& bits) {
  // Returns while qW.F is chosen, so figures never overwrite the user's typed texts.
  if (FixedPointChosen()) return;
  wordBitsBox->setText(QString::fromStdString(bits.wordBits));
  fractionBitsBox->setText(QString::fromStdString(bits.fractionBits));
  bitsReasonLabel->setText(QString::fromStdString(bits.reason));
}

bool QuantizationWindow::FixedPointChosen() const {
  // Item 3 is qW.F, the fourth of the selector's items.
  return formatSelector->itemIndex() == 3;
}

void QuantizationWindow::FormatChosen() {
  const bool fixed = FixedPointChosen();
  // Moves between f32, q15 and q31 take neither branch, so the stash survives them and the boxes
  // keep the previous format's figures until ShowCoefficientBits replaces them.
  if (typedTextsShown_ && !fixed) {
    typedWordBits_ = wordBitsBox->text();
    typedFractionBits_ = fractionBitsBox->text();
    wordBitsBox->clear();
    fractionBitsBox->clear();
  } else if (!typedTextsShown_ && fixed) {
    wordBitsBox->setText(typedWordBits_);
    fractionBitsBox->setText(typedFractionBits_);
    bitsReasonLabel->clear();
  }
  typedTextsShown_ = fixed;
  wordBitsBox->setReadOnly(!fixed);
  fractionBitsBox->setReadOnly(!fixed);
  // Called last, so a handler that calls ShowCoefficientBits finds the boxes already read-only and
  // typedTextsShown_ already updated.
  Call(onFormatChanged);
}

}  // namespace velk
