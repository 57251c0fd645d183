#pragma once

#include <array>
#include <string>

#include "design/windows/limits_window.h"

namespace velk {

// "Band-pass frequency limits": lower stopband, lower passband, upper passband and upper
// stopband borders.
class BandPassLimitsWindow : public LimitsWindow {
  Q_OBJECT
 public:
  BandPassLimitsWindow();

  // The four edges in window order as they stand now (BandLimits::bandPass).
  std::array<std::string, 4> Texts() const;

  QLineEdit* lowerStopbandEdgeBox;
  QLineEdit* lowerPassbandEdgeBox;
  QLineEdit* upperPassbandEdgeBox;
  QLineEdit* upperStopbandEdgeBox;
  QPushButton* applyButton;
};

}  // namespace velk
