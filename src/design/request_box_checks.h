#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/design_request.h"
#include "core/frequency_unit.h"
#include "design/approximation_settings.h"

namespace velk {

// The Approximation window's boxes that hold numbers.
enum class RequestBox { kOrder, kSamplingFrequency, kAmin, kAmax, kGroupDelay };

// True when a design made from `settings` reads the minimum stopband attenuation: every
// approximation but Bessel and Legendre, and these too when their order or edges come from the
// limits. The Amin box is neither checked against Amax nor bounded while it is not read.
bool UsesStopbandAttenuation(const ApproximationSettings& settings);

// True when the window offers the normalisation by the group delay at zero frequency: for a
// Bessel design. The choice counts only while it is offered.
bool OffersDelayNormalization(const ApproximationSettings& settings);

// Why the text of `box` cannot stand in a design request, as one sentence with the rule and its
// limit; empty when it can. The rules are those a design request obeys on the command line too.
// A rule between boxes (Amin above Amax) takes the other box as it stands when it holds a number;
// the group delay box is judged, with the window's choices, only while the delay normalises.
std::string RequestBoxRefusal(RequestBox box, const ApproximationSettings& settings);

// True when the accepted text of `box` asks for another value than `stored`, the request the
// current design holds: retyping the value a design was made with does not clear it.
bool ChangesRequest(RequestBox box, const ApproximationSettings& settings,
                    const DesignRequest& stored);

// Why edge box `index` of a limits window (`texts` in window order, in `unit`) cannot stand: its
// text is not a number, its edge breaks a band-edge rule on its own (positive, within range, and
// below half the sampling frequency of a digital design, as the Approximation window stands), or
// it is not above the nearest edge before it that stands on its own. Each box is judged so, and
// every box that breaks a rule is refused, not only the first. Empty when it can stand.
std::string EdgeBoxRefusal(std::size_t index, const std::vector<std::string>& texts,
                           const ApproximationSettings& settings, FrequencyUnit unit);

}  // namespace velk
