#pragma once

#include <array>
#include <string>

#include "design/windows/limits_window.h"

namespace velk {

// "Low-pass filter frequency limits": the passband and stopband borders.
class LowPassLimitsWindow : public LimitsWindow {
  Q_OBJECT
 public:
  LowPassLimitsWindow();

  // The two edges in window order as they stand now (BandLimits::lowPass).
  std::array<std::string, 2> Texts() const;

  QLineEdit* passbandEdgeBox;
  QLineEdit* stopbandEdgeBox;
  QPushButton* applyButton;
};

}  // namespace velk
