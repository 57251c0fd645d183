#pragma once

#include <array>
#include <string>

#include "design/windows/limits_window.h"

namespace velk {

// "Band-reject frequency limits": lower passband, lower stopband, upper stopband and upper
// passband borders.
class Tfbrlimits : public LimitsWindow {
  Q_OBJECT
 public:
  Tfbrlimits();

  // The texts of tbrf1..tbrf4 as they stand now (BandLimits::bandReject).
  std::array<std::string, 4> Texts() const;

  QLineEdit* tbrf1;
  QLineEdit* tbrf2;
  QLineEdit* tbrf3;
  QLineEdit* tbrf4;
  QPushButton* bapplyfbr;
};

}  // namespace velk
