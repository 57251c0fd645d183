// velk-design: designs one filter from the command line by the same path as the Design button
// of the Approximation window, prints the message log on standard output and optionally lists
// and saves the design, its cascade and its time response.
//
// Exit status: 0 designed; 1 the run ended "* The specified design was not possible"; 2 the
// arguments or values were refused before any design ran (one line on standard error); 3 the
// design was made but --save could not write its files, --out its export or its time response,
// or --plot its picture; 4 the design was made but its cascade (--biquads auto), its quantised
// coefficients (--quantize) or its export was refused.

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cascade_options.h"
#include "core/design_request.h"
#include "core/headless_ui.h"
#include "core/number_format.h"
#include "core/text_conversion.h"
#include "core/utf8_text.h"
#include "design/design_command.h"
#include "design/design_session.h"
#include "design/limits_design.h"
#include "output/design_files.h"
#include "output/listing.h"
#include "output/session_file.h"
#include "output/session_restore.h"
#include "plot_picture.h"
#include "response_options.h"

namespace velk {
namespace {

constexpr int kDesigned = 0;
constexpr int kNotPossible = 1;
constexpr int kRefused = 2;
constexpr int kNotSaved = 3;
constexpr int kCascadeRefused = 4;

const char* const kUsage =
    "usage: velk-design [--type lowpass|highpass|bandpass|bandreject]\n"
    "         [--approximation butterworth|chebyshev|inverse-chebyshev|elliptic|bessel|legendre]\n"
    "         [--delay SECONDS]\n"
    "         [--order N|auto] [--match passband|stopband|both] [--least-orders]\n"
    "         [--time continuous|bilinear|ldi] [--sampling HZ]\n"
    "         [--amax DB] [--amin DB] [--edges E1,E2[,E3,E4]] [--unit hz|rad/s]\n"
    "         [--title NAME] [--max-iterations N] [--min-root-tol T] [--max-root-tol T]\n"
    "         [--passes-before-inversion N] [--optimization-tol T]\n"
    "         [--save] [--dir DIR] [--list] [--plot FILE.png|FILE.svg] [--plot-size W,H]\n"
    "         [--background black|white]\n"
    "         [--session FILE.velk [--design N]] [--save-session FILE.velk]\n"
    "         [--biquads auto [--range FMIN,FMAX]] [--export sos|matlab|cmsis|json --out FILE]\n"
    "         [--quantize f32|q15|q31|qW.F [--rounding nearest|truncate] [--allowance DB]]\n"
    "         [--response step|impulse [--duration SECONDS] [--points N] [--out FILE.csv]]\n";

struct Options {
  DesignRequest request;
  std::optional<std::vector<long double>> edges;  // --edges, checked against the type at the end
  bool save = false;
  bool list = false;
  bool leastOrders = false;  // print the least order of each approximation and design nothing
  std::string directory = ".";
  CascadeOptions cascade;
  ResponseOptions response;
  std::string plot;  // the picture of the frequency or, with --response, time response
  int plotWidth = kDefaultPlotWidth;
  int plotHeight = kDefaultPlotHeight;
  PictureBackground background = PictureBackground::kBlack;
  std::string sessionFile;           // --session: the design comes from this session file
  int sessionDesign = 0;             // --design, 1-based; 0 for the file's current design
  int designNumber = 1;              // the number the time figures give the design
  std::optional<SavedDesign> saved;  // the design taken from the session file
  std::string saveSession;           // --save-session: the session of the design goes here
  std::string requestOption;         // the first option that sets the design, if any
};

class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The kind whose name `value` is, the names listed in the order of the kind's values.
template <typename Kind>
Kind Choice(const std::string& option, const std::string& value,
            const std::vector<std::string>& names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == value) return static_cast<Kind>(i);
  }
  throw Refusal("velk-design: " + option + " does not take '" + value + "'");
}

std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, ',')) parts.push_back(part);
  if (!text.empty() && text.back() == ',') parts.emplace_back();
  return parts;
}

