/*
 * Builds the Approximation window: radio groups for filter type, approximation, time kind and
 * matched edges, the number and check boxes, the title and design-number boxes, and the Design
 * button, each forwarding to a handler member. Settings reads every control into an
 * ApproximationSettings, and Load writes one back with the two check boxes' signals blocked.
 * ShowBoxesInUse derives from Settings which controls are live and runs after construction, after
 * each load and after each choice routed through ChoiceEdited. Number boxes report only when left
 * after a user edit, passing the box itself to onNumberBoxEdited.
 */
#include "design/windows/approximation_window.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include "core/design.h"
#include "core/utf8_text.h"
#include "design/request_box_checks.h"
#include "platform/radio_group.h"

namespace velk {

namespace {

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

// Refuses an edit that would make the title longer than kMaxTitleLength characters (code points:
// QLineEdit's own limit counts UTF-16 units, two for a character beyond U+FFFF).
class TitleLengthValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& text, int&) const override {
    // Invalid refuses the keystroke outright, so the box never holds an over-long title. For
    // example, at exactly kMaxTitleLength characters, one more typed character is rejected.
    return CodePointCount(text.toStdString()) <= kMaxTitleLength ? Acceptable : Invalid;
  }
};

}  // namespace

ApproximationWindow::ApproximationWindow()
    : ToolWindow(QStringLiteral("Approximation"), 873, 470, 410, 351) {
  // A default-constructed settings object supplies the boxes' first texts, so a new window shows
  // an untouched design's settings.
  const ApproximationSettings defaults;
  filterTypeSelector = new RadioGroup(QStringLiteral("Filter type"),
                                      {"Low-pass", "High-pass", "Band-pass", "Band-reject"}, 4);
  approximationSelector = new RadioGroup(QStringLiteral("Approximation"),
                                         {"Butterworth", "Chebyshev", "Inverse Chebyshev",
                                          "Elliptic", "Irregular", "Bessel", "Legendre"},
                                         2);
  orderBox = new QLineEdit(Text(defaults.order));
  leastOrderBox = new QCheckBox(QStringLiteral("Least order from the limits"));
  timeKindSelector =
      new RadioGroup(QStringLiteral("Time"), {"Continuous", "Digital bilinear", "Digital LDI"}, 3);
  samplingFrequencyBox = new QLineEdit(Text(defaults.sampling));
  aminBox = new QLineEdit(Text(defaults.amin));
  aminUnusedNote = new QLabel(QStringLiteral("Not used by Bessel and Legendre designs"));
  aminUnusedNote->setStyleSheet(QStringLiteral("color: gray"));
  aminUnusedNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The note's place keeps its height while the note is hidden, so that no row below moves when
  // the approximation changes.
  QSizePolicy notePolicy = aminUnusedNote->sizePolicy();
  notePolicy.setRetainSizeWhenHidden(true);
  aminUnusedNote->setSizePolicy(notePolicy);
  auto* notePlace = new QWidget;
  auto* notePlaceLayout = new QVBoxLayout(notePlace);
  notePlaceLayout->setContentsMargins(0, 0, 0, 0);
  notePlaceLayout->addWidget(aminUnusedNote);
  amaxBox = new QLineEdit(Text(defaults.amax));
  matchSelector =
      new RadioGroup(QStringLiteral("Match exactly"), {"Passband", "Stopband", "Both"}, 3);
  delayNormalizedBox =
      new QCheckBox(QStringLiteral("Normalise by the group delay at zero frequency"));
  groupDelayBox = new QLineEdit(Text(defaults.groupDelay));
  designButton = new QPushButton(QStringLiteral("Design"));
  titleBox = new QLineEdit(Text(defaults.title));
  // The validator is parented to the title box, so it is deleted with it.
  titleBox->setValidator(new TitleLengthValidator(titleBox));
  titleBox->setToolTip(QStringLiteral("At most %1 characters. The title names the design's files: "
                                      "no /, no control characters, not . or ..")
                           .arg(kMaxTitleLength));
  designNumberBox = new QLineEdit(Text(defaults.number));
  designNumberBox->setStyleSheet(QStringLiteral("color: red"));
  auto* numberLabel = new QLabel(QStringLiteral("Design #"));
  numberLabel->setStyleSheet(QStringLiteral("color: red"));

  auto* boxes = new QFormLayout;
  boxes->setVerticalSpacing(2);
  boxes->addRow(QStringLiteral("Order of low-pass prototype"), orderBox);
  boxes->addRow(QString(), leastOrderBox);
  boxes->addRow(timeKindSelector);
  boxes->addRow(QStringLiteral("Sampling frequency (Hz)"), samplingFrequencyBox);
  boxes->addRow(QStringLiteral("Minimum stopband attenuation (dB)"), aminBox);
  // The note's container takes the whole form row, so it is not tied to a label column.
  boxes->addRow(notePlace);  // across the row: the window is as wide with it as without
  boxes->addRow(QStringLiteral("Maximum passband attenuation (dB)"), amaxBox);
  boxes->addRow(matchSelector);
  boxes->addRow(delayNormalizedBox);
  boxes->addRow(QStringLiteral("Group delay (s)"), groupDelayBox);
  boxes->addRow(QStringLiteral("Title"), titleBox);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(designButton);
  bottom->addStretch();
  bottom->addWidget(numberLabel);
  bottom->addWidget(designNumberBox);
  designNumberBox->setMaximumWidth(40);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(2);
  layout->addWidget(filterTypeSelector);
  layout->addWidget(approximationSelector);
  layout->addLayout(boxes);
  layout->addLayout(bottom);
  layout->addStretch();  // a taller dock leaves its room below the controls

  // Call skips a handler that is not yet set.
  connect(designButton, &QPushButton::clicked, this, [this] { Call(onDesignClicked); });
  connect(filterTypeSelector, &RadioGroup::itemChanged, this,
          [this] { Call(onFilterTypeChanged); });
  connect(approximationSelector, &RadioGroup::itemChanged, this, [this] { ChoiceEdited(); });
  // The time kind only reports the edit. It does not rerun ShowBoxesInUse.
  connect(timeKindSelector, &RadioGroup::itemChanged, this, [this] { Call(onRequestEdited); });
  connect(matchSelector, &RadioGroup::itemChanged, this, [this] { ChoiceEdited(); });
  connect(leastOrderBox, &QCheckBox::toggled, this, [this](bool checked) {
    // Made read-only before ChoiceEdited, so handlers see the order box already locked.
    orderBox->setReadOnly(checked);
    ChoiceEdited();
  });
  // Toggling runs ShowBoxesInUse, which enables or disables the group delay box.
  connect(delayNormalizedBox, &QCheckBox::toggled, this, [this] { ChoiceEdited(); });
  // A box is checked, and the design cleared, only when it was edited.
  for (QLineEdit* box : {orderBox, samplingFrequencyBox, aminBox, amaxBox, groupDelayBox}) {
    connect(box, &QLineEdit::editingFinished, this, [this, box] {
      // isModified is set by typing, not by setText, so a box filled by Load or passed through by
      // focus does nothing.
      if (!box->isModified()) return;
      // Cleared so that Return followed by leaving the box, which both emit editingFinished, calls
      // the handler once.
      box->setModified(false);
      // The box is passed so that one handler can tell the five boxes apart.
      if (onNumberBoxEdited) onNumberBoxEdited(box);
    });
  }
  // The title handler runs on every leave, edited or not.
  connect(titleBox, &QLineEdit::editingFinished, this, [this] { Call(onTitleLeft); });
  connect(designNumberBox, &QLineEdit::editingFinished, this, [this] {
    if (!designNumberBox->isModified()) return;
    designNumberBox->setModified(false);
    Call(onDesignNumberEdited);
  });
  // Sets the note and the delay controls for the default settings.
  ShowBoxesInUse();
}

