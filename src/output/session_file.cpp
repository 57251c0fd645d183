/*
 * Saves a session's designs, plot settings and window layout as indented JSON text, and reads such
 * text back with checks. SessionText assembles the text from ObjectText, Array and ArrayOfLines,
 * with DesignText and PlotText supplying the nested objects. WriteSessionFile writes it to a
 * temporary file and renames that over the target. ReadSession parses with ParseJson and then
 * walks the tree through ObjectReader. The reader keeps the default for each missing member and
 * throws a Refusal, carrying line, column and key path, for anything it does not accept. Either
 * failure becomes one "file:line:column: ..." message.
 */
#include "output/session_file.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/number_format.h"
#include "core/polynomial.h"
#include "core/utf8_text.h"
#include "design/read_design_request.h"
#include "output/export_description.h"
#include "output/json_value.h"
#include "output/text_file.h"

namespace velk {

namespace {

// The "format" member must equal this name, or the reader refuses the file.
constexpr const char* kFormatName = "velk-session";

// ---------------------------------------------------------------------------------------------
// Writing.

std::string Number(long double value) {
  // JSON has no literal for infinities or NaN, so those values are written as null.
  return std::isfinite(value) ? ExactBoxText(value) : "null";
}

// Yields the JSON literals true and false.
std::string Bool(bool value) {
  return value ? "true" : "false";
}

// Writes the items on one line, formatted by the caller, e.g. {1, 2} becomes "[1, 2]". The
// caller's format must return JSON text.
template <typename Items, typename Format>
std::string Array(const Items& items, Format format) {
  std::string text = "[";
  for (std::size_t i = 0; i < items.size(); ++i) text += (i > 0 ? ", " : "") + format(items[i]);
  return text + "]";
}

// The same with one item a line, the items indented by `indent` spaces.
template <typename Items, typename Format>
std::string ArrayOfLines(const Items& items, Format format, int indent) {
  // An empty list stays on one line as [].
  if (items.empty()) return "[]";
  const std::string margin(static_cast<std::size_t>(indent), ' ');
  std::string text = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    text += (i > 0 ? ",\n" : "\n") + margin + format(items[i]);
  }
  // The closing bracket sits two spaces left of the items, level with the member that holds the
  // list. Every caller passes an indent of at least 2, which substr(2) needs.
  return text + "\n" + margin.substr(2) + "]";
}

// An object of "key": value members, one a line, indented by `indent` spaces.
class ObjectText {
 public:
  // indent_ is the column of the closing brace; members go two spaces further in.
  explicit ObjectText(int indent) : indent_(indent) {}
  ObjectText& Add(const std::string& key, const std::string& value) {
    // The first Add opens the brace. The key is quoted here, but the value is inserted as ready
    // JSON text, so string values must already have passed through JsonString.
    text_ += (text_.empty() ? "{\n" : ",\n") +
             std::string(static_cast<std::size_t>(indent_ + 2), ' ') + JsonString(key) + ": " +
             value;
    return *this;
  }
  std::string Text() const {
    // An object with no members is written as "{}".
    return (text_.empty() ? "{"
                          : text_ + "\n" + std::string(static_cast<std::size_t>(indent_), ' ')) +
           "}";
  }

