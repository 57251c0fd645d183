#pragma once

#include <array>
#include <string>

#include "design/windows/limits_window.h"

namespace velk {

// "Band-pass frequency limits": lower stopband, lower passband, upper passband and upper
// stopband borders.
class Tfbplimits : public LimitsWindow {
  Q_OBJECT
 public:
  Tfbplimits();

  // The texts of tbpf1..tbpf4 as they stand now (BandLimits::bandPass).
  std::array<std::string, 4> Texts() const;

  QLineEdit* tbpf1;
  QLineEdit* tbpf2;
  QLineEdit* tbpf3;
  QLineEdit* tbpf4;
  QPushButton* bapplyfbp;
};

}  // namespace velk
