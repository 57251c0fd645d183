#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "biquad/fixed_point_run.h"
#include "biquad/quantization_analysis.h"
#include "support/designed_cascades.h"

namespace velk {
namespace {

using testing::BilinearRequest;
using testing::DesignedCascade;

// The round-off noise the analysis predicts against the one the quantised model makes: the same
// quantised coefficients run on a long random input by the model and in long double without any
// rounding, the variance of the difference of their outputs being the noise power (its mean, the
// bias of q15's truncation, left out). The designs' bands are wide enough that 2^19 samples hold
// some thousands of independent noise values: the estimate is good to about 1%.

// The cascade of the quantised coefficients in direct form I, in long double and unrounded.
std::vector<long double> UnroundedOutput(const QuantizedCascade& c, std::vector<long double> x) {
  for (const QuantizedSection& s : c.sections) {
    long double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (long double& v : x) {
      const long double y = s.b[0] * v + s.b[1] * x1 + s.b[2] * x2 - s.a[1] * y1 - s.a[2] * y2;
      x2 = x1, x1 = v, y2 = y1, y1 = y;
      v = y;
    }
  }
  return x;
}

// The variance of the model's output less the unrounded output for `count` words drawn evenly
// from ±amplitude (a fraction of full scale, small enough that no stage saturates); the first
// `settle` samples, while the noise builds up, are left out.
long double SimulatedNoisePower(const QuantizedCascade& c, long double amplitude, std::size_t count,
                                std::size_t settle) {
  const int dataBits = c.format.wordBits;
  const long double step = std::ldexp(1.0L, -(dataBits - 1));
  const auto limit = static_cast<std::int64_t>(amplitude / step);
  std::mt19937_64 generator(20261217);
  std::uniform_int_distribution<std::int64_t> draw(-limit, limit);
  std::vector<std::int64_t> words(count);
  std::vector<long double> values(count);
  for (std::size_t n = 0; n < count; ++n) {
    words[n] = draw(generator);
    values[n] = static_cast<long double>(words[n]) * step;
  }
  const std::vector<std::int64_t> model = RunQuantizedCascade(c, words);
  const std::vector<long double> exact = UnroundedOutput(c, values);
  long double sum = 0, squares = 0;
  for (std::size_t n = settle; n < count; ++n) {
    const long double d = static_cast<long double>(model[n]) * step - exact[n];
    sum += d;
    squares += d * d;
  }
  const auto kept = static_cast<long double>(count - settle);
  const long double mean = sum / kept;
  return squares / kept - mean * mean;
}

struct NoiseCase {
  std::string name;
  DesignRequest request;
  std::string format;
};

TEST(QuantizationNoise, ThePredictedNoisePowerMatchesALongSimulationWithinFivePercent) {
  const std::vector<NoiseCase> cases = {
      {"EllipticBandPassOrder4Q15",
       BilinearRequest(FilterType::kBandPass, ApproximationKind::kElliptic, 4, {4, 6, 10, 14}),
       "q15"},
      {"ChebyshevLowPassOrder5Q15",
       BilinearRequest(FilterType::kLowPass, ApproximationKind::kChebyshev, 5, {6, 8}), "q15"},
      {"EllipticBandPassOrder4Q20.17",
       BilinearRequest(FilterType::kBandPass, ApproximationKind::kElliptic, 4, {4, 6, 10, 14}),
       "q20.17"},
      {"ChebyshevLowPassOrder5Q24.21",
       BilinearRequest(FilterType::kLowPass, ApproximationKind::kChebyshev, 5, {6, 8}), "q24.21"},
  };
  for (const NoiseCase& k : cases) {
    const Design d = DesignedCascade(k.request);
    ASSERT_TRUE(d.cascade.designed) << k.name;
    const CoefficientFormat format = *ReadCoefficientFormat(k.format, Rounding::kNearest).format;
    const QuantizationAnalysis analysis = AnalyzeQuantization(d, format);
    ASSERT_TRUE(analysis.cascade.refusal.empty()) << k.name << ": " << analysis.cascade.refusal;
    const long double simulated = SimulatedNoisePower(analysis.cascade, 0.125L, 1 << 19, 10000);
    EXPECT_NEAR(static_cast<double>(simulated / analysis.noisePower), 1.0, 0.05)
        << k.name << ": simulated " << static_cast<double>(simulated) << ", predicted "
        << static_cast<double>(analysis.noisePower);
  }
}

}  // namespace
}  // namespace velk
