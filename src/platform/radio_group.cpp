/*
 * Fills a grid row by row with radio buttons whose group ids are their item positions. It emits
 * itemChanged only when a button becomes checked while signalsEnabled_ is set.
 */
#include "platform/radio_group.h"

#include <QGridLayout>
#include <QRadioButton>

namespace velk {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(6, 2, 6, 2);
  layout->setVerticalSpacing(0);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i]);
    buttons_->addButton(button, i);
    // With 2 columns, item 3 goes to row 1, column 1.
    layout->addWidget(button, i / columns, i % columns);
  }
  buttons_->button(0)->setChecked(true);
  connect(buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    // idToggled also fires for the button being unchecked; passing only `checked` gives one signal
    // per change.
    if (checked && signalsEnabled_) emit itemChanged(id);
  });
}

void RadioGroup::setItemIndex(int index) {
  QAbstractButton* button = buttons_->button(index);
  // An index with no button leaves the selection unchanged.
  if (!button) return;
  signalsEnabled_ = false;
  button->setChecked(true);
  signalsEnabled_ = true;
}

}  // namespace velk
