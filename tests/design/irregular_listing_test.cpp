// "List extremes" and the "?" text of the Irregular window, line by line.
#include "design/irregular_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/design_command.h"
#include "design/irregular_settings.h"
#include "support/recording_ui.h"

namespace velk {
namespace {

using Lines = std::vector<std::string>;

// Design 1 after the first Design press with "Irregular" selected: Amax 1 dB, Amin 40 dB.
struct IrregularListing : ::testing::Test {
  // A failed setup is recorded with ADD_FAILURE, and the test body still runs.
  IrregularListing() {
    DesignInputs inputs;
    inputs.approximation.approximation = static_cast<int>(ApproximationKind::kIrregular);
    inputs.approximation.order = "5";
    if (DesignCommand(r.session, inputs) != DesignOutcome::kAwaitingIrregular) {
      ADD_FAILURE() << "the irregular design did not wait for its extremes";
    }
    // Clears the setup's output so each test sees only the lines it causes itself.
    r.lines.clear();
  }
  Design& d() { return r.session.table.Current(); }
  // Clears the recorded lines first, so the result holds only the listing.
  Lines List() {
    r.lines.clear();
    ListExtremes(d(), r.session.log);
    return r.lines;
  }
  testing::RecordingSession r;
};

// With one root at the origin, order 5 leaves two extremes per side. Both sides start at the
// alternating ±1 values, which sit at Amax in the passband and at Amin in the stopband.
TEST_F(IrregularListing, TheEllipticStartListsAmaxAndAminAtEveryExtreme) {
  EXPECT_EQ(List(), (Lines{"Extremes of X(w):", "fx(1)=1 (1 dB)", "fx(2)=-1 (1 dB)",
                           "Extremes of Y(w):", "fy(1)=1 (40 dB)", "fy(2)=-1 (40 dB)"}));
}

TEST_F(IrregularListing, ZerosListAsZeroDecibelsAndInfinity) {
  IrregularSettings s;
  s.passbandExtremeNumber = "2";
  s.passbandExtremeAttenuation = "0";  // a double attenuation zero, from a negative value
  s = SetPassbandExtremeAttenuation(d(), r.session.log, s);
  s.stopbandExtremeNumber = "2";
  s.stopbandExtremeAttenuation = "1000";  // a double transmission zero, from a negative value
  s = SetStopbandExtremeAttenuation(d(), r.session.log, s);
  s.stopbandExtremeNumber = "1";
  s.stopbandExtremeValue = "0.5";  // 10·log10(1 + (√9999/0.5)²) = 46.020274 dB
  SetStopbandExtremeValue(d(), r.session.log, s);

  // A zero value is listed as 0 dB in the passband and as infinity in the stopband.
  EXPECT_EQ(List(), (Lines{"Extremes of X(w):", "fx(1)=1 (1 dB)", "fx(2)=0 (0 dB)",
                           "Extremes of Y(w):", "fy(1)=0.5 (46.0203 dB)", "fy(2)=0 (infinity)"}));
}

// Five attenuation zeros at zero leave the passband no extremes, so only its heading is printed.
// Three transmission zeros at infinity leave one stopband extreme, reset to −1.
TEST_F(IrregularListing, ASideWithoutExtremesListsOnlyItsHeading) {
  IrregularSettings s;
  s.attenuationZerosAtZero = "5";
  SetAttenuationZerosAtZero(d(), r.session.log, s);
  s.transmissionZerosAtInfinity = "3";
  SetTransmissionZerosAtInfinity(d(), r.session.log, s);
  EXPECT_EQ(List(), (Lines{"Extremes of X(w):", "Extremes of Y(w):", "fy(1)=-1 (40 dB)"}));
}

// Each entry must match one logged line exactly, including the leading spaces of continuation
// lines.
TEST(IrregularHelpText, LogsTheSixteenLinesOfTheHelp) {
  testing::RecordingSession r;
  IrregularHelp(r.session.log);
  EXPECT_EQ(
      r.lines,
      (Lines{
          "Irregular filters:", "All the parameters refer to the continuous", "low-pass prototype.",
          "fx=Peak values of the normalized charac-", "  teristic function at passband.",
          "  They control the passband attenuation maxima",
          "  from low to high w. The attenuations can be", "  specified instead of the fx.",
          "  fx=0 create double attenuation zeros.", "fy=Peak values of the inverted and reflected",
          "  normalized characteristic function.", "  They control the stopband attenuation minima",
          "  from high to low w. The attenuations can be", "  specified instead of the fy.",
          "  fy=0 create double transmission zeros.",
          "The default values produce an elliptic filter."}));
}

}  // namespace
}  // namespace velk
