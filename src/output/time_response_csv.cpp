/*
 * Builds the CSV once in CsvFile, with plain line feeds, and either returns its text or writes it
 * to a file.
 */
#include "output/time_response_csv.h"

#include "core/number_format.h"
#include "output/text_file.h"

namespace velk {

namespace {

TextFile CsvFile(const SampledResponse& response, long double impulseWeight) {
  TextFile file(TextFile::LineEnds::kLf);
  // The comment line appears only for a nonzero weight; otherwise the file starts with the header.
  if (impulseWeight != 0) {
    file.Print("# impulse at t = 0: weight %.21Lg\n", WithoutNegativeZero(impulseWeight));
  }
  file.Print("time,value\n");
  // Values are read at the same index as times, so values must hold at least as many samples.
  for (std::size_t i = 0; i < response.times.size(); ++i) {
    file.Print("%.21Lg,%.21Lg\n", WithoutNegativeZero(response.times[i]),
               WithoutNegativeZero(response.values[i]));
  }
  return file;
}

}  // namespace

std::string TimeResponseCsv(const SampledResponse& response, long double impulseWeight) {
  return CsvFile(response, impulseWeight).text();
}

bool WriteTimeResponseCsv(MessageLog& log, const SampledResponse& response,
                          long double impulseWeight, const std::string& path) {
  if (!CsvFile(response, impulseWeight).Write(log, path)) return false;
  // The message is logged only after the write has succeeded.
  LogMessage(log, "Time response saved in file %s", path.c_str());
  return true;
}

}  // namespace velk