 private:
  int indent_;
  std::string text_;
};

std::string RootsText(const std::vector<Complex>& roots) {
  // Each root becomes an [re, im] pair on its own line, 8 spaces in, below members at indent 6.
  return ArrayOfLines(
      roots, [](const Complex& r) { return "[" + Number(r.re) + ", " + Number(r.im) + "]"; }, 8);
}

std::string PrecisionText(const PrecisionLimits& p) {
  // The integers are written as plain decimals, and the tolerances through Number.
  return ObjectText(6)
      .Add("maxIterations", std::to_string(p.maxIterations))
      .Add("minRootTolerance", Number(p.minRootTolerance))
      .Add("maxRootTolerance", Number(p.maxRootTolerance))
      .Add("passesBeforeInversion", std::to_string(p.passesBeforeInversion))
      .Add("optimizationTolerance", Number(p.optimizationTolerance))
      .Text();
}

// Writes every request field. The results follow only when the design is marked designed, and the
// irregular block appears only for the irregular approximation.
std::string DesignText(const SavedDesign& d) {
  const DesignRequest& r = d.request;
  ObjectText object(4);
  object.Add("title", JsonString(r.title))
      .Add("type", JsonString(FilterTypeName(r.filterType)))
      .Add("approximation", JsonString(ApproximationName(r.approximation)))
      .Add("order", std::to_string(r.order))
      .Add("leastOrder", Bool(r.leastOrder))
      .Add("match", JsonString(MatchedEdgesName(r.match)))
      .Add("time", JsonString(TimeKindName(r.timeKind)))
      .Add("samplingFrequency", Number(r.samplingFrequency))
      .Add("Amax", Number(r.Amax))
      .Add("Amin", Number(r.Amin));
  // Only a Bessel low-pass normalised by its delay has one.
  if (r.delayNormalized) object.Add("groupDelay", Number(r.groupDelay));
  // Band edges are written in the request's stored order, as one line of numbers.
  object.Add("edges", Array(r.edges, Number))
      .Add("unit", JsonString(FrequencyUnitName(r.frequencyUnit)))
      .Add("precision", PrecisionText(r.precision))
      .Add("designed", Bool(d.designed));
  // An undesigned design ends after "designed"; ReadDesign likewise reads nothing further when
  // that member is false.
  if (!d.designed) return object.Text();
  if (r.approximation == ApproximationKind::kIrregular) {
    // The two zero counts and the two value lists are the extra data the irregular approximation
    // needs.
    object.Add("irregular", ObjectText(6)
                                .Add("attenuationZerosAtZero", std::to_string(d.nx0))
                                .Add("transmissionZerosAtInfinity", std::to_string(d.ny0))
                                .Add("passbandValues", Array(d.fx, Number))
                                .Add("stopbandValues", Array(d.fy, Number))
                                .Text());
  }
  // The variable is derived from the time kind, and the reader validates it but does not use it.
  object.Add("variable", JsonString(r.IsDigital() ? "z" : "s"))
      .Add("poles", RootsText(d.poles))
      .Add("zeros", RootsText(d.zeros))
      .Add("attenuationZeros", RootsText(d.attenuationZeros))
      .Add("gain", Number(d.gain));
  // Each section is one compact line: its pole and zero slots as plain integers (root numbers, not
  // values) and its gain.
  const auto section = [](const SavedSection& s) {
    return "{\"poles\": [" + std::to_string(s.poles[0]) + ", " + std::to_string(s.poles[1]) +
           "], \"zeros\": [" + std::to_string(s.zeros[0]) + ", " + std::to_string(s.zeros[1]) +
           "], \"gain\": " + Number(s.gain) + "}";
  };
  // The cascade object is written even when cascadeDesigned is false, with whatever sections the
  // design holds.
  object.Add("cascade", ObjectText(6)
                            .Add("designed", Bool(d.cascadeDesigned))
                            .Add("sections", ArrayOfLines(d.sections, section, 10))
                            .Text());
  return object.Text();
}

// The axis bounds are written as the strings the settings hold. The scale, the colour mode and the
// plotted function are written as booleans, which ReadPlot maps back to the two choices of each.
std::string PlotText(const PlotSettings& p) {
  return ObjectText(2)
      .Add("frequencyMin", JsonString(p.frequencyMin))
      .Add("frequencyMax", JsonString(p.frequencyMax))
      .Add("gainMin", JsonString(p.gainMin))
      .Add("gainMax", JsonString(p.gainMax))
      .Add("delayMin", JsonString(p.delayMin))
      .Add("delayMax", JsonString(p.delayMax))
      .Add("automaticDelay", Bool(p.automaticDelay))
      .Add("logarithmic", Bool(p.IsLogarithmic()))
      .Add("unit", JsonString(FrequencyUnitName(p.frequencyUnit)))
      .Add("grid", Bool(p.grid))
      .Add("limits", Bool(p.limits))
      .Add("phase", Bool(p.phase))
      .Add("delay", Bool(p.delay))
      .Add("segments", JsonString(p.segments))
      .Add("colorsByDesign", Bool(p.curveColors == kColorsByDesign))
      .Add("characteristicFunction", Bool(p.plottedFunction == kInverseK))
      .Text();
}

// ---------------------------------------------------------------------------------------------
// Reading.

struct Refusal {
  // line and column come from the JsonValue being refused, and path is the dotted key path shown
  // in the message.
  int line;
  int column;
  std::string path;
  std::string message;
};

// Throws to ReadSession, which alone catches Refusal; no partially read session is returned.
[[noreturn]] void Refuse(const JsonValue& at, const std::string& path, const std::string& message) {
  throw Refusal{at.line, at.column, path, message};
}

const char* KindName(JsonValue::Kind kind) {
  // Indexed by the Kind value, so the six names follow the enum's order, from kNull to kObject.
  static constexpr const char* kNames[] = {"null",     "true or false", "a number",
                                           "a string", "an array",      "an object"};
  return kNames[static_cast<int>(kind)];
}

// A member of `object` read as what the caller expects; a missing member keeps the default.
class ObjectReader {
 public:
  // The reader keeps a reference to object, which must outlive it. A non-object is refused at
  // once, with its own position.
  ObjectReader(const JsonValue& object, std::string path)
      : object_(object), path_(std::move(path)) {
    if (object.kind != JsonValue::Kind::kObject) Refuse(object, path_, "an object is expected");
  }

