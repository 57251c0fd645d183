#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "biquad/quantized_cascade.h"
#include "biquad/section_rows.h"
#include "design/limit_bands.h"

namespace velk {

// A section in w = z^-1: (b0 + b1 w + b2 w²)/(1 + a1 w + a2 w²).
struct SectionCoefficients {
  std::array<long double, 3> b{};
  std::array<long double, 3> a{};
};

std::vector<SectionCoefficients> SectionsOf(const std::vector<SectionRow>& rows);
std::vector<SectionCoefficients> SectionsOf(const QuantizedCascade& cascade);

// Points z = e^(jθ) of the unit circle with the cosines and sines of θ and 2θ that the squared
// gain of a section is made of, computed once for every cascade evaluated there.
struct CirclePoints {
  std::vector<long double> theta, cos1, sin1, cos2, sin2;
  void Add(long double angle);
  std::size_t size() const { return theta.size(); }
};

// |B|²/|A|² of a section at e^(jθ) in real arithmetic:
// |b0 + b1 w + b2 w²|² = (b0 + b1 cos θ + b2 cos 2θ)² + (b1 sin θ + b2 sin 2θ)².
long double SquaredGain(const SectionCoefficients& s, long double cos1, long double sin1,
                        long double cos2, long double sin2);

// |H|² of sections 0..last-1 at e^(jθ).
long double CascadeSquaredGain(const std::vector<SectionCoefficients>& sections, std::size_t last,
                               long double theta);

// 20·log10|H| of the whole cascade at e^(jθ).
long double CascadeGainDb(const std::vector<SectionCoefficients>& sections, long double theta);

// The peak gain from the input to the output of every section: the largest |H| of sections
// 0..i over the unit circle's upper half. A narrow resonance can fall between the points of a
// grid, so `resonances` (the angles of the poles) join a grid of 512 intervals; the three best
// local maxima among them are refined by golden sections between their neighbours.
std::vector<long double> PeakGains(const std::vector<SectionCoefficients>& sections,
                                   const std::vector<long double>& resonances);

// The points a band of frequencies (in the unit of the band edges) is first searched at, 128 of
// them from end to end, with θ = f·thetaPerUnit.
struct BandPoints {
  FrequencyBand band;
  long double thetaPerUnit = 0;
  CirclePoints points;
};
BandPoints PointsOf(const FrequencyBand& band, long double thetaPerUnit);

// The worst attenuation -(20·log10|H| + offset) of a cascade over bands: the largest (direction
// +1, passbands) or the smallest (-1, stopbands), refined by golden sections between the
// neighbours of the worst point of the grid; NaN counts as worst.
struct BandWorst {
  long double frequency;
  long double attenuation;
};
BandWorst WorstOver(const std::vector<SectionCoefficients>& sections, long double offset,
                    const std::vector<BandPoints>& bands, int direction);

}  // namespace velk
