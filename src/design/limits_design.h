#pragma once

#include <optional>

#include "core/design.h"
#include "core/message_log.h"
#include "design/least_order.h"

namespace velk {

// The least order of each approximation but the irregular one for the limits of `request`, logged
// as a table
// (approximation, least order, margin at the stopband edge); false, after one plain sentence, when
// the limits cannot be met by any approximation or the request's approximation is irregular.
bool LogLeastOrders(const DesignRequest& request, MessageLog& log);

// Makes ready a request that is made from its limits (DesignRequest::MadeFromLimits): with
// `leastOrder` it logs the table of least orders and sets the order to that of the request's
// approximation; a typed order must be at least that order. Refused with one plain sentence
// (nothing returned) for an irregular approximation, limits whose stopband edges do not lie beyond
// the passband, a least order above the highest the engine designs (the sentence names it) and a
// typed order below the least.
std::optional<DesignRequest> PrepareDesignFromLimits(const DesignRequest& request, MessageLog& log);

// The attenuations the characteristic function of `request` is made for: Amax and Amin as asked,
// or, for a design made from its limits, those its matched edges ask for at its order.
DesignAttenuations AttenuationsOfRequest(const DesignRequest& request);

// The check of a finished design made from its limits: logs the attenuation at each band edge and
// the worst point of the passbands and of the stopbands, found from the response's true extremes,
// with their margins to Amax and Amin. Returns false, after a "* " line, when the design misses
// its limits by more than LimitsTolerance.
bool CheckLimits(const Design& d, MessageLog& log);

}  // namespace velk