  // With duplicate keys, the last one is found.
  const JsonValue* Find(const std::string& key) const { return object_.Member(key); }
  std::string PathOf(const std::string& key) const {
    // The top-level reader has an empty path, so its keys appear bare, e.g. "version". Nested ones
    // read like "designs[0] (design #1).order".
    return path_.empty() ? key : path_ + "." + key;
  }

  const JsonValue* Typed(const std::string& key, JsonValue::Kind kind) const {
    // A missing member gives nullptr and the caller keeps its default. A member of the wrong kind
    // is refused, e.g. "a number is expected, not a string".
    const JsonValue* value = Find(key);
    if (value == nullptr) return nullptr;
    if (value->kind != kind) {
      Refuse(*value, PathOf(key),
             std::string(KindName(kind)) + " is expected, not " + KindName(value->kind));
    }
    return value;
  }

  void Read(const std::string& key, long double& out) const {
    if (const JsonValue* v = Typed(key, JsonValue::Kind::kNumber)) out = v->number;
  }
  void Read(const std::string& key, bool& out) const {
    if (const JsonValue* v = Typed(key, JsonValue::Kind::kBoolean)) out = v->boolean;
  }
  void Read(const std::string& key, std::string& out) const {
    if (const JsonValue* v = Typed(key, JsonValue::Kind::kString)) out = v->text;
  }
  void Read(const std::string& key, int& out, int low, int high) const {
    const JsonValue* v = Typed(key, JsonValue::Kind::kNumber);
    if (v == nullptr) return;
    // Only a whole number in [low, high] is accepted. For order with low 1, both 2.5 and 0 are
    // refused. The check comes first, so the cast below always fits in an int.
    if (!(v->number == std::floor(v->number) && v->number >= low && v->number <= high)) {
      Refuse(*v, PathOf(key),
             "a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                 " is expected");
    }
    out = static_cast<int>(v->number);
  }
  // A name among `names`, read as the index of the kind it names.
  template <typename Kind>
  void Choice(const std::string& key, Kind& out, const std::vector<std::string>& names) const {
    const JsonValue* v = Typed(key, JsonValue::Kind::kString);
    if (v == nullptr) return;
    // Names are compared exactly, case included. The matching position is the enum value, so for
    // type, "bandpass" gives index 2.
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == v->text) {
        out = static_cast<Kind>(i);
        return;
      }
    }
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    // The message lists every accepted name in order, e.g. "'x' is not one of hz, rad/s".
    Refuse(*v, PathOf(key), "'" + v->text + "' is not one of " + list);
  }

 private:
  const JsonValue& object_;
  std::string path_;
};

