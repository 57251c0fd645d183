// The Irregular window's edits of the current design: the roots at the origin, each prescribed
// extreme by value or by attenuation, and the refusals of counts, extreme numbers and attenuations
// that have no meaning.
#include "design/irregular_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/text_conversion.h"
#include "design/transform_fixture.h"
#include "support/long_double_near.h"

namespace velk {
namespace {

using testing::LongDoubleNear;

// Hand values for Amax = 1 dB and Amin = 40 dB: epsilon = √(10^0.1 - 1) and
// epsilon·alpha² = √(10^4 - 1).
const long double kEpsilon = 0.508847139909587396340L;
// Together with kEpsilon, this sets Amin to 40 dB at |fy| = 1.
const long double kEpsilonAlpha2 = std::sqrt(9999.0L);

// A fifth-order irregular design as the design command leaves it: one root of X and of Y at the
// origin, two extremes on each side at the elliptic values +1, -1.
struct IrregularEdit : ::testing::Test {
  IrregularEdit() {
    d.filter.n = 5;
    d.filter.nx0 = 1;
    d.filter.ny0 = 1;
    d.filter.epsilon = kEpsilon;
    // This alpha makes epsilon·alpha² equal √9999.
    d.filter.alpha = std::sqrt(kEpsilonAlpha2 / kEpsilon);
    // Extremes are 1-based; with n = 5 and one root at the origin, each side has (5 − 1)/2 = 2.
    d.filter.fx[1] = 1, d.filter.fx[2] = -1;
    d.filter.fy[1] = 1, d.filter.fy[2] = -1;
  }
  Design d;
  testing::CapturedLog log;
  IrregularSettings s;
};

// With order 5 only odd counts pass: 2 and 4 are refused for parity, and 7 or negative counts are
// refused for range. Every refusal keeps the old count of 1 and shows it back in the box.
TEST_F(IrregularEdit, RootCountsOfTheWrongParityOrOutsideTheOrderAreRefused) {
  struct Case {
    bool stopband;
    const char* typed;
    int expectedCount;  // the count in force afterwards
    const char* expectedBox;
    std::vector<std::string> expectedLog;
  };
  const Case cases[] = {
      {false, "2", 1, "1", {"Wrong parity in X(w) roots at 0"}},
      {false, "3", 3, "3", {}},
      {false, "5", 5, "5", {}},
      {false, "7", 1, "1", {"The number of attenuation zeros at zero must be between 0 and 5."}},
      {false, "-1", 1, "1", {"The number of attenuation zeros at zero must be between 0 and 5."}},
      {true, "4", 1, "1", {"Wrong parity in Y(w) roots at 0"}},
      {true, "3", 3, "3", {}},
      {true,
       "-3",
       1,
       "1",
       {"The number of transmission zeros at infinity must be between 0 and 5."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        std::string(c.stopband ? "transmissionZerosAtInfinity " : "attenuationZerosAtZero ") +
        c.typed);
    // Both counts are reset before each case, so no case depends on the one before it.
    d.filter.nx0 = d.filter.ny0 = 1;
    log.lines.clear();
    IrregularSettings typed;
    (c.stopband ? typed.transmissionZerosAtInfinity : typed.attenuationZerosAtZero) = c.typed;
    const IrregularSettings shown = c.stopband ? SetTransmissionZerosAtInfinity(d, log.log, typed)
                                               : SetAttenuationZerosAtZero(d, log.log, typed);
    EXPECT_EQ(c.stopband ? d.filter.ny0 : d.filter.nx0, c.expectedCount);
    EXPECT_EQ(c.stopband ? shown.transmissionZerosAtInfinity : shown.attenuationZerosAtZero,
              c.expectedBox);
    EXPECT_EQ(log.lines, c.expectedLog);
  }
}

TEST_F(IrregularEdit, AnAcceptedCountResetsThatSideToTheAlternatingPattern) {
  // Values off the ±1 pattern on both sides make it visible which side the reset touches.
  d.filter.fx[1] = 0.25L, d.filter.fx[2] = 0;
  d.filter.fy[1] = 0.5L, d.filter.fy[2] = 0.5L;
  s.attenuationZerosAtZero = "3";  // one passband extreme left, the one next to the band edge: -1
  SetAttenuationZerosAtZero(d, log.log, s);
  EXPECT_EQ(d.filter.fx[1], -1.0L);
  EXPECT_EQ(d.filter.fy[1], 0.5L);  // the other side keeps its values

  s.transmissionZerosAtInfinity = "1";  // the count in force, typed again, still resets the values
  SetTransmissionZerosAtInfinity(d, log.log, s);
  EXPECT_EQ(d.filter.fy[1], 1.0L);
  EXPECT_EQ(d.filter.fy[2], -1.0L);
}

// The parse fails before anything is stored, so the count and the old extreme values stay as they
// were.
TEST_F(IrregularEdit, ACountThatIsNotANumberStoresNothing) {
  s.attenuationZerosAtZero = "three";
  EXPECT_THROW(SetAttenuationZerosAtZero(d, log.log, s), NotANumber);
  EXPECT_EQ(d.filter.nx0, 1);
  EXPECT_EQ(d.filter.fx[2], -1.0L);
}

TEST_F(IrregularEdit, ATypedValueShowsItsAttenuation) {
  s.passbandExtremeNumber = "1";
  s.passbandExtremeValue = "0.5";
  s = SetPassbandExtremeValue(d, log.log, s);
  EXPECT_EQ(d.filter.fx[1], 0.5L);
  EXPECT_EQ(s.passbandExtremeAttenuation, "0.2724");  // 10·log10(1 + (0.5·epsilon)²) = 0.27240043

  s.stopbandExtremeNumber = "2";
  s.stopbandExtremeValue = "-0.5";
  s = SetStopbandExtremeValue(d, log.log, s);
  EXPECT_EQ(d.filter.fy[2], -0.5L);
  EXPECT_EQ(s.stopbandExtremeAttenuation, "46.0203");  // 10·log10(1 + 4·9999) = 46.020274

  s.stopbandExtremeValue = "0";  // a double transmission zero
  s = SetStopbandExtremeValue(d, log.log, s);
  EXPECT_EQ(d.filter.fy[2], 0.0L);
  // A zero stopband value is shown as 1000 dB, the same figure that stands for a double
  // transmission zero when typed.
  EXPECT_EQ(s.stopbandExtremeAttenuation, "1000");
  EXPECT_TRUE(log.lines.empty());
}

// The sign comes from the value already stored at that extreme. fx(2) starts at −1, so 0 dB stores
// −0, and then 1 dB typed again gives −1 and not +1.
TEST_F(IrregularEdit, ATypedPassbandAttenuationKeepsTheSignOfTheValue) {
  struct Case {
    const char* index;
    const char* attenuation;
    long double expected;
    const char* expectedBox;
  };
  const Case cases[] = {
      {"2", "1", -1.0L, "-1"},  // Amax itself: the elliptic value again
      {"1", "1", 1.0L, "1"},
      {"1", "0.5", 0.686476100172272108913L, "0.686476"},  // √(10^0.05 - 1)/epsilon
      {"2", "0", -0.0L, "-0"},                             // a double attenuation zero
      {"2", "1", -1.0L, "-1"},                             // back from zero, still negative
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("fx(") + c.index + ") at " + c.attenuation + " dB");
    s.passbandExtremeNumber = c.index;
    s.passbandExtremeAttenuation = c.attenuation;
    s = SetPassbandExtremeAttenuation(d, log.log, s);
    // The extreme number is parsed again from the test's own text to find the slot to read.
    const long double stored = d.filter.fx[static_cast<std::size_t>(TextToInteger(c.index))];
    EXPECT_PRED_FORMAT3(LongDoubleNear, stored, c.expected, 1e-17L);
    // signbit is checked separately because the near-comparison cannot tell −0 from +0.
    EXPECT_EQ(std::signbit(stored), std::signbit(c.expected));
    EXPECT_EQ(s.passbandExtremeValue, c.expectedBox);
  }
  EXPECT_TRUE(log.lines.empty());
}

// Every attenuation of 1000 dB or more stores a zero, with the sign taken from the value already
// there.
TEST_F(IrregularEdit, ATypedStopbandAttenuationKeepsTheSignOfTheValue) {
  struct Case {
    const char* index;
    const char* attenuation;
    long double expected;
    const char* expectedBox;
  };
  const Case cases[] = {
      {"2", "40", -1.0L, "-1"},                           // Amin itself
      {"1", "50", 0.316213535304861831575L, "0.316214"},  // √9999 / √(10^5 - 1)
      {"1", "1000", 0.0L, "0"},                           // infinite: a double transmission zero
      {"2", "2500", -0.0L, "-0"},                         // beyond 1000 dB as well
      {"2", "40", -1.0L, "-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("fy(") + c.index + ") at " + c.attenuation + " dB");
    s.stopbandExtremeNumber = c.index;
    s.stopbandExtremeAttenuation = c.attenuation;
    s = SetStopbandExtremeAttenuation(d, log.log, s);
    const long double stored = d.filter.fy[static_cast<std::size_t>(TextToInteger(c.index))];
    EXPECT_PRED_FORMAT3(LongDoubleNear, stored, c.expected, 1e-17L);
    EXPECT_EQ(std::signbit(stored), std::signbit(c.expected));
    EXPECT_EQ(s.stopbandExtremeValue, c.expectedBox);
  }
  EXPECT_TRUE(log.lines.empty());
}

// After being shown, the stored value equals what the box shows, so the value kept and the value
// displayed cannot drift apart.
TEST_F(IrregularEdit, ShowingAnExtremeRoundsItsValueToTheDigitsShown) {
  d.filter.fx[2] = -0.123456789L;
  s.passbandExtremeNumber = "2";
  s = ShowPassbandExtreme(d, log.log, s);
  EXPECT_EQ(s.passbandExtremeValue, "-0.123457");
  EXPECT_EQ(d.filter.fx[2], TextToNumber("-0.123457"));
  EXPECT_EQ(s.passbandExtremeAttenuation,
            "0.0171055");  // 10·log10(1 + (0.123457·epsilon)²) = 0.01710546

  d.filter.fy[1] = 0;
  s.stopbandExtremeNumber = "1";
  s = ShowStopbandExtreme(d, log.log, s);
  EXPECT_EQ(s.stopbandExtremeValue, "0");
  EXPECT_EQ(s.stopbandExtremeAttenuation, "1000");
}

// Every operation that reads an extreme number refuses one that names no extreme of its side,
// and then stores and shows nothing.
TEST_F(IrregularEdit, ExtremeNumbersOutsideTheSideAreRefused) {
  using Operation = IrregularSettings (*)(Design&, MessageLog&, IrregularSettings);
  struct Case {
    const char* name;
    Operation operation;
    bool stopband;
    int rootsAtOrigin;
    const char* index;
    const char* message;
  };
  const char* kPassbandRange = "The passband extreme number must be between 1 and 2.";
  const char* kStopbandRange = "The stopband extreme number must be between 1 and 2.";
  const Case cases[] = {
      {"ShowPassbandExtreme", ShowPassbandExtreme, false, 1, "0", kPassbandRange},
      {"ShowPassbandExtreme", ShowPassbandExtreme, false, 1, "3", kPassbandRange},
      {"SetPassbandExtremeValue", SetPassbandExtremeValue, false, 1, "41", kPassbandRange},
      {"SetPassbandExtremeAttenuation", SetPassbandExtremeAttenuation, false, 1, "-1",
       kPassbandRange},
      {"SetPassbandExtremeValue", SetPassbandExtremeValue, false, 5, "1",
       "The passband has no extremes to change."},
      {"ShowStopbandExtreme", ShowStopbandExtreme, true, 1, "3", kStopbandRange},
      {"SetStopbandExtremeValue", SetStopbandExtremeValue, true, 1, "0", kStopbandRange},
      {"SetStopbandExtremeAttenuation", SetStopbandExtremeAttenuation, true, 1, "100",
       kStopbandRange},
      {"SetStopbandExtremeAttenuation", SetStopbandExtremeAttenuation, true, 5, "1",
       "The stopband has no extremes to change."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.index);
    log.lines.clear();
    // The count at the origin is set before copying, so the number of extremes on that side is (5
    // − count)/2: 2 for count 1 and none for count 5.
    Design before = d;
    (c.stopband ? before.filter.ny0 : before.filter.nx0) = c.rootsAtOrigin;
    Design edited = before;
    IrregularSettings typed;
    (c.stopband ? typed.stopbandExtremeNumber : typed.passbandExtremeNumber) = c.index;
    // The other boxes are filled too, so an unchanged return shows that nothing was parsed into
    // them or overwritten.
    typed.passbandExtremeValue = typed.stopbandExtremeValue = "0.25";
    typed.passbandExtremeAttenuation = typed.stopbandExtremeAttenuation = "3";
    EXPECT_EQ(c.operation(edited, log.log, typed), typed);
    EXPECT_EQ(edited.filter.fx, before.filter.fx);
    EXPECT_EQ(edited.filter.fy, before.filter.fy);
    EXPECT_EQ(log.lines, std::vector<std::string>{c.message});
  }
}

// 0 dB is a valid passband attenuation (a double attenuation zero), but the stopband must be
// strictly above 0 dB.
TEST_F(IrregularEdit, AttenuationsWithoutMeaningAreRefused) {
  struct Case {
    bool stopband;
    const char* attenuation;
    const char* message;
  };
  const Case cases[] = {
      {false, "-0.5", "The passband attenuation must not be negative."},
      {true, "0", "The stopband attenuation must be above 0 dB."},
      {true, "-3", "The stopband attenuation must be above 0 dB."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attenuation);
    log.lines.clear();
    const Design before = d;
    IrregularSettings typed;
    (c.stopband ? typed.stopbandExtremeAttenuation : typed.passbandExtremeAttenuation) =
        c.attenuation;
    const IrregularSettings shown = c.stopband ? SetStopbandExtremeAttenuation(d, log.log, typed)
                                               : SetPassbandExtremeAttenuation(d, log.log, typed);
    EXPECT_EQ(shown, typed);
    EXPECT_EQ(d.filter.fx, before.filter.fx);
    EXPECT_EQ(d.filter.fy, before.filter.fy);
    EXPECT_EQ(log.lines, std::vector<std::string>{c.message});
  }
}

// With epsilon and alpha at zero no attenuation can be converted, so both calls return the
// settings unchanged and store nothing. Each call logs one line; only the first line's text is
// checked.
TEST_F(IrregularEdit, NoAttenuationIsTurnedIntoAValueBeforeEpsilonIsKnown) {
  d.filter.epsilon = 0;
  d.filter.alpha = 0;
  s.passbandExtremeAttenuation = "1";
  s.stopbandExtremeAttenuation = "40";
  EXPECT_EQ(SetPassbandExtremeAttenuation(d, log.log, s), s);
  EXPECT_EQ(SetStopbandExtremeAttenuation(d, log.log, s), s);
  EXPECT_EQ(d.filter.fx[1], 1.0L);
  EXPECT_EQ(d.filter.fy[1], 1.0L);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0],
            "The attenuations are known once Design was pressed in the Approximation window.");
}

// An empty box counts as not a number as well.
TEST_F(IrregularEdit, AValueThatIsNotANumberStoresNothing) {
  s.passbandExtremeValue = "half";
  EXPECT_THROW(SetPassbandExtremeValue(d, log.log, s), NotANumber);
  s.stopbandExtremeAttenuation = "";
  EXPECT_THROW(SetStopbandExtremeAttenuation(d, log.log, s), NotANumber);
  EXPECT_EQ(d.filter.fx[1], 1.0L);
  EXPECT_EQ(d.filter.fy[1], 1.0L);
}

// With nx0 = 3 only one passband extreme remains.
TEST_F(IrregularEdit, TheDesignCommandShowsTheCountsAndTheEditedExtremes) {
  d.filter.nx0 = 3;
  d.filter.fx[1] = -0.5L;
  s = ShowRootCounts(d, s);
  EXPECT_EQ(s.attenuationZerosAtZero, "3");
  EXPECT_EQ(s.transmissionZerosAtInfinity, "1");

  // An extreme number left from a larger order points at the first extreme again.
  s.passbandExtremeNumber = "2";
  s.stopbandExtremeNumber = "2";
  // Passband number 2 no longer names an extreme and is reset to 1. Stopband number 2 is still
  // valid and is shown with its value and attenuation.
  s = ShowExtremes(d, log.log, s);
  EXPECT_EQ(s.passbandExtremeNumber, "1");
  EXPECT_EQ(s.passbandExtremeValue, "-0.5");
  EXPECT_EQ(s.stopbandExtremeNumber, "2");
  EXPECT_EQ(s.stopbandExtremeValue, "-1");
  EXPECT_EQ(s.stopbandExtremeAttenuation, "40");
  EXPECT_TRUE(log.lines.empty());

  // A side without extremes leaves its boxes as they are.
  d.filter.ny0 = 5;
  IrregularSettings typed = s;
  typed.stopbandExtremeValue = "7";
  EXPECT_EQ(ShowExtremes(d, log.log, typed).stopbandExtremeValue, "7");
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace velk
