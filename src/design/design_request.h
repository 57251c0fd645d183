#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/design.h"
#include "core/frequency_unit.h"
#include "core/message_log.h"
#include "design/design_inputs.h"
#include "numeric/precision_settings.h"

namespace velk {

// What a design run is asked to make, as numbers: the Approximation window's choices and values,
// the passband and stopband edges of the filter type's limits window and the precision limits.
// The design path converts the windows' texts into it once, when a design starts; the
// command-line tool and the tests may also fill it in directly.
struct DesignRequest {
  int filterType = kLowPass;         // FilterType
  int approximation = kButterworth;  // ApproximationKind
  int order = 5;
  int timeKind = kContinuous;          // TimeKind
  long double samplingFrequency = 10;  // Hz
  long double Amax = 1;                // dB
  long double Amin = 40;               // dB
  std::string title = "filter1";
  std::vector<long double> edges;  // the limits window's boxes of filterType, in window order
  int frequencyUnit = kUnitRadiansPerSecond;  // the unit of the edges
  PrecisionLimits precision;
};

// The Design button's reading of the windows: converts and checks the Approximation window's
// boxes, then the precision entries, then the band edges, in this order, so that the first box
// that is not a number throws NotANumber and the first value out of range is refused with one
// plain sentence in the log (no request is returned). Selector indexes out of range are
// refused without a sentence.
std::optional<DesignRequest> ReadDesignRequest(const DesignInputs& inputs, MessageLog& log);

// The same checks for a request given as numbers: true when it can be designed.
bool CheckDesignRequest(const DesignRequest& request, MessageLog& log);

// The boxes of the limits window of `filterType`, converted in window order. A box that is not a
// number throws NotANumber.
std::vector<long double> ReadBandEdges(const BandLimits& limits, int filterType);

// The number of boxes in the limits window of `filterType`: 2 for low- and high-pass, 4 for
// band-pass and band-reject.
int BandEdgeCount(int filterType);

}  // namespace velk
