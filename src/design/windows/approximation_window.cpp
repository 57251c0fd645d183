#include "design/windows/approximation_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/design.h"
#include "platform/radio_group.h"

namespace velk {

namespace {

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

Tfapproximation::Tfapproximation()
    : ToolWindow(QStringLiteral("Approximation"), 873, 470, 410, 351) {
  const ApproximationSettings defaults;
  stype = new RadioGroup(QStringLiteral("Filter type"),
                         {"Low-pass", "High-pass", "Band-pass", "Band-reject"}, 4);
  sapproximation =
      new RadioGroup(QStringLiteral("Approximation"),
                     {"Butterworth", "Chebyshev", "Inverse Chebyshev", "Elliptic", "Irregular"}, 2);
  torder = new QLineEdit(Text(defaults.order));
  sanadig =
      new RadioGroup(QStringLiteral("Time"), {"Continuous", "Digital bilinear", "Digital LDI"}, 3);
  tsampling = new QLineEdit(Text(defaults.sampling));
  tamin = new QLineEdit(Text(defaults.amin));
  tamax = new QLineEdit(Text(defaults.amax));
  bapplyapprox = new QPushButton(QStringLiteral("Design"));
  ttitle = new QLineEdit(Text(defaults.title));
  ttitle->setMaxLength(kMaxTitleLength);
  tnumber = new QLineEdit(Text(defaults.number));
  tnumber->setStyleSheet(QStringLiteral("color: red"));
  auto* numberLabel = new QLabel(QStringLiteral("Design #"));
  numberLabel->setStyleSheet(QStringLiteral("color: red"));

  auto* boxes = new QFormLayout;
  boxes->setVerticalSpacing(2);
  boxes->addRow(QStringLiteral("Order of low-pass prototype"), torder);
  boxes->addRow(sanadig);
  boxes->addRow(QStringLiteral("Sampling frequency (Hz)"), tsampling);
  boxes->addRow(QStringLiteral("Minimum stopband attenuation (dB)"), tamin);
  boxes->addRow(QStringLiteral("Maximum passband attenuation (dB)"), tamax);
  boxes->addRow(QStringLiteral("Title"), ttitle);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(bapplyapprox);
  bottom->addStretch();
  bottom->addWidget(numberLabel);
  bottom->addWidget(tnumber);
  tnumber->setMaximumWidth(40);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(2);
  layout->addWidget(stype);
  layout->addWidget(sapproximation);
  layout->addLayout(boxes);
  layout->addLayout(bottom);

  connect(bapplyapprox, &QPushButton::clicked, this, [this] { Call(bapplyapproxClick); });
  connect(stype, &RadioGroup::itemChanged, this, [this] { Call(stypeClick); });
  connect(sapproximation, &RadioGroup::itemChanged, this, [this] { Call(sapproximationExit); });
  connect(sanadig, &RadioGroup::itemChanged, this, [this] { Call(sapproximationExit); });
  // Leaving a box clears the design only when the box was edited.
  for (QLineEdit* box : {torder, tsampling, tamin, tamax}) {
    connect(box, &QLineEdit::editingFinished, this, [this, box] {
      if (!box->isModified()) return;
      box->setModified(false);
      Call(sapproximationExit);
    });
  }
  connect(ttitle, &QLineEdit::editingFinished, this, [this] { Call(ttitleExit); });
  connect(tnumber, &QLineEdit::editingFinished, this, [this] {
    if (!tnumber->isModified()) return;
    tnumber->setModified(false);
    Call(tnumberExit);
  });
}

Tfapproximation::~Tfapproximation() {
  DisconnectControls();
}

ApproximationSettings Tfapproximation::Settings() const {
  ApproximationSettings s;
  s.filterType = stype->itemIndex();
  s.approximation = sapproximation->itemIndex();
  s.order = torder->text().toStdString();
  s.timeKind = sanadig->itemIndex();
  s.sampling = tsampling->text().toStdString();
  s.amin = tamin->text().toStdString();
  s.amax = tamax->text().toStdString();
  s.title = ttitle->text().toStdString();
  s.number = tnumber->text().toStdString();
  return s;
}

void Tfapproximation::Load(const ApproximationSettings& s) {
  const bool typeChanged = stype->itemIndex() != s.filterType;
  stype->setItemIndex(s.filterType);
  sapproximation->setItemIndex(s.approximation);
  torder->setText(Text(s.order));
  sanadig->setItemIndex(s.timeKind);
  tsampling->setText(Text(s.sampling));
  tamax->setText(Text(s.amax));
  tamin->setText(Text(s.amin));
  ttitle->setText(Text(s.title));
  if (typeChanged) Call(stypeClick);
}

}  // namespace velk