std::vector<long double> NumberList(const JsonValue& array, const std::string& path,
                                    std::size_t largest) {
  if (array.kind != JsonValue::Kind::kArray) Refuse(array, path, "an array is expected");
  // The count is checked before any item, so an overlong list is refused as a whole.
  if (array.items.size() > largest) {
    Refuse(array, path, "at most " + std::to_string(largest) + " numbers are expected");
  }
  std::vector<long double> numbers;
  for (std::size_t i = 0; i < array.items.size(); ++i) {
    const JsonValue& item = array.items[i];
    if (item.kind != JsonValue::Kind::kNumber) {
      // An item's path carries its index, e.g. "edges[2]".
      Refuse(item, path + "[" + std::to_string(i) + "]", "a number is expected");
    }
    numbers.push_back(item.number);
  }
  return numbers;
}

std::vector<Complex> RootList(const ObjectReader& reader, const std::string& key) {
  const JsonValue* array = reader.Typed(key, JsonValue::Kind::kArray);
  std::vector<Complex> roots;
  if (array == nullptr) return roots;
  const std::string path = reader.PathOf(key);
  if (array->items.size() > static_cast<std::size_t>(kMaxDegree)) {
    Refuse(*array, path, "at most " + std::to_string(kMaxDegree) + " roots are expected");
  }
  for (std::size_t i = 0; i < array->items.size(); ++i) {
    const std::string itemPath = path + "[" + std::to_string(i) + "]";
    // NumberList with a limit of 2 refuses three or more numbers, and the size test below refuses
    // zero or one, so each root is exactly [re, im].
    const std::vector<long double> pair = NumberList(array->items[i], itemPath, 2);
    if (pair.size() != 2) Refuse(array->items[i], itemPath, "a pair [re, im] is expected");
    roots.push_back({pair[0], pair[1]});
  }
  return roots;
}

PrecisionLimits ReadPrecision(const ObjectReader& reader) {
  // A missing precision object gives a default-constructed PrecisionLimits; missing members keep
  // their defaults.
  PrecisionLimits p;
  const JsonValue* object = reader.Typed("precision", JsonValue::Kind::kObject);
  if (object == nullptr) return p;
  const ObjectReader precision(*object, reader.PathOf("precision"));
  precision.Read("maxIterations", p.maxIterations, 1, 1000000);
  precision.Read("minRootTolerance", p.minRootTolerance);
  precision.Read("maxRootTolerance", p.maxRootTolerance);
  precision.Read("passesBeforeInversion", p.passesBeforeInversion, 1, 1000000);
  precision.Read("optimizationTolerance", p.optimizationTolerance);
  return p;
}

void ReadIrregular(const ObjectReader& reader, SavedDesign& d) {
  const JsonValue* object = reader.Typed("irregular", JsonValue::Kind::kObject);
  if (object == nullptr) return;
  const ObjectReader irregular(*object, reader.PathOf("irregular"));
  // The zero counts are bounded by the order, so the order must already have been read; ReadDesign
  // reads it first.
  const int n = d.request.order;
  irregular.Read("attenuationZerosAtZero", d.nx0, 0, n);
  irregular.Read("transmissionZerosAtInfinity", d.ny0, 0, n);
  for (const auto& [key, count, values] :
       {std::tuple{"passbandValues", d.nx0, &d.fx}, std::tuple{"stopbandValues", d.ny0, &d.fy}}) {
    // Each list is checked only against kMaxDegree, not against its count.
    const JsonValue* list = irregular.Typed(key, JsonValue::Kind::kArray);
    if (list == nullptr) continue;
    *values = NumberList(*list, irregular.PathOf(key), static_cast<std::size_t>(kMaxDegree));
  }
}

