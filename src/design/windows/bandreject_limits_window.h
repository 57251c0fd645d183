#pragma once

#include <array>
#include <string>

#include "design/windows/limits_window.h"

namespace velk {

// "Band-reject frequency limits": lower passband, lower stopband, upper stopband and upper
// passband borders.
class BandRejectLimitsWindow : public LimitsWindow {
  Q_OBJECT
 public:
  BandRejectLimitsWindow();

  // The four edges in window order as they stand now (BandLimits::bandReject).
  std::array<std::string, 4> Texts() const;

  QLineEdit* lowerPassbandEdgeBox;
  QLineEdit* lowerStopbandEdgeBox;
  QLineEdit* upperStopbandEdgeBox;
  QLineEdit* upperPassbandEdgeBox;
  QPushButton* applyButton;
};

}  // namespace velk
