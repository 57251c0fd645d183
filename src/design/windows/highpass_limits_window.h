#pragma once

#include <array>
#include <string>

#include "design/windows/limits_window.h"

namespace velk {

// "High-pass filter frequency limits": the stopband and passband borders.
class Tfhplimits : public LimitsWindow {
  Q_OBJECT
 public:
  Tfhplimits();

  // The texts of thpf1, thpf2 as they stand now (BandLimits::highPass).
  std::array<std::string, 2> Texts() const;

  QLineEdit* thpf1;
  QLineEdit* thpf2;
  QPushButton* bapplyfhp;
};

}  // namespace velk
