/*
 * Tests the reading and checking of typed band edges. Each case names a filter type, texts for
 * that type's limits window, a time kind and a unit. WithBoxes puts the texts into a BandLimits,
 * ReadBandEdges turns the selected window's texts into numbers, and CheckBandEdges judges them
 * against a sampling frequency of 10, writing at most one refusal line to a captured log. Two
 * further tests show that a text that is not a number throws NotANumber, and that each type reads
 * only its own window, in order.
 */
#include "design/band_edge_check.h"

#include <gtest/gtest.h>

#include "core/frequency_unit.h"
#include "core/text_conversion.h"
#include "design/read_design_request.h"
#include "design/transform_fixture.h"

namespace velk {
namespace {

using Lines = std::vector<std::string>;

struct Case {
  const char* name;
  FilterType type;
  // Texts for the window of `type` only, in box order; the other windows always keep their
  // defaults.
  std::vector<std::string> boxes;  // the type's window; empty for the defaults
  TimeKind timeKind;
  FrequencyUnit unit;
  // The single line the log must hold when the edges are refused.
  const char* refusal;  // nullptr when the edges are accepted
};

// Copies box i into slot i of the window chosen by `type`; slots past the end of `boxes` keep
// their defaults, and an empty list returns a default BandLimits.
BandLimits WithBoxes(FilterType type, const std::vector<std::string>& boxes) {
  BandLimits limits;
  if (boxes.empty()) return limits;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (type == FilterType::kLowPass) limits.lowPass.at(i) = boxes[i];
    if (type == FilterType::kHighPass) limits.highPass.at(i) = boxes[i];
    if (type == FilterType::kBandPass) limits.bandPass.at(i) = boxes[i];
    if (type == FilterType::kBandReject) limits.bandReject.at(i) = boxes[i];
  }
  return limits;
}

TEST(CheckBandEdges, AcceptsPositiveIncreasingEdgesBelowHalfTheSamplingFrequency) {
  const char* positive = "Band edges must be positive.";
  const char* increasing = "Band edges must be in increasing order.";
  // With the sampling frequency of 10, half of it is 5 Hz; in rad/s it is π·10 ≈ 31.4159, so 31.4
  // passes and 31.5 is refused.
  const char* belowHz =
      "Band edges of a digital design must be below half the sampling frequency (5 Hz).";
  const char* belowRad =
      "Band edges of a digital design must be below half the sampling frequency (31.4159 rad/s).";
  const FrequencyUnit rad = FrequencyUnit::kRadiansPerSecond, hz = FrequencyUnit::kHertz;
  // The zero and equal-edge cases show that both rules are strict: 0 is not positive and 1.2, 1.2
  // is not increasing. 100 and 200 Hz pass because the half-sampling limit is tested only for the
  // bilinear and LDI kinds, and 5 Hz itself is refused.
  const Case cases[] = {
      {"low-pass defaults", FilterType::kLowPass, {}, TimeKind::kContinuous, rad, nullptr},
      {"high-pass defaults", FilterType::kHighPass, {}, TimeKind::kContinuous, rad, nullptr},
      {"band-pass defaults", FilterType::kBandPass, {}, TimeKind::kContinuous, rad, nullptr},
      {"band-reject defaults", FilterType::kBandReject, {}, TimeKind::kContinuous, rad, nullptr},
      {"band-pass defaults, digital", FilterType::kBandPass, {}, TimeKind::kLdi, hz, nullptr},
      {"zero edge", FilterType::kLowPass, {"0", "1.2"}, TimeKind::kContinuous, rad, positive},
      {"negative stopband edge",
       FilterType::kBandPass,
       {"-0.5", "0.8", "1.25", "2"},
       TimeKind::kContinuous,
       rad,
       positive},
      {"equal edges",
       FilterType::kHighPass,
       {"1.2", "1.2"},
       TimeKind::kContinuous,
       rad,
       increasing},
      {"passband above stopband",
       FilterType::kLowPass,
       {"1.3", "1.2"},
       TimeKind::kContinuous,
       rad,
       increasing},
      {"inner edges swapped",
       FilterType::kBandReject,
       {"0.5", "1.25", "0.8", "2"},
       TimeKind::kContinuous,
       rad,
       increasing},
      {"continuous edges above fs/2",
       FilterType::kLowPass,
       {"100", "200"},
       TimeKind::kContinuous,
       hz,
       nullptr},
      {"bilinear, Hz, just below fs/2",
       FilterType::kLowPass,
       {"1", "4.99"},
       TimeKind::kBilinear,
       hz,
       nullptr},
      {"bilinear, Hz, at fs/2", FilterType::kLowPass, {"1", "5"}, TimeKind::kBilinear, hz, belowHz},
      {"LDI, Hz, last edge above fs/2",
       FilterType::kBandPass,
       {"0.5", "0.8", "1.25", "6"},
       TimeKind::kLdi,
       hz,
       belowHz},
      {"bilinear, rad/s, below π·fs",
       FilterType::kHighPass,
       {"1", "31.4"},
       TimeKind::kBilinear,
       rad,
       nullptr},
      {"bilinear, rad/s, above π·fs",
       FilterType::kHighPass,
       {"1", "31.5"},
       TimeKind::kBilinear,
       rad,
       belowRad},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Design d;
    d.request.timeKind = c.timeKind;
    // Fixed for every case, so the limits in the refusal texts above stay 5 Hz and 31.4159 rad/s.
    d.request.samplingFrequency = 10;
    testing::CapturedLog out;
    const bool accepted =
        CheckBandEdges(ReadBandEdges(WithBoxes(c.type, c.boxes), c.type), d.request.timeKind,
                       d.request.samplingFrequency, c.unit, out.log);
    EXPECT_EQ(accepted, c.refusal == nullptr);
    // Accepted edges must log nothing; a refusal logs exactly its one sentence.
    EXPECT_EQ(out.lines, c.refusal ? Lines{c.refusal} : Lines{});
  }
}

TEST(ReadBandEdges, ABoxThatIsNotANumberFailsItsConversion) {
  for (const FilterType type : {FilterType::kLowPass, FilterType::kHighPass, FilterType::kBandPass,
                                FilterType::kBandReject}) {
    SCOPED_TRACE(static_cast<int>(type));
    // The "x" in the second box makes ReadBandEdges throw for every type, rather than returning or
    // logging.
    EXPECT_THROW(ReadBandEdges(WithBoxes(type, {"1", "x"}), type), NotANumber);
  }
}

// Every window holds distinct numbers, so reading the wrong window or the wrong order changes the
// result; low- and high-pass read two boxes, band-pass and band-reject four.
TEST(ReadBandEdges, ReadsTheBoxesOfTheSelectedWindowInOrder) {
  BandLimits limits;
  limits.lowPass = {"1", "2"};
  limits.highPass = {"3", "4"};
  limits.bandPass = {"5", "6", "7", "8"};
  limits.bandReject = {"9", "10", "11", "12"};
  using Edges = std::vector<long double>;
  EXPECT_EQ(ReadBandEdges(limits, FilterType::kLowPass), (Edges{1, 2}));
  EXPECT_EQ(ReadBandEdges(limits, FilterType::kHighPass), (Edges{3, 4}));
  EXPECT_EQ(ReadBandEdges(limits, FilterType::kBandPass), (Edges{5, 6, 7, 8}));
  EXPECT_EQ(ReadBandEdges(limits, FilterType::kBandReject), (Edges{9, 10, 11, 12}));
}

}  // namespace
}  // namespace velk
