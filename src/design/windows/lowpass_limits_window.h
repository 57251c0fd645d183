#pragma once

#include <array>
#include <string>

#include "design/windows/limits_window.h"

namespace velk {

// "Low-pass filter frequency limits": the passband and stopband borders.
class Tflplimits : public LimitsWindow {
  Q_OBJECT
 public:
  Tflplimits();

  // The texts of tlpf1, tlpf2 as they stand now (BandLimits::lowPass).
  std::array<std::string, 2> Texts() const;

  QLineEdit* tlpf1;
  QLineEdit* tlpf2;
  QPushButton* bapplyflp;
};

}  // namespace velk
