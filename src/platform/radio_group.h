#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace velk {

// A captioned group of radio buttons laid out in `columns` columns; the item index is the
// button's position in `items`.
class RadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  RadioGroup(const QString& caption, const QStringList& items, int columns,
             QWidget* parent = nullptr);

  int itemIndex() const { return buttons_->checkedId(); }
  // Selects an item without signalling a click.
  void setItemIndex(int index);

 signals:
  // The user clicked an item that was not selected.
  void itemChanged(int index);

 private:
  QButtonGroup* buttons_;
  bool signalsEnabled_ = true;
};

}  // namespace velk
