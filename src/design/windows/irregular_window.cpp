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

std::string TextOf(const QLineEdit* box) {
  return box->text().toStdString();
}

}  // namespace

Tfirregular::Tfirregular()
    : ToolWindow(QStringLiteral("Irregular filter requests"), 466, 219, 295, 232) {
  const IrregularSettings defaults;
  tpx = AddBox(defaults.tpx, &Tfirregular::tpxExit);
  tpy = AddBox(defaults.tpy, &Tfirregular::tpyExit);
  tchangefx = AddBox(defaults.tchangefx, &Tfirregular::tchangefxExit);
  tfxto = AddBox(defaults.tfxto, &Tfirregular::tfxtoExit);
  tchangeAx = AddBox(defaults.tchangeAx, &Tfirregular::tchangeAxExit);
  tchangefy = AddBox(defaults.tchangefy, &Tfirregular::tchangefyExit);
  tfyto = AddBox(defaults.tfyto, &Tfirregular::tfytoExit);
  tchangeAy = AddBox(defaults.tchangeAy, &Tfirregular::tchangeAyExit);
  blistf = new QPushButton(QStringLiteral("List extremes"));
  bcomplete = new QPushButton(QStringLiteral("Complete design"));
  bhelpir = new QPushButton(QStringLiteral("?"));
  bhelpir->setMaximumWidth(30);
  // The values are written "%Lg": room for the widest, such as "-1.23457e-05", in every box.
  const int valueWidth = tfxto->fontMetrics().horizontalAdvance(QStringLiteral("-1.23457e-05 "));
  for (QLineEdit* box : {tfxto, tfyto, tchangeAx, tchangeAy}) {
    box->setMinimumWidth(valueWidth + 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                         box->textMargins().left() + box->textMargins().right() + 6);
  }

  // Label, box and, for the two value boxes, "to" and the value beside the extreme number.
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(2);
  const auto row = [grid](int r, const char* label, QLineEdit* box) {
    grid->addWidget(new QLabel(QString::fromUtf8(label)), r, 0);
    grid->addWidget(box, r, 1);
  };
  row(0, "Atten. zeros at zero", tpx);
  row(1, "Trans. zeros at infinity", tpy);
  row(2, "Change fx", tchangefx);
  grid->addWidget(new QLabel(QStringLiteral("to")), 2, 2);
  grid->addWidget(tfxto, 2, 3);
  row(3, "Passband att (dB)", tchangeAx);
  row(4, "Change fy", tchangefy);
  grid->addWidget(new QLabel(QStringLiteral("to")), 4, 2);
  grid->addWidget(tfyto, 4, 3);
  row(5, "Stopband att (dB)", tchangeAy);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(blistf);
  buttons->addWidget(bcomplete);
  buttons->addWidget(bhelpir);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(buttons);

  connect(blistf, &QPushButton::clicked, this, [this] { Call(blistfClick); });
  connect(bcomplete, &QPushButton::clicked, this, [this] { Call(bcompleteClick); });
  connect(bhelpir, &QPushButton::clicked, this, [this] { Call(bhelpirClick); });
}

Tfirregular::~Tfirregular() {
  DisconnectControls();
}

QLineEdit* Tfirregular::AddBox(const std::string& text,
                               std::function<void()> Tfirregular::*handler) {
  auto* box = new QLineEdit(Text(text));
  // Leaving a box acts only when the box was edited: moving through the window changes nothing.
  connect(box, &QLineEdit::editingFinished, this, [this, box, handler] {
    if (!box->isModified()) return;
    box->setModified(false);
    Call(this->*handler);
  });
  return box;
}

IrregularSettings Tfirregular::Settings() const {
  IrregularSettings s;
  s.tpx = TextOf(tpx);
  s.tpy = TextOf(tpy);
  s.tchangefx = TextOf(tchangefx);
  s.tfxto = TextOf(tfxto);
  s.tchangeAx = TextOf(tchangeAx);
  s.tchangefy = TextOf(tchangefy);
  s.tfyto = TextOf(tfyto);
  s.tchangeAy = TextOf(tchangeAy);
  return s;
}

void Tfirregular::Load(const IrregularSettings& s) {
  tpx->setText(Text(s.tpx));
  tpy->setText(Text(s.tpy));
  tchangefx->setText(Text(s.tchangefx));
  tfxto->setText(Text(s.tfxto));
  tchangeAx->setText(Text(s.tchangeAx));
  tchangefy->setText(Text(s.tchangefy));
  tfyto->setText(Text(s.tfyto));
  tchangeAy->setText(Text(s.tchangeAy));
}

}  // namespace velk
