#pragma once

#include <array>
#include <string>

#include "design/windows/limits_window.h"

namespace velk {

// "High-pass filter frequency limits": the stopband and passband borders.
class HighPassLimitsWindow : public LimitsWindow {
  Q_OBJECT
 public:
  HighPassLimitsWindow();

  // The two edges in window order as they stand now (BandLimits::highPass).
  std::array<std::string, 2> Texts() const;

  QLineEdit* stopbandEdgeBox;
  QLineEdit* passbandEdgeBox;
  QPushButton* applyButton;
};

}  // namespace velk
