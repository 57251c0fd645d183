#include "biquad/quantization_request.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

constexpr int kQ15 = 1;
constexpr int kWordAndFraction = 3;

// Each box of the Quantisation window is judged on its own, so that every refused box is named at
// once; the word length and fraction bits only while the format reads them.
TEST(QuantizationBoxRefusal, EveryRefusedBoxIsNamed) {
  const std::string wordRange = "Word length: The word length must be 2 to 64 bits.";
  struct Case {
    int format;
    const char* word;
    const char* fraction;
    const char* allowance;
    std::string wordRefusal, fractionRefusal, allowanceRefusal;
  } cases[] = {
      {kWordAndFraction, "16", "14", "0.01", "", "", ""},
      {kWordAndFraction, "99", "x", "-1", wordRange, "Fraction bits: 'x' is not a number.",
       "Allowance: it cannot be below 0 dB."},
      {kWordAndFraction, "1", "0", "0", "Word length: The word length must be 2 to 64 bits.", "",
       ""},
      {kWordAndFraction, "8", "8", "a", "",
       "Fraction bits: A word of 8 bits has 0 to 7 fraction bits.",
       "Allowance: 'a' is not a number."},
      {kWordAndFraction, "2.5", "-1", "0", "Word length: '2.5' is not a whole number.", "", ""},
      {kQ15, "99", "x", "0.01", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.format << " " << c.word << " " << c.fraction << " " << c.allowance);
    QuantizationSettings s;
    s.format = c.format;
    s.wordBits = c.word;
    s.fractionBits = c.fraction;
    s.allowance = c.allowance;
    EXPECT_EQ(QuantizationBoxRefusal(QuantizationBox::kWordBits, s), c.wordRefusal);
    EXPECT_EQ(QuantizationBoxRefusal(QuantizationBox::kFractionBits, s), c.fractionRefusal);
    EXPECT_EQ(QuantizationBoxRefusal(QuantizationBox::kAllowance, s), c.allowanceRefusal);
    // The request is refused with the first of them, in the order allowance, word, fraction.
    const std::string first = !c.allowanceRefusal.empty() ? c.allowanceRefusal
                              : !c.wordRefusal.empty()    ? c.wordRefusal
                                                          : c.fractionRefusal;
    const QuantizationRequest request = ReadQuantizationRequest(s);
    EXPECT_EQ(request.refusal, first);
    EXPECT_EQ(request.format.has_value(), first.empty());
  }
}

TEST(QuantizationBoxRefusal, AnAcceptedRequestCarriesItsFormatAndAllowance) {
  QuantizationSettings s;
  s.format = kWordAndFraction;
  s.wordBits = "12";
  s.fractionBits = "10";
  s.allowance = "0.5";
  const QuantizationRequest request = ReadQuantizationRequest(s);
  ASSERT_TRUE(request.format.has_value());
  EXPECT_EQ(request.format->wordBits, 12);
  EXPECT_EQ(request.format->fractionBits, 10);
  EXPECT_EQ(request.allowance, 0.5L);
}

}  // namespace
}  // namespace velk
