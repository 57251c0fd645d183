#pragma once

#include <string>

namespace velk {

// The Approximation window's controls: item indexes of the three selectors and the texts of
// the boxes, as they stand when an operation reads them.
struct ApproximationSettings {
  int filterType = 0;     // stype: Low-pass, High-pass, Band-pass, Band-reject
  int approximation = 0;  // sapproximation: Butterworth ... Irregular
  std::string order = "5";
  int timeKind = 0;  // sanadig: Continuous, Digital bilinear, Digital LDI
  std::string sampling = "10";
  std::string amin = "40";
  std::string amax = "1";
  std::string title = "filter1";
  std::string number = "1";  // tnumber, the design being edited, 1-based
};

}  // namespace velk