// "E1,E2[,E3,E4]": the band edges as numbers. A part that is not a number throws NotANumber.
std::vector<long double> ParseEdges(const std::string& text) {
  std::vector<long double> edges;
  for (const std::string& part : SplitAtCommas(text)) edges.push_back(TextToNumber(part));
  return edges;
}

// The edges of the chosen filter type: those of --edges, which must be as many as the type's
// limits window has boxes, or the window's defaults.
void ApplyEdges(Options& o) {
  const FilterType type = o.request.filterType;
  if (!o.edges) {
    o.request.edges = DefaultBandEdges(type);
    return;
  }
  const auto wanted = static_cast<std::size_t>(BandEdgeCount(type));
  if (o.edges->size() != wanted) {
    throw Refusal("velk-design: --edges needs " + std::to_string(wanted) +
                  " comma-separated values for this filter type");
  }
  o.request.edges = *o.edges;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// "W,H": the picture's width and height in pixels, each 1 to 10000.
void ParsePlotSize(const std::string& value, Options& o) {
  const std::vector<std::string> parts = SplitAtCommas(value);
  const auto pixels = [&](const std::string& text) {
    int n = 0;
    try {
      n = TextToInteger(text);
    } catch (const NotANumber&) {
      n = 0;
    }
    if (n < 1 || n > 10000) {
      throw Refusal("velk-design: --plot-size needs W,H in pixels, each 1 to 10000");
    }
    return n;
  };
  if (parts.size() != 2) throw Refusal("velk-design: --plot-size needs W,H in pixels");
  o.plotWidth = pixels(parts[0]);
  o.plotHeight = pixels(parts[1]);
}

// The request (and the cascade) of the design --design of the session file --session, which no
// option that sets the design may change.
void TakeSessionDesign(Options& o) {
  if (!o.requestOption.empty()) {
    throw Refusal("velk-design: --session gives the design; " + o.requestOption +
                  " cannot be given with it");
  }
  const SessionReading reading = ReadSessionFile(o.sessionFile);
  if (!reading.session) throw Refusal("velk-design: " + reading.error);
  const int slot = o.sessionDesign > 0 ? o.sessionDesign - 1 : reading.session->current;
  const SavedDesign& saved = reading.session->designs[static_cast<std::size_t>(slot)];
  if (!saved.designed) {
    throw Refusal("velk-design: design " + std::to_string(slot + 1) + " of " + o.sessionFile +
                  " holds no filter");
  }
  o.saved = saved;
  o.request = saved.request;
  o.designNumber = slot + 1;
}

Options ParseArguments(const std::vector<std::string>& args) {
  Options o;
  DesignRequest& request = o.request;
  PrecisionLimits& p = request.precision;
  const std::map<std::string, long double*> numbers = {
      {"--sampling", &request.samplingFrequency},
      {"--amax", &request.Amax},
      {"--amin", &request.Amin},
      {"--min-root-tol", &p.minRootTolerance},
      {"--max-root-tol", &p.maxRootTolerance},
      {"--optimization-tol", &p.optimizationTolerance}};
  const std::map<std::string, int*> integers = {
      {"--max-iterations", &p.maxIterations},
      {"--passes-before-inversion", &p.passesBeforeInversion}};
  const std::map<std::string, std::string*> texts = {
      {"--title", &request.title}, {"--dir", &o.directory}, {"--plot", &o.plot}};
  const std::vector<std::string> requestOptions = {"--type",
                                                   "--approximation",
                                                   "--order",
                                                   "--match",
                                                   "--time",
                                                   "--sampling",
                                                   "--amax",
                                                   "--amin",
                                                   "--delay",
                                                   "--edges",
                                                   "--unit",
                                                   "--title",
                                                   "--max-iterations",
                                                   "--min-root-tol",
                                                   "--max-root-tol",
                                                   "--passes-before-inversion",
                                                   "--optimization-tol"};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (o.requestOption.empty() &&
        std::find(requestOptions.begin(), requestOptions.end(), option) != requestOptions.end()) {
      o.requestOption = option;
    }
    if (option == "--save") {
      o.save = true;
      continue;
    }
    if (option == "--list") {
      o.list = true;
      continue;
    }
    if (option == "--least-orders") {
      o.leastOrders = true;
      continue;
    }
    if (i + 1 >= args.size()) {
      throw Refusal("velk-design: option '" + option + "' is unknown or has no value");
    }
    const std::string& value = args[++i];
    if (auto number = numbers.find(option); number != numbers.end()) {
      *number->second = TextToNumber(value);
    } else if (auto integer = integers.find(option); integer != integers.end()) {
      *integer->second = TextToInteger(value);
    } else if (auto text = texts.find(option); text != texts.end()) {
      *text->second = value;
    } else if (option == "--order") {
      request.leastOrder = value == "auto";
      if (!request.leastOrder) request.order = TextToInteger(value);
    } else if (option == "--match") {
      request.match = Choice<MatchedEdges>(option, value, {"passband", "stopband", "both"});
    } else if (option == "--type") {
      request.filterType =
          Choice<FilterType>(option, value, {"lowpass", "highpass", "bandpass", "bandreject"});
    } else if (option == "--approximation") {
      // The irregular approximation, item 4, is shaped in its window, not on the command line.
      request.approximation = Choice<ApproximationKind>(
          option, value.empty() ? "-" : value,
          {"butterworth", "chebyshev", "inverse-chebyshev", "elliptic", "", "bessel", "legendre"});
    } else if (option == "--delay") {
      request.delayNormalized = true;
      request.groupDelay = TextToNumber(value);
    } else if (option == "--time") {
      request.timeKind = Choice<TimeKind>(option, value, {"continuous", "bilinear", "ldi"});
    } else if (option == "--unit") {
      request.frequencyUnit = Choice<FrequencyUnit>(option, value, {"hz", "rad/s"});
    } else if (option == "--edges") {
      o.edges = ParseEdges(value);
    } else if (IsResponseOption(option)) {
      if (const auto refusal = TakeResponseOption(o.response, option, value)) {
        throw Refusal(*refusal);
      }
    } else if (IsCascadeOption(option)) {
      if (const auto refusal = TakeCascadeOption(o.cascade, option, value)) throw Refusal(*refusal);
    } else if (option == "--background") {
      o.background = Choice<PictureBackground>(option, value, {"black", "white"});
    } else if (option == "--plot-size") {
      ParsePlotSize(value, o);
    } else if (option == "--session") {
      o.sessionFile = value;
    } else if (option == "--save-session") {
      o.saveSession = value;
    } else if (option == "--design") {
      o.sessionDesign = TextToInteger(value);
      if (o.sessionDesign < 1 || o.sessionDesign > kMaxDesigns) {
        throw Refusal("velk-design: --design needs a number from 1 to 5");
      }
    } else {
      throw Refusal("velk-design: unknown option '" + option + "'");
    }
  }
  if (!o.plot.empty() && !EndsWith(o.plot, ".png") && !EndsWith(o.plot, ".svg")) {
    throw Refusal("velk-design: --plot needs a name ending in .png or .svg");
  }
  if (!IsUtf8(request.title)) {
    throw Refusal("velk-design: the title is not valid UTF-8 text");
  }
  if (CodePointCount(request.title) > kMaxTitleLength) {
    throw Refusal("velk-design: the title has more than 59 characters");
  }
  if (o.sessionFile.empty()) {
    if (o.sessionDesign != 0) throw Refusal("velk-design: --design needs --session");
    ApplyEdges(o);
  } else {
    TakeSessionDesign(o);
  }
  if (const auto refusal = CheckResponseOptions(o.response, request)) throw Refusal(*refusal);
  if (o.response.input && o.cascade.exportPath) {
    // One --out names one file: with --response it is the response's.
    if (o.cascade.format) {
      throw Refusal("velk-design: --export and --response cannot both write the file of --out");
    }
    o.response.csvPath = std::exchange(o.cascade.exportPath, std::nullopt);
  }
  const bool cascadeGiven = o.saved && o.saved->cascadeDesigned;
  if (const auto refusal = CheckCascadeOptions(o.cascade, request.timeKind, cascadeGiven))
    throw Refusal(*refusal);
  return o;
}

