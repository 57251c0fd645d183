#pragma once

#include <array>
#include <string>

namespace velk {

// The texts of the four band-limit windows' boxes, in window order, as the user typed them. The
// boxes are read each time a design runs or the limits mask is drawn; they are not stored in any
// design. Numbers are in the frequency unit chosen in the plot settings.
struct BandLimits {
  std::array<std::string, 2> lowPass{"1", "1.2"};   // passband edge, stopband edge
  std::array<std::string, 2> highPass{"1", "1.2"};  // stopband edge, passband edge
  // lower stopband, lower passband, upper passband, upper stopband edge
  std::array<std::string, 4> bandPass{"0.5", "0.8", "1.25", "2"};
  // lower passband, lower stopband, upper stopband, upper passband edge
  std::array<std::string, 4> bandReject{"0.5", "0.8", "1.25", "2"};
};

}  // namespace velk