std::vector<SavedSection> ReadSections(const ObjectReader& cascade) {
  std::vector<SavedSection> sections;
  const JsonValue* list = cascade.Typed("sections", JsonValue::Kind::kArray);
  if (list == nullptr) return sections;
  const std::string path = cascade.PathOf("sections");
  if (list->items.size() > static_cast<std::size_t>(kMaxSections)) {
    Refuse(*list, path, "at most " + std::to_string(kMaxSections) + " sections are expected");
  }
  for (std::size_t i = 0; i < list->items.size(); ++i) {
    const ObjectReader item(list->items[i], path + "[" + std::to_string(i) + "]");
    SavedSection s;
    // An absent key leaves that slot array at its SavedSection default. A shorter list overwrites
    // only its first entries.
    for (const auto& [key, slots] : {std::pair{"poles", &s.poles}, std::pair{"zeros", &s.zeros}}) {
      const JsonValue* numbers = item.Typed(key, JsonValue::Kind::kArray);
      if (numbers == nullptr) continue;
      const std::vector<long double> values = NumberList(*numbers, item.PathOf(key), 2);
      for (std::size_t k = 0; k < values.size(); ++k) {
        // Slots hold root numbers from 0 to kMaxDegree; the refusal points at the offending item.
        if (!(values[k] == std::floor(values[k]) && values[k] >= 0 && values[k] <= kMaxDegree)) {
          Refuse(numbers->items[k], item.PathOf(key),
                 "root numbers from 0 to " + std::to_string(kMaxDegree) + " are expected");
        }
        (*slots)[k] = static_cast<int>(values[k]);
      }
    }
    item.Read("gain", s.gain);
    sections.push_back(s);
  }
  return sections;
}

// The key path of the design at `index` of the file's list, with the number the windows and the
// log show it under: "designs[1] (design #2)".
std::string DesignPath(std::size_t index) {
  return "designs[" + std::to_string(index) + "] (design #" + std::to_string(index + 1) + ")";
}

SavedDesign ReadDesign(const JsonValue& value, const std::string& path, int slot) {
  const ObjectReader reader(value, path);
  SavedDesign d;
  DesignRequest& r = d.request;
  // The default title follows the slot, so slot 0 is "filter1", matching the titles
  // ReadSessionValue gives to empty slots.
  r.title = "filter" + std::to_string(slot + 1);
  reader.Read("title", r.title);
  // The type is read before edges, because both the default edges and the expected edge count
  // depend on it.
  reader.Choice("type", r.filterType, {"lowpass", "highpass", "bandpass", "bandreject"});
  r.edges = DefaultBandEdges(r.filterType);
  reader.Choice("approximation", r.approximation,
                {"butterworth", "chebyshev", "inverse-chebyshev", "elliptic", "irregular", "bessel",
                 "legendre"});
  reader.Read("order", r.order, 1, kMaxOrder);
  reader.Read("leastOrder", r.leastOrder);
  reader.Choice("match", r.match, {"passband", "stopband", "both"});
  reader.Choice("time", r.timeKind, {"continuous", "bilinear", "ldi"});
  reader.Read("samplingFrequency", r.samplingFrequency);
  reader.Read("Amax", r.Amax);
  reader.Read("Amin", r.Amin);
  if (const JsonValue* delay = reader.Typed("groupDelay", JsonValue::Kind::kNumber)) {
    r.delayNormalized = true;
    r.groupDelay = delay->number;
  }
  // A present edges list must have exactly the type's edge count. NumberList refuses more than 4
  // first.
  if (const JsonValue* edges = reader.Typed("edges", JsonValue::Kind::kArray)) {
    r.edges = NumberList(*edges, reader.PathOf("edges"), 4);
    if (static_cast<int>(r.edges.size()) != BandEdgeCount(r.filterType)) {
      Refuse(*edges, reader.PathOf("edges"),
             std::to_string(BandEdgeCount(r.filterType)) + " band edges are expected");
    }
  }
  reader.Choice("unit", r.frequencyUnit, {"hz", "rad/s"});
  r.precision = ReadPrecision(reader);
  // The title checks run after every read. The default title always passes them, so Find returns
  // the member whenever they fail.
  if (!IsUtf8(r.title)) {
    Refuse(*reader.Find("title"), reader.PathOf("title"),
           "a title of valid UTF-8 text is expected");
  }
  if (CodePointCount(r.title) > static_cast<std::size_t>(kMaxTitleLength)) {
    Refuse(*reader.Find("title"), reader.PathOf("title"),
           "a title of at most 59 characters is expected");
  }
  std::string refusal;
  // CheckDesignRequest reports through the log; only its first line is kept, as the refusal
  // message located at the design object.
  MessageLog log{[&refusal](const std::string& line) {
    if (refusal.empty()) refusal = line;
  }};
  if (!CheckDesignRequest(r, log)) Refuse(value, path, refusal.empty() ? "not a design" : refusal);
  reader.Read("designed", d.designed);
  // An undesigned design keeps empty results, and any result members in the file are ignored.
  if (!d.designed) return d;
  ReadIrregular(reader, d);
  int variable = 0;  // written for scripts; the time kind says which plane the roots lie in
  // variable is still checked, so a value other than "s" or "z" is refused.
  reader.Choice("variable", variable, {"s", "z"});
  d.poles = RootList(reader, "poles");
  d.zeros = RootList(reader, "zeros");
  d.attenuationZeros = RootList(reader, "attenuationZeros");
  reader.Read("gain", d.gain);
  if (const JsonValue* cascade = reader.Typed("cascade", JsonValue::Kind::kObject)) {
    const ObjectReader cascadeReader(*cascade, reader.PathOf("cascade"));
    cascadeReader.Read("designed", d.cascadeDesigned);
    d.sections = ReadSections(cascadeReader);
  }
  return d;
}

