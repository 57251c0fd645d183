#include "app/design_on_return.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <utility>

namespace velk {

void DesignOnReturn(QPushButton* designButton, const std::vector<QLineEdit*>& boxes) {
  for (QLineEdit* box : boxes) {
    // A box emits returnPressed and then editingFinished for the same key; the design waits for
    // the second, whose earlier handlers take the edit.
    auto returned = std::make_shared<bool>(false);
    QObject::connect(box, &QLineEdit::returnPressed, designButton,
                     [returned] { *returned = true; });
    QObject::connect(box, &QLineEdit::editingFinished, designButton, [returned, designButton] {
      if (!std::exchange(*returned, false)) return;
      if (designButton->isEnabled()) designButton->click();
    });
  }
}

}  // namespace velk
