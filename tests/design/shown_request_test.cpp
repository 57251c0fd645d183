// The request of a slot follows the Approximation window as it is edited: what stands is kept,
// what is refused is not, and a new filter type brings band edges of its own.
#include "design/shown_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk {
namespace {

// A designed elliptic low-pass of order 8 with Amin 60 dB, as the windows show it.
struct ShownRequest : ::testing::Test {
  ShownRequest() {
    design.request.approximation = ApproximationKind::kElliptic;
    design.request.order = 8;
    design.request.Amin = 60;
    design.filter.designed = true;
    shown.approximation.approximation = 3;
    shown.approximation.order = "8";
    shown.approximation.amin = "60";
  }
  Design design;
  DesignInputs shown;
};

TEST_F(ShownRequest, EveryChoiceAndEveryBoxThatStandsIsKept) {
  shown.approximation.approximation = 1;  // Chebyshev
  shown.approximation.timeKind = 2;       // LDI
  shown.approximation.order = "12";
  shown.approximation.sampling = "48000";
  shown.approximation.amax = "0.25";
  shown.approximation.amin = "50";
  KeepShownRequest(design, shown);
  EXPECT_EQ(design.request.approximation, ApproximationKind::kChebyshev);
  EXPECT_EQ(design.request.timeKind, TimeKind::kLdi);
  EXPECT_EQ(design.request.order, 12);
  EXPECT_EQ(design.request.samplingFrequency, 48000);
  EXPECT_EQ(design.request.Amax, 0.25L);
  EXPECT_EQ(design.request.Amin, 50);
  EXPECT_TRUE(design.filter.designed) << "only the request follows the window";
}

TEST_F(ShownRequest, ARefusedBoxLeavesTheStoredValue) {
  const struct {
    const char* order;
    const char* amax;
    const char* amin;
    const char* sampling;
  } refused[] = {
      {"0", "1", "60", "10"},    // an order below 1
      {"8.5", "1", "60", "10"},  // not a whole number
      {"8", "abc", "60", "10"},  // not a number
      {"8", "1", "0.5", "10"},   // Amin below Amax
      {"8", "1", "60", "-1"},    // no sampling frequency
      {"8", "1", "1e9", "10"},   // Amin beyond the highest attenuation
      {"51", "-2", "60", "0"},   // several at once
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(std::string(r.order) + " " + r.amax + " " + r.amin + " " + r.sampling);
    Design kept = design;
    shown.approximation.order = r.order;
    shown.approximation.amax = r.amax;
    shown.approximation.amin = r.amin;
    shown.approximation.sampling = r.sampling;
    KeepShownRequest(kept, shown);
    EXPECT_EQ(kept.request.order, 8);
    // Each refused box keeps its value; the boxes typed as they were stand as they were.
    EXPECT_EQ(kept.request.Amax, 1);
    EXPECT_EQ(kept.request.Amin, 60);
    EXPECT_EQ(kept.request.samplingFrequency, 10);
  }
}

TEST_F(ShownRequest, ANewFilterTypeTakesTheEdgesOfItsLimitsWindowOrItsDefaults) {
  shown.approximation.filterType = 2;  // band-pass
  shown.limits.bandPass = {"0.3", "0.4", "2", "3"};
  Design moved = design;
  KeepShownRequest(moved, shown);
  EXPECT_EQ(moved.request.filterType, FilterType::kBandPass);
  EXPECT_EQ(moved.request.edges, (std::vector<long double>{0.3L, 0.4L, 2, 3}));

  // Edges that do not stand (not increasing) give the type's defaults, never two edges for four.
  shown.limits.bandPass = {"0.3", "0.2", "2", "3"};
  moved = design;
  KeepShownRequest(moved, shown);
  EXPECT_EQ(moved.request.edges, DefaultBandEdges(FilterType::kBandPass));

  // The same type keeps the edges the design was made with.
  shown.approximation.filterType = 0;
  shown.limits.lowPass = {"7", "9"};
  Design same = design;
  KeepShownRequest(same, shown);
  EXPECT_EQ(same.request.edges, design.request.edges);
}

}  // namespace
}  // namespace velk
