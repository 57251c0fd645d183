#pragma once

#include <vector>

class QLineEdit;
class QPushButton;

namespace velk {

// Return (or Enter) in any of `boxes` clicks `designButton`, after the box has taken its edit:
// the box's own handlers of the edit (connected before this call) run first, so that the design
// is made from what was typed and the edit does not clear it afterwards.
void DesignOnReturn(QPushButton* designButton, const std::vector<QLineEdit*>& boxes);

}  // namespace velk
