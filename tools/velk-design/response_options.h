#pragma once

// The time response options of velk-design: the figures of the design's step and impulse
// responses, and one of the responses sampled into a table of comma-separated values.

#include <optional>
#include <string>

#include "design/design_session.h"
#include "response/partial_fractions.h"

namespace velk {

// The number of points of a response when --points is not given.
inline constexpr int kDefaultResponsePoints = 1000;

struct ResponseOptions {
  std::optional<TimeInput> input;       // --response step|impulse
  std::optional<long double> duration;  // --duration SECONDS, > 0
  std::optional<int> points;            // --points N, 2 to kMaxTimePoints
  std::optional<std::string> csvPath;   // --out FILE, taken from the cascade options
};

// True for --response, --duration and --points, the options TakeResponseOption reads.
bool IsResponseOption(const std::string& option);

// Reads one response option and its value. Returns the line that refuses the value; nothing when
// it is taken.
std::optional<std::string> TakeResponseOption(ResponseOptions& options, const std::string& option,
                                              const std::string& value);

// Checks the response options together once every option is read, against the design's
// request: --duration and --points only shape a response, and a digital design's duration must
// hold a number of samples that long double can count. Returns the line that refuses them;
// nothing when they can work.
std::optional<std::string> CheckResponseOptions(const ResponseOptions& options,
                                                const DesignRequest& request);

// The time span a response covers: --duration, or the automatic duration of the session's design.
long double ResponseDuration(const DesignSession& session, const ResponseOptions& options);

// After a design that succeeded, with --response: logs the time figures of the current design,
// headed by its number and title, and with --out writes its response to the input of
// --response over ResponseDuration at --points points. False when the file could not be written
// (the log says why).
bool WriteTimeResponse(DesignSession& session, const ResponseOptions& options, int designNumber);

}  // namespace velk
