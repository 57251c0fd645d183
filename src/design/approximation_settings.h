#pragma once

#include <string>

namespace velk {

// The Approximation window's controls: item indexes of the three selectors and the texts of
// the boxes, as they stand when an operation reads them.
struct ApproximationSettings {
  int filterType = 0;     // Low-pass, High-pass, Band-pass, Band-reject
  int approximation = 0;  // Butterworth ... Irregular, Bessel, Legendre
  std::string order = "5";
  bool leastOrder = false;      // the order is the least the limits allow
  int match = 0;                // the edges matched exactly: Passband, Stopband, Both
  int timeKind = 0;             // Continuous, Digital bilinear, Digital LDI
  std::string sampling = "10";  // the sampling frequency, Hz
  std::string amin = "40";
  std::string amax = "1";
  bool delayNormalized = false;  // a Bessel low-pass normalised by its group delay
  std::string groupDelay = "1";  // s
  std::string title = "filter1";
  std::string number = "1";  // the design being edited, 1-based
};

}  // namespace velk
