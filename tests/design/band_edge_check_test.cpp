#include "design/band_edge_check.h"

#include <gtest/gtest.h>

#include "core/frequency_unit.h"
#include "core/text_conversion.h"
#include "design/read_design_spec.h"
#include "design/transform_fixture.h"

namespace velk {
namespace {

using Lines = std::vector<std::string>;

struct Case {
  const char* name;
  int type;
  std::vector<std::string> boxes;  // the type's window; empty for the defaults
  int timeKind;
  int unit;
  const char* refusal;  // nullptr when the edges are accepted
};

BandLimits WithBoxes(int type, const std::vector<std::string>& boxes) {
  BandLimits limits;
  if (boxes.empty()) return limits;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (type == kLowPass) limits.lowPass.at(i) = boxes[i];
    if (type == kHighPass) limits.highPass.at(i) = boxes[i];
    if (type == kBandPass) limits.bandPass.at(i) = boxes[i];
    if (type == kBandReject) limits.bandReject.at(i) = boxes[i];
  }
  return limits;
}

TEST(CheckBandEdges, AcceptsPositiveIncreasingEdgesBelowHalfTheSamplingFrequency) {
  const char* positive = "Band edges must be positive.";
  const char* increasing = "Band edges must be in increasing order.";
  const char* belowHz =
      "Band edges of a digital design must be below half the sampling frequency (5 Hz).";
  const char* belowRad =
      "Band edges of a digital design must be below half the sampling frequency (31.4159 rad/s).";
  const int rad = kUnitRadiansPerSecond, hz = kUnitHertz;
  const Case cases[] = {
      {"low-pass defaults", kLowPass, {}, kContinuous, rad, nullptr},
      {"high-pass defaults", kHighPass, {}, kContinuous, rad, nullptr},
      {"band-pass defaults", kBandPass, {}, kContinuous, rad, nullptr},
      {"band-reject defaults", kBandReject, {}, kContinuous, rad, nullptr},
      {"band-pass defaults, digital", kBandPass, {}, kLdi, hz, nullptr},
      {"zero edge", kLowPass, {"0", "1.2"}, kContinuous, rad, positive},
      {"negative stopband edge",
       kBandPass,
       {"-0.5", "0.8", "1.25", "2"},
       kContinuous,
       rad,
       positive},
      {"equal edges", kHighPass, {"1.2", "1.2"}, kContinuous, rad, increasing},
      {"passband above stopband", kLowPass, {"1.3", "1.2"}, kContinuous, rad, increasing},
      {"inner edges swapped",
       kBandReject,
       {"0.5", "1.25", "0.8", "2"},
       kContinuous,
       rad,
       increasing},
      {"continuous edges above fs/2", kLowPass, {"100", "200"}, kContinuous, hz, nullptr},
      {"bilinear, Hz, just below fs/2", kLowPass, {"1", "4.99"}, kBilinear, hz, nullptr},
      {"bilinear, Hz, at fs/2", kLowPass, {"1", "5"}, kBilinear, hz, belowHz},
      {"LDI, Hz, last edge above fs/2", kBandPass, {"0.5", "0.8", "1.25", "6"}, kLdi, hz, belowHz},
      {"bilinear, rad/s, below π·fs", kHighPass, {"1", "31.4"}, kBilinear, rad, nullptr},
      {"bilinear, rad/s, above π·fs", kHighPass, {"1", "31.5"}, kBilinear, rad, belowRad},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Design d;
    d.spec.timeKind = c.timeKind;
    d.spec.samplingFrequency = 10;
    testing::CapturedLog out;
    const bool accepted =
        CheckBandEdges(ReadBandEdges(WithBoxes(c.type, c.boxes), c.type), d.spec.timeKind,
                       d.spec.samplingFrequency, c.unit, out.log);
    EXPECT_EQ(accepted, c.refusal == nullptr);
    EXPECT_EQ(out.lines, c.refusal ? Lines{c.refusal} : Lines{});
  }
}

TEST(ReadBandEdges, ABoxThatIsNotANumberFailsItsConversion) {
  for (const int type : {kLowPass, kHighPass, kBandPass, kBandReject}) {
    SCOPED_TRACE(type);
    EXPECT_THROW(ReadBandEdges(WithBoxes(type, {"1", "x"}), type), NotANumber);
  }
}

TEST(ReadBandEdges, ReadsTheBoxesOfTheSelectedWindowInOrder) {
  BandLimits limits;
  limits.lowPass = {"1", "2"};
  limits.highPass = {"3", "4"};
  limits.bandPass = {"5", "6", "7", "8"};
  limits.bandReject = {"9", "10", "11", "12"};
  using Edges = std::vector<long double>;
  EXPECT_EQ(ReadBandEdges(limits, kLowPass), (Edges{1, 2}));
  EXPECT_EQ(ReadBandEdges(limits, kHighPass), (Edges{3, 4}));
  EXPECT_EQ(ReadBandEdges(limits, kBandPass), (Edges{5, 6, 7, 8}));
  EXPECT_EQ(ReadBandEdges(limits, kBandReject), (Edges{9, 10, 11, 12}));
}

}  // namespace
}  // namespace velk