PlotSettings ReadPlot(const ObjectReader& reader) {
  PlotSettings p;
  const JsonValue* object = reader.Typed("plot", JsonValue::Kind::kObject);
  if (object == nullptr) return p;
  // The top-level path is empty, so "plot" here equals reader.PathOf("plot").
  const ObjectReader plot(*object, "plot");
  plot.Read("frequencyMin", p.frequencyMin);
  plot.Read("frequencyMax", p.frequencyMax);
  plot.Read("gainMin", p.gainMin);
  plot.Read("gainMax", p.gainMax);
  plot.Read("delayMin", p.delayMin);
  plot.Read("delayMax", p.delayMax);
  plot.Read("automaticDelay", p.automaticDelay);
  // A missing member leaves the boolean at the current setting, so that setting survives
  // unchanged.
  bool logarithmic = p.IsLogarithmic();
  plot.Read("logarithmic", logarithmic);
  p.frequencyScale = logarithmic ? kLogarithmicScale : kLinearScale;
  plot.Choice("unit", p.frequencyUnit, {"hz", "rad/s"});
  plot.Read("grid", p.grid);
  plot.Read("limits", p.limits);
  plot.Read("phase", p.phase);
  plot.Read("delay", p.delay);
  plot.Read("segments", p.segments);
  bool byDesign = p.curveColors == kColorsByDesign;
  plot.Read("colorsByDesign", byDesign);
  p.curveColors = byDesign ? kColorsByDesign : kColorsByType;
  bool characteristic = p.plottedFunction == kInverseK;
  plot.Read("characteristicFunction", characteristic);
  p.plottedFunction = characteristic ? kInverseK : kInverseH;
  return p;
}

