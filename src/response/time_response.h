#pragma once

#include <vector>

#include "core/design.h"
#include "core/design_table.h"
#include "response/partial_fractions.h"

namespace velk {

// How close a response must stay to its final value, relative to the larger of the final value
// and the response's peak, for the rest of it to count as settled.
inline constexpr long double kSettledBand = 1e-4L;

// The largest number of points a sampled response has.
inline constexpr int kMaxTimePoints = 100000;

// The time after which the response of `d` to `input` stays within kSettledBand of its final
// value: seconds, for a digital design a whole number of samples over the sampling frequency.
// A bound of everything but the final value, Σ|c_k|·t^k/k!·e^(Re p·t) over the terms, falls
// once every term falls; the least time from which it stays below half the band is found by
// bisection (each term counts with its own residue, so a slow pole of small residue does not
// stretch the length). The response is sampled over that length and the settled length is the
// first sample after the last one outside the band.
long double SettledLength(const Design& d, TimeInput input);

// The same from the response's fractions, its final value and the design's sampling frequency.
long double SettledLength(const PartialFractions& f, TimeInput input, long double finalValue,
                          long double samplingFrequency);

// The length, in the fractions' own time (seconds, or samples of a digital design, at least
// one), from which the bound of the response's departure from its final value stays within
// `limit`, so that no later value lies further than `limit` from it. Where a term does not
// decay: the time the slowest decaying term takes to fall by e^-20.
long double LengthWithin(const PartialFractions& f, TimeInput input, long double limit);

// The bound of the departure where every term has begun to fall: a first scale of the response.
long double StartingDeparture(const PartialFractions& f, TimeInput input);

// A longest settled length rounded up to a multiple of its 1-2-5 grid step; 1 s when there is
// none.
long double RoundedDuration(long double longest);

// The length a time plot of the designed slots of `table` shows: the longest settled length,
// rounded up to a multiple of its 1-2-5 grid step. 1 s while no slot holds a design.
long double AutomaticDuration(const DesignTable& table, TimeInput input);

// A response sampled from t = 0: `times` in seconds, `samples` the sample numbers of a digital
// design (empty for a continuous one), `values` the response there.
struct SampledResponse {
  std::vector<long double> times;
  std::vector<long double> samples;
  std::vector<long double> values;
};

// The response of `d` to `input` over 0..duration seconds. Continuous: `points` (2 or more)
// equally spaced times, both ends included. Digital: every sample 0..floor(duration·fs) while
// there are at most `points` of them, otherwise every s-th sample, s the least whole step that
// keeps them within `points`. Every value is the exact response at its time.
SampledResponse SampleResponse(const Design& d, TimeInput input, long double duration, int points);

// The same from the response's fractions and the design's sampling frequency, over start..end
// seconds (0 <= start < end). A digital design's samples begin with the one held at `start`,
// floor(start·fs).
SampledResponse SampleFractionsOver(const PartialFractions& f, long double samplingFrequency,
                                    long double start, long double end, int points);

}  // namespace velk
