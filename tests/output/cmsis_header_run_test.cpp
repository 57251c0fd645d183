#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "biquad/fixed_point_run.h"
#include "biquad/quantized_cascade.h"
#include "biquad/section_rows.h"
#include "output/export_texts.h"
#include "support/cmsis_df1_reference.h"
#include "support/designed_cascades.h"

namespace velk {
namespace {

using testing::BilinearRequest;
using testing::DesignedCascade;

// The words of the CMSIS-DSP header as a chip's program compiles them: the arrays and postShift
// macros read back from the text, run through the C model of the CMSIS cascades, give what the
// quantised model computes.

// The value of `#define <name> <value>` in `text`, or -1.
int Macro(const std::string& text, const std::string& name) {
  const std::size_t at = text.find("#define " + name + " ");
  if (at == std::string::npos) return -1;
  return std::atoi(text.c_str() + at + name.size() + 9);
}

// The integers of the array whose name ends in `suffix` ("_coeffs_q15[") up to its "};", the
// comments left out.
std::vector<std::int64_t> ArrayWords(const std::string& text, const std::string& suffix) {
  std::vector<std::int64_t> words;
  const std::size_t name = text.find(suffix);
  if (name == std::string::npos) return words;
  const std::size_t open = text.find('{', name), close = text.find("};", name);
  std::size_t i = open + 1;
  while (i < close) {
    if (text.compare(i, 2, "/*") == 0) {
      i = text.find("*/", i) + 2;
    } else if (text[i] == '-' || std::isdigit(static_cast<unsigned char>(text[i]))) {
      char* end = nullptr;
      words.push_back(std::strtoll(text.c_str() + i, &end, 10));
      i = static_cast<std::size_t>(end - text.c_str());
    } else {
      ++i;
    }
  }
  return words;
}

constexpr std::size_t kSamples = 3000;

// An impulse of `height` followed by a sine of amplitude `height` at theta rad/sample.
std::vector<std::int64_t> ImpulseThenSine(long double height, long double theta) {
  std::vector<std::int64_t> x(kSamples, 0);
  x[0] = std::llround(height);
  for (std::size_t n = kSamples / 2; n < kSamples; ++n) {
    x[n] = std::llround(height * std::sin(theta * static_cast<long double>(n)));
  }
  return x;
}

TEST(CmsisHeaderRun, TheExportedWordsComputeWhatTheQuantisedModelComputes) {
  for (const DesignRequest& request :
       {BilinearRequest(FilterType::kBandPass, ApproximationKind::kElliptic, 4,
                        {0.5L, 0.8L, 1.25L, 2}),
        BilinearRequest(FilterType::kBandPass, ApproximationKind::kChebyshev, 10,
                        {0.9L, 0.97L, 1.03L, 1.1L})}) {
    const Design d = DesignedCascade(request);
    ASSERT_TRUE(d.cascade.designed);
    const std::vector<SectionRow> rows = CascadeRows(d).rows;
    const QuantizedCascade q15 = QuantizeCascade(rows, *ReadCoefficientFormat("q15").format);
    const QuantizedCascade q31 = QuantizeCascade(rows, *ReadCoefficientFormat("q31").format);
    const std::string text = CmsisText(d, rows, {q15, q31});
    const int stages = Macro(text, "FILTER1_NUM_STAGES");
    ASSERT_EQ(stages, static_cast<int>(rows.size())) << text;
    const std::vector<std::int64_t> words15 = ArrayWords(text, "_coeffs_q15[");
    const std::vector<std::int64_t> words31 = ArrayWords(text, "_coeffs_q31[");
    ASSERT_EQ(words15.size(), 6 * rows.size()) << text;
    ASSERT_EQ(words31.size(), 5 * rows.size()) << text;

    const std::vector<std::int64_t> in15 = ImpulseThenSine(32767, 0.1L);
    std::vector<std::int16_t> coeffs15(words15.begin(), words15.end());
    std::vector<std::int16_t> state15(4 * rows.size()), x15(in15.begin(), in15.end()),
        y15(kSamples);
    df1_q15_cascade c15;
    df1_q15_init(&c15, stages, coeffs15.data(), state15.data(),
                 Macro(text, "FILTER1_POST_SHIFT_Q15"));
    df1_q15_run(&c15, x15.data(), y15.data(), kSamples);
    EXPECT_EQ(std::vector<std::int64_t>(y15.begin(), y15.end()), RunQuantizedCascade(q15, in15));

    const std::vector<std::int64_t> in31 = ImpulseThenSine(536870912, 0.1L);
    std::vector<std::int32_t> coeffs31(words31.begin(), words31.end());
    std::vector<std::int32_t> state31(4 * rows.size()), x31(in31.begin(), in31.end()),
        y31(kSamples);
    df1_q31_cascade c31;
    df1_q31_init(&c31, stages, coeffs31.data(), state31.data(),
                 Macro(text, "FILTER1_POST_SHIFT_Q31"));
    df1_q31_run(&c31, x31.data(), y31.data(), kSamples);
    EXPECT_EQ(std::vector<std::int64_t>(y31.begin(), y31.end()), RunQuantizedCascade(q31, in31));
  }
}

}  // namespace
}  // namespace velk