// The design of a session file made again in the first slot, its cascade put back; roots that
// differ from the saved ones are flagged in the log.
DesignOutcome RedesignSaved(DesignSession& session, const SavedDesign& saved) {
  long double difference = 0;
  switch (RestoreDesign(session, 0, saved, difference)) {
    case RestoreOutcome::kNotPossible:
      return DesignOutcome::kNotPossible;
    case RestoreOutcome::kDifferent:
      LogMessage(session.log, "* The roots made again differ from the saved ones by %Lg",
                 difference);
      break;
    default:
      break;
  }
  return DesignOutcome::kDesigned;
}

int Run(const std::vector<std::string>& args) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage;
    return kDesigned;
  }
  Options options;
  try {
    options = ParseArguments(args);
  } catch (const Refusal& refusal) {
    std::cerr << refusal.what() << '\n';
    return kRefused;
  } catch (const NotANumber& error) {
    std::cerr << "velk-design: " << error.what() << '\n';
    return kRefused;
  }

  HeadlessUi ui;
  DesignSession session(ui);
  std::vector<std::string> pending;  // the log, held back until the inputs are accepted
  session.log.sink = [&pending](const std::string& line) { pending.push_back(line); };
  if (options.leastOrders) {
    const bool logged = CheckDesignRequest(options.request, session.log) &&
                        LogLeastOrders(options.request, session.log);
    if (!logged) {
      std::cerr << "velk-design: " << (pending.empty() ? "refused" : pending.front()) << '\n';
      return kRefused;
    }
    for (const std::string& line : pending) std::cout << line << '\n';
    return kDesigned;
  }
  const DesignOutcome outcome = options.saved ? RedesignSaved(session, *options.saved)
                                              : DesignCommand(session, options.request);
  if (outcome == DesignOutcome::kRefused) {
    // A refusal is the one line the command logged.
    std::cerr << "velk-design: " << (pending.empty() ? "refused" : pending.front()) << '\n';
    return kRefused;
  }
  for (const std::string& line : pending) std::cout << line << '\n';
  session.log.sink = [](const std::string& line) { std::cout << line << '\n'; };
  const int current = session.table.currentDesign;
  const CascadeStatus cascade =
      outcome == DesignOutcome::kDesigned
          ? DesignAutomaticCascade(session, options.cascade, !options.list)
          : CascadeStatus::kDone;
  if (options.list) ListDesign(session.log, session.table, current);
  const bool saved =
      !options.save || SaveDesign(session.log, session.table, current, options.directory);
  const CascadeStatus finished =
      saved && cascade == CascadeStatus::kDone && outcome == DesignOutcome::kDesigned
          ? FinishCascade(session, options.cascade, options.save, options.directory)
          : CascadeStatus::kDone;
  const bool responded = !options.response.input || outcome != DesignOutcome::kDesigned ||
                         WriteTimeResponse(session, options.response, options.designNumber);
  bool plotted = true;
  if (!options.plot.empty() && options.response.input) {
    TimePlotSettings time;
    time.input = *options.response.input;
    time.automaticTime = !options.response.duration;
    if (options.response.duration) time.timeMax = ExactBoxText(*options.response.duration);
    time.points = std::to_string(options.response.points.value_or(kDefaultResponsePoints));
    plotted = WriteTimePlot(session, options.plot, options.plotWidth, options.plotHeight,
                            options.background, time);
  } else if (!options.plot.empty()) {
    plotted =
        WritePlot(session, options.plot, options.plotWidth, options.plotHeight, options.background);
  }
  const bool sessionSaved =
      options.saveSession.empty() ||
      WriteSessionFile(session.log, options.saveSession, CaptureDesigns(session.table));
  std::cout.flush();
  if (!saved || !responded || !plotted || !sessionSaved || finished == CascadeStatus::kNotWritten) {
    return kNotSaved;
  }
  if (cascade == CascadeStatus::kRefused || finished == CascadeStatus::kRefused) {
    return kCascadeRefused;
  }
  return outcome == DesignOutcome::kDesigned ? kDesigned : kNotPossible;
}

}  // namespace
}  // namespace velk

int main(int argc, char* argv[]) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return velk::Run(args);
}