ApproximationWindow::~ApproximationWindow() {
  // Runs while the child controls still exist: Qt deletes children only later, in the QWidget
  // destructor.
  DisconnectControls();
}

ApproximationSettings ApproximationWindow::Settings() const {
  ApproximationSettings s;
  s.filterType = filterTypeSelector->itemIndex();
  s.approximation = approximationSelector->itemIndex();
  s.order = orderBox->text().toStdString();
  s.leastOrder = leastOrderBox->isChecked();
  s.match = matchSelector->itemIndex();
  s.timeKind = timeKindSelector->itemIndex();
  s.sampling = samplingFrequencyBox->text().toStdString();
  s.amin = aminBox->text().toStdString();
  s.amax = amaxBox->text().toStdString();
  // OffersDelayNormalization reads the fields filled above, so this line must follow them. A box
  // left checked after switching away from Bessel reads as false here.
  s.delayNormalized = delayNormalizedBox->isChecked() && OffersDelayNormalization(s);
  s.groupDelay = groupDelayBox->text().toStdString();
  s.title = titleBox->text().toStdString();
  // Read here, although Load leaves this box as typed.
  s.number = designNumberBox->text().toStdString();
  return s;
}

void ApproximationWindow::Load(const ApproximationSettings& s) {
  filterTypeSelector->setItemIndex(s.filterType);
  approximationSelector->setItemIndex(s.approximation);
  orderBox->setText(Text(s.order));
  {
    // Blocks toggled, so loading neither calls ChoiceEdited nor reaches onRequestEdited. The
    // blocker ends with its scope.
    const QSignalBlocker quiet(leastOrderBox);
    leastOrderBox->setChecked(s.leastOrder);
  }
  // Set by hand because the blocked toggle did not run the lambda that normally does it.
  orderBox->setReadOnly(s.leastOrder);
  timeKindSelector->setItemIndex(s.timeKind);
  samplingFrequencyBox->setText(Text(s.sampling));
  amaxBox->setText(Text(s.amax));
  aminBox->setText(Text(s.amin));
  matchSelector->setItemIndex(s.match);
  {
    const QSignalBlocker quiet(delayNormalizedBox);
    delayNormalizedBox->setChecked(s.delayNormalized);
  }
  groupDelayBox->setText(Text(s.groupDelay));
  titleBox->setText(Text(s.title));
  // Run once all controls are set, since the blocked toggles did not trigger it.
  ShowBoxesInUse();
}

void ApproximationWindow::ShowBoxesInUse() {
  const ApproximationSettings s = Settings();
  aminUnusedNote->setVisible(!UsesStopbandAttenuation(s));
  delayNormalizedBox->setEnabled(OffersDelayNormalization(s));
  // Uses the derived flag, so a box still checked for a non-Bessel design leaves the group delay
  // box disabled.
  groupDelayBox->setEnabled(s.delayNormalized);
}

void ApproximationWindow::ChoiceEdited() {
  // Run before the handler, so the handler sees the controls already enabled or disabled for the
  // new choice.
  ShowBoxesInUse();
  Call(onRequestEdited);
}

}  // namespace velk
