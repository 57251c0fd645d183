/*
 * Parses and checks the --response, --duration and --points options, then produces the
 * time-response output. The caller asks IsResponseOption for each option and passes matches to
 * TakeResponseOption. Once all options are read it calls CheckResponseOptions, and after a design
 * succeeds it calls WriteTimeResponse. WriteTimeResponse always logs the current design's time
 * figures. When a CSV path is set, it also samples the chosen input's response and writes it out.
 */
#include "response_options.h"

#include <cmath>

#include "core/text_conversion.h"
#include "output/time_response_csv.h"
#include "response/time_figures.h"
#include "response/time_response.h"

namespace velk {

bool IsResponseOption(const std::string& option) {
  return option == "--response" || option == "--duration" || option == "--points";
}

// A repeated option overwrites the earlier value, and an option not named here falls through and
// is accepted unchanged.
std::optional<std::string> TakeResponseOption(ResponseOptions& options, const std::string& option,
                                              const std::string& value) {
  if (option == "--response") {
    if (value == "step") {
      options.input = TimeInput::kStep;
    } else if (value == "impulse") {
      options.input = TimeInput::kImpulse;
    } else {
      return "velk-design: --response does not take '" + value + "'";
    }
  } else if (option == "--duration") {
    // A parse failure leaves 0, which the positivity test refuses. A NaN also fails !(seconds >
    // 0), and "inf" is refused by isfinite.
    long double seconds = 0;
    try {
      seconds = TextToNumber(value);
    } catch (const NotANumber&) {
    }
    if (!(seconds > 0) || !std::isfinite(seconds)) {
      return "velk-design: --duration needs a positive number of seconds";
    }
    options.duration = seconds;
  } else if (option == "--points") {
    // A parse failure leaves 0, which is below 2, so text like "ten" is refused with the range
    // message.
    int points = 0;
    try {
      points = TextToInteger(value);
    } catch (const NotANumber&) {
    }
    if (points < 2 || points > kMaxTimePoints) {
      return "velk-design: --points needs a whole number from 2 to " +
             std::to_string(kMaxTimePoints);
    }
    options.points = points;
  }
  return std::nullopt;
}

std::optional<std::string> CheckResponseOptions(const ResponseOptions& options,
                                                const DesignRequest& request) {
  // The missing --response is reported before any sample-count check.
  if (!options.input && options.duration) return "velk-design: --duration needs --response";
  if (!options.input && options.points) return "velk-design: --points needs --response";
  // An infinite product means the sample count overflows long double. For example, a duration near
  // the long double maximum times a sampling frequency of 48000 is infinite and is refused.
  if (options.duration && request.IsDigital() &&
      !std::isfinite(*options.duration * request.samplingFrequency)) {
    return "velk-design: --duration holds more samples than can be counted";
  }
  return std::nullopt;
}

long double ResponseDuration(const DesignSession& session, const ResponseOptions& options) {
  // The input is dereferenced only when no duration was given, so --response must be set in that
  // case.
  return options.duration ? *options.duration : AutomaticDuration(session.table, *options.input);
}

bool WriteTimeResponse(DesignSession& session, const ResponseOptions& options, int designNumber) {
  const Design& design = session.table.Current();
  for (const std::string& line :
       TimeFigureLines(TimeFiguresOf(design), designNumber, design.request.title)) {
    LogMessage(session.log, "%s", line.c_str());
  }
  // Without --out, only the figures are logged, and the call counts as success.
  if (!options.csvPath) return true;
  // The caller must have set --response, since the input is dereferenced without a check.
  const TimeInput input = *options.input;
  const SampledResponse response = SampleResponse(design, input, ResponseDuration(session, options),
                                                  options.points.value_or(kDefaultResponsePoints));
  // Only an impulse response carries a weight from the partial fractions; a step response passes
  // 0.
  const long double weight =
      input == TimeInput::kImpulse ? ResponseFractions(design, input).impulseWeight : 0;
  return WriteTimeResponseCsv(session.log, response, weight, *options.csvPath);
}

}  // namespace velk