Session ReadSessionValue(const JsonValue& document) {
  const ObjectReader reader(document, "");
  std::string format;
  reader.Read("format", format);
  // A missing format leaves the string empty, which is refused the same way as a wrong name.
  if (format != kFormatName) Refuse(document, "format", "this is not a VELK session");
  int version = 0;
  const JsonValue* versionValue = reader.Typed("version", JsonValue::Kind::kNumber);
  // Unlike other members, the version is required; a missing one is refused at the document's
  // start.
  if (versionValue == nullptr) Refuse(document, "version", "the version is missing");
  reader.Read("version", version, 1, 1000000);
  // Older versions are read with the current rules; only a newer one is refused.
  if (version > kSessionVersion) {
    Refuse(*versionValue, "version",
           "version " + std::to_string(version) + " is newer than this VELK reads (" +
               std::to_string(kSessionVersion) + ")");
  }
  Session session;
  // Slots the file does not fill keep an empty design titled "filter1", "filter2" and so on.
  for (std::size_t i = 0; i < session.designs.size(); ++i) {
    session.designs[i].request.title = "filter" + std::to_string(i + 1);
  }
  if (const JsonValue* designs = reader.Typed("designs", JsonValue::Kind::kArray)) {
    if (designs->items.size() > session.designs.size()) {
      Refuse(*designs, "designs",
             "at most " + std::to_string(kMaxDesigns) + " designs are expected");
    }
    for (std::size_t i = 0; i < designs->items.size(); ++i) {
      // Designs fill slots from 0 in file order, and each one's errors name its position through
      // DesignPath.
      session.designs[i] = ReadDesign(designs->items[i], DesignPath(i), static_cast<int>(i));
    }
  }
  int current = 1;
  reader.Read("current", current, 1, kMaxDesigns);
  // current is 1-based in the file and 0-based in the session; SessionText adds the 1 back.
  session.current = current - 1;
  session.plot = ReadPlot(reader);
  if (const JsonValue* windows = reader.Typed("windows", JsonValue::Kind::kObject)) {
    const ObjectReader layout(*windows, "windows");
    layout.Read("geometry", session.windowGeometry);
    layout.Read("state", session.windowState);
  }
  return session;
}

}  // namespace

std::string SessionText(const Session& session) {
  // Design objects sit at indent 4, under members at indent 2.
  const std::string designs = ArrayOfLines(session.designs, DesignText, 4);
  return ObjectText(0)
             .Add("format", JsonString(kFormatName))
             .Add("version", std::to_string(kSessionVersion))
             .Add("current", std::to_string(session.current + 1))
             .Add("designs", designs)
             .Add("plot", PlotText(session.plot))
             .Add("windows", ObjectText(2)
                                 .Add("geometry", JsonString(session.windowGeometry))
                                 .Add("state", JsonString(session.windowState))
                                 .Text())
             .Text() +
         "\n";
}

// On success the message is empty. On failure the session is empty and the message locates the
// problem, with the key path added for a Refusal.
SessionReading ReadSession(const std::string& text, const std::string& fileName) {
  const auto parsed = ParseJson(text);
  if (const auto* error = std::get_if<JsonError>(&parsed)) {
    return {std::nullopt, fileName + ":" + std::to_string(error->line) + ":" +
                              std::to_string(error->column) + ": " + error->message};
  }
  try {
    return {ReadSessionValue(std::get<JsonValue>(parsed)), ""};
  } catch (const Refusal& refusal) {
    return {std::nullopt, fileName + ":" + std::to_string(refusal.line) + ":" +
                              std::to_string(refusal.column) + ": " + refusal.path + ": " +
                              refusal.message};
  }
}

SessionReading ReadSessionFile(const std::string& path) {
  // Binary mode keeps the bytes unchanged. CR LF line ends are still read, because the parser
  // skips '\r' as white space.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    // errno is read straight after the failed open, before another call can change it.
    return {std::nullopt, path + ": cannot be read: " + std::strerror(errno)};
  }
  std::stringstream text;
  text << file.rdbuf();
  // bad() is set when the read itself fails; a read that merely reaches the end of the file does
  // not set it.
  if (file.bad()) return {std::nullopt, path + ": cannot be read"};
  return ReadSession(text.str(), path);
}

bool WriteSessionFile(MessageLog& log, const std::string& path, const Session& session) {
  // The text goes to a sibling file named with the process id, so concurrent processes do not
  // share a temporary. The rename then replaces the target only with a complete text.
  const std::string temporary = path + ".tmp" + std::to_string(::getpid());
  int reason = 0;
  bool written = WriteFileBytes(temporary, SessionText(session), reason);
  if (written && std::rename(temporary.c_str(), path.c_str()) != 0) {
    written = false;
    reason = errno;
  }
  if (!written) {
    // Removes the partial temporary, or the whole one when the rename failed; an error from remove
    // itself is ignored.
    std::remove(temporary.c_str());
    LogMessage(log, "* Could not write file %s: %s", path.c_str(),
               reason != 0 ? std::strerror(reason) : "write error");
  }
  return written;
}

}  // namespace velk
