#pragma once

#include <string>

#include "core/message_log.h"
#include "response/time_response.h"

namespace velk {

// A sampled time response as comma-separated values for spreadsheets and scripts: the header
// "time,value", then one row a sample, time in seconds. A continuous response that starts with an
// impulse of weight W at t = 0 (impulseWeight != 0) says so first in the comment line
// "# impulse at t = 0: weight W", since no row can hold it. Every number is printed with 21
// significant digits, which read back to the same long double, and never as "-0".
std::string TimeResponseCsv(const SampledResponse& response, long double impulseWeight);

// Writes TimeResponseCsv into `path` and logs "Time response saved in file <path>"; on failure
// logs "* Could not write file <path>: <reason>" and returns false.
bool WriteTimeResponseCsv(MessageLog& log, const SampledResponse& response,
                          long double impulseWeight, const std::string& path);

}  // namespace velk
