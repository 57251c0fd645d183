#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/design_request.h"
#include "core/message_log.h"
#include "design/design_inputs.h"

namespace velk {

// The largest stopband attenuation a request may ask for, in dB: far beyond any filter that can be
// built, and far below the 49,000 dB at which 10^(A/10) leaves the range of long double.
inline constexpr long double kHighestAttenuation = 1000;

// The Design button's reading of the windows: converts and checks the Approximation window's
// boxes, then the precision entries, then the band edges, in this order, so that the first box
// that is not a number throws NotANumber and the first value out of range is refused with one
// plain sentence in the log (no request is returned). Selector indexes out of range are
// refused without a sentence.
std::optional<DesignRequest> ReadDesignRequest(const DesignInputs& inputs, MessageLog& log);

// The rules the entered values obey, each as the sentence that refuses a value breaking it, empty
// when the value obeys: an order from 1 to the highest the engine designs for the type and
// approximation, a sampling frequency above 0 Hz, Amax above 0 dB, Amin above Amax and at most
// kHighestAttenuation. The windows' boxes and the command line apply the same rules.
std::string OrderRule(long double order, FilterType filterType, ApproximationKind approximation);
std::string SamplingFrequencyRule(long double samplingFrequency);
std::string AmaxRule(long double amax);
std::string AminRule(long double amin, long double amax);
// The group delay that normalises a continuous or bilinear Bessel low-pass of a given order: above
// 0 s; refused for any other design.
std::string GroupDelayRule(const DesignRequest& request);

// The same checks for a request given as numbers: true when it can be designed.
bool CheckDesignRequest(const DesignRequest& request, MessageLog& log);

// The boxes of the limits window of `filterType`, converted in window order. A box that is not a
// number throws NotANumber.
// The texts of the edge boxes of `filterType`'s limits window, in window order.
std::span<const std::string> EdgeBoxTexts(const BandLimits& limits, FilterType filterType);

std::vector<long double> ReadBandEdges(const BandLimits& limits, FilterType filterType);

}  // namespace velk
