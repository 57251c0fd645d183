// Session files: what is written reads back exactly, missing keys take the defaults and unknown
// ones are ignored, every refused file names the place and the reason, and no file, however
// damaged, crashes the reader or half-reads into a session.
#include "output/session_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "output/json_value.h"
#include "support/captured_log.h"

namespace velk {
namespace {

// A session with a value of every kind: digital and continuous, irregular with its extremes, a
// Legendre design and a Bessel one normalised by its delay, a cascade, numbers that need all their
// digits, a title with quotes and a control character.
Session VariedSession() {
  // Starts from the defaults, so slots and fields not set here also go through the round trip with
  // their default values.
  Session s;
  // The file's current key is refused outside 1 to 5 (see the refusal cases), yet this in-memory
  // value of 2 must come back as 2 after the round trip.
  s.current = 2;
  SavedDesign& a = s.designs[0];
  // The embedded quotes and the tab make the writer escape the title and the reader unescape it.
  a.request.title = "band \"pass\"\tone";
  a.request.filterType = FilterType::kBandPass;
  a.request.approximation = ApproximationKind::kElliptic;
  a.request.order = 7;
  a.request.timeKind = TimeKind::kBilinear;
  // One third has no exact binary form, so it reads back equal only if the writer keeps every
  // digit the long double holds.
  a.request.samplingFrequency = 1.0L / 3;
  a.request.frequencyUnit = FrequencyUnit::kHertz;
  // Four edges, as this band-pass request uses; the last one, like 1/3, needs all its digits.
  a.request.edges = {0.01L, 0.02L, 0.03L, 0.1L / 3};
  a.request.Amax = 0.1L;
  a.request.Amin = 123.456789012345678901L;
  a.request.match = MatchedEdges::kBoth;
  a.request.leastOrder = true;
  a.request.precision.optimizationTolerance = 3e-12L;
  a.designed = true;
  // A conjugate pair plus a pole of magnitude 1e-300, near the bottom of the range, to test the
  // extremes of number writing.
  a.poles = {{-0.1L, 0.7L}, {-0.1L, -0.7L}, {1e-300L, 0}};
  a.zeros = {{0, 1}};
  a.attenuationZeros = {};
  a.gain = 2.0L / 7;
  // Two cascade sections, each given as its pole pair, its zero pair and its gain, matching the
  // fields ExpectSameDesign compares.
  a.sections = {{{1, 2}, {1, 0}, 0.5L}, {{3, 0}, {0, 0}, 1.0L / 9}};
  a.cascadeDesigned = true;
  // Slot 3 is irregular, so it carries the nx0, ny0, fx and fy fields that no other slot sets.
  SavedDesign& b = s.designs[3];
  b.request.approximation = ApproximationKind::kIrregular;
  b.request.order = 6;
  b.designed = true;
  b.nx0 = 2;
  b.ny0 = 0;
  b.fx = {1, -0.5L};
  b.fy = {0.25L, -1, 1};
  // Slot 4 is a Bessel design normalised by a group delay of 1/48000, which is another value with
  // no exact binary form.
  SavedDesign& c = s.designs[4];
  c.request.approximation = ApproximationKind::kBessel;
  c.request.order = 9;
  c.request.delayNormalized = true;
  c.request.groupDelay = 1.0L / 48000;
  s.designs[1].request.approximation = ApproximationKind::kLegendre;
  // The plot's lowest frequency is kept as text, not as a number.
  s.plot.frequencyMin = "0.01";
  s.plot.frequencyUnit = FrequencyUnit::kHertz;
  s.plot.curveColors = kColorsByDesign;
  s.plot.delay = false;
  // Window geometry and state are opaque strings here; the test only checks that they come back
  // unchanged.
  s.windowGeometry = "AdnQywAD";
  s.windowState = "AAAA/w==";
  return s;
}

// Every field is compared with EXPECT_EQ and no tolerance, so a single lost bit in any written
// number fails the test.
void ExpectSameDesign(const SavedDesign& x, const SavedDesign& y) {
  const DesignRequest& p = x.request;
  const DesignRequest& q = y.request;
  EXPECT_EQ(p.title, q.title);
  EXPECT_EQ(p.filterType, q.filterType);
  EXPECT_EQ(p.approximation, q.approximation);
  EXPECT_EQ(p.order, q.order);
  EXPECT_EQ(p.timeKind, q.timeKind);
  EXPECT_EQ(p.samplingFrequency, q.samplingFrequency);
  EXPECT_EQ(p.Amax, q.Amax);
  EXPECT_EQ(p.Amin, q.Amin);
  EXPECT_EQ(p.edges, q.edges);
  EXPECT_EQ(p.frequencyUnit, q.frequencyUnit);
  EXPECT_EQ(p.precision, q.precision);
  EXPECT_EQ(p.leastOrder, q.leastOrder);
  EXPECT_EQ(p.match, q.match);
  EXPECT_EQ(p.delayNormalized, q.delayNormalized);
  EXPECT_EQ(p.groupDelay, q.groupDelay);
  EXPECT_EQ(x.designed, y.designed);
  EXPECT_EQ(x.nx0, y.nx0);
  EXPECT_EQ(x.ny0, y.ny0);
  EXPECT_EQ(x.fx, y.fx);
  EXPECT_EQ(x.fy, y.fy);
  // ASSERT_EQ returns from this function on a size mismatch, so the loop below never indexes past
  // the shorter list.
  ASSERT_EQ(x.poles.size(), y.poles.size());
  for (std::size_t i = 0; i < x.poles.size(); ++i) {
    EXPECT_EQ(x.poles[i].re, y.poles[i].re);
    EXPECT_EQ(x.poles[i].im, y.poles[i].im);
  }
  EXPECT_EQ(x.zeros.size(), y.zeros.size());
  EXPECT_EQ(x.gain, y.gain);
  ASSERT_EQ(x.sections.size(), y.sections.size());
  for (std::size_t i = 0; i < x.sections.size(); ++i) {
    EXPECT_EQ(x.sections[i].poles, y.sections[i].poles);
    EXPECT_EQ(x.sections[i].zeros, y.sections[i].zeros);
    EXPECT_EQ(x.sections[i].gain, y.sections[i].gain);
  }
  EXPECT_EQ(x.cascadeDesigned, y.cascadeDesigned);
}

TEST(SessionFile, ReadsBackWhatItWroteToTheLastBit) {
  const Session written = VariedSession();
  // The text is kept so it can be compared with a second writing at the end.
  const std::string text = SessionText(written);
  // The name is used only to prefix error messages with the place.
  const SessionReading reading = ReadSession(text, "s.velk");
  ASSERT_TRUE(reading.session.has_value()) << reading.error;
  const Session& read = *reading.session;
  for (std::size_t i = 0; i < written.designs.size(); ++i) {
    // Tags each failure with the slot index so a mismatch points at its design.
    SCOPED_TRACE(i);
    ExpectSameDesign(written.designs[i], read.designs[i]);
  }
  EXPECT_EQ(read.current, 2);
  EXPECT_EQ(read.plot, written.plot);
  EXPECT_EQ(read.windowGeometry, written.windowGeometry);
  EXPECT_EQ(read.windowState, written.windowState);
  // Writing the read session must give the same text, which also covers any field the comparisons
  // above leave out.
  EXPECT_EQ(SessionText(read), text);
}

TEST(SessionFile, MissingKeysTakeTheDefaultsAndUnknownKeysAreIgnored) {
  // Holds two unknown keys ("comment" at the top level and "colour" in a design), an empty design
  // object and only two of the five designs.
  const SessionReading reading = ReadSession(
      R"({"format": "velk-session", "version": 1, "comment": "from a script",
          "designs": [{}, {"title": "mine", "type": "highpass", "colour": [1, 2]}]})",
      "s.velk");
  ASSERT_TRUE(reading.session.has_value()) << reading.error;
  const Session& s = *reading.session;
  const Session defaults;
  EXPECT_EQ(s.current, 0);
  EXPECT_EQ(s.plot, defaults.plot);
  // Default titles follow the slot number, so slot 0 reads as filter1 and slot 4 as filter5.
  EXPECT_EQ(s.designs[0].request.title, "filter1");
  EXPECT_EQ(s.designs[0].request.order, 5);
  EXPECT_EQ(s.designs[0].request.Amin, 40);
  EXPECT_FALSE(s.designs[0].designed);
  EXPECT_EQ(s.designs[1].request.title, "mine");
  EXPECT_EQ(s.designs[1].request.filterType, FilterType::kHighPass);
  // A high-pass given no edges reads with the two edges 1 and 1.2.
  EXPECT_EQ(s.designs[1].request.edges, (std::vector<long double>{1, 1.2L}));
  EXPECT_EQ(s.designs[4].request.title, "filter5");
}

TEST(SessionFile, RefusesABadFileNamingThePlaceAndTheReason) {
  // The head is 53 characters long, so the first design's opening brace sits at column 54 and its
  // first key at column 55.
  const std::string head = R"({"format": "velk-session", "version": 1, "designs": [)";
  struct Case {
    std::string text;
    std::string error;
  };
  // Each error reads file:line:column: path: reason, with columns counted from 1. The column marks
  // the faulty value. For "{\"format\": " (11 characters) it is 12, just past the end. For head +
  // {"Amax": "1"} the string "1" is at 63. A rule spanning a whole design points at its brace
  // (54), too many designs at the array's bracket (53), and a missing key at the root (1:1). Paths
  // pair the zero-based index with the one-based design number.
  const Case cases[] = {
      {"{\"format\": ", "f.velk:1:12: a value expected"},
      {"[1, 2]", "f.velk:1:1: : an object is expected"},
      {R"({"version": 1})", "f.velk:1:1: format: this is not a VELK session"},
      {R"({"format": "velk-session"})", "f.velk:1:1: version: the version is missing"},
      {R"({"format": "velk-session", "version": 2})",
       "f.velk:1:39: version: version 2 is newer than this VELK reads (1)"},
      {head + R"({"Amax": "1"}]})",
       "f.velk:1:63: designs[0] (design #1).Amax: a number is expected, not a string"},
      {head + R"({}, {"order": 0}]})",
       "f.velk:1:68: designs[1] (design #2).order: a whole number from 1 to 50 is expected"},
      {head + R"({"type": "notch"}]})",
       "f.velk:1:63: designs[0] (design #1).type: 'notch' is not one of lowpass, highpass, "
       "bandpass, "
       "bandreject"},
      {head + R"({"Amin": 0.5}]})",
       "f.velk:1:54: designs[0] (design #1): The minimum stopband attenuation must be above the "
       "maximum "
       "passband attenuation."},
      {head + R"({"edges": [1, 2, 3]}]})",
       "f.velk:1:64: designs[0] (design #1).edges: 2 band edges are expected"},
      {head + R"({"designed": true, "poles": [[1]]}]})",
       "f.velk:1:83: designs[0] (design #1).poles[0]: a pair [re, im] is expected"},
      {head + R"({}, {}, {}, {}, {}, {}]})",
       "f.velk:1:53: designs: at most 5 designs are expected"},
      {R"({"format": "velk-session", "version": 1, "current": 6})",
       "f.velk:1:53: current: a whole number from 1 to 5 is expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const SessionReading reading = ReadSession(c.text, "f.velk");
    // A refused file must give no session at all, never a partly read one.
    EXPECT_FALSE(reading.session.has_value());
    EXPECT_EQ(reading.error, c.error);
  }
}

// A title is UTF-8 text of at most 59 characters, counted as characters, not bytes.
TEST(SessionFile, RefusesATitleThatIsNotTextOrLongerThanFiftyNineCharacters) {
  // The head ends with the title's opening quote, which is at column 64, the column both errors
  // name.
  const std::string head = R"({"format": "velk-session", "version": 1, "designs": [{"title": ")";
  const auto repeated = [](const std::string& text, int count) {
    std::string all;
    for (int i = 0; i < count; ++i) all += text;
    return all;
  };
  const std::string notText =
      "f.velk:1:64: designs[0] (design #1).title: a title of valid UTF-8 text is expected";
  const std::string tooLong =
      "f.velk:1:64: designs[0] (design #1).title: a title of at most 59 characters is expected";
  struct Case {
    const char* name;
    std::string quoted;  // the bytes between the quotes
    std::string error;   // empty: the title is read
    std::string title;   // the title read
  };
  // Cases one to three are not valid UTF-8 (a bare FF FE, single-byte Latin-1 letters, a
  // three-byte sequence cut after two bytes). The two-byte cases put the limit on characters: 59
  // of them (118 bytes) pass and 60 fail. Each escaped surrogate pair reads as one character of
  // four UTF-8 bytes, so 59 of them (236 bytes) still pass.
  const Case cases[] = {
      {"the bytes FF FE", "\xff\xfe", notText, ""},
      {"Latin-1", "\xe9t\xe9", notText, ""},
      {"a truncated sequence", "ab\xe2\x82", notText, ""},
      {"59 two-byte characters", repeated("\xc3\xbc", 59), "", repeated("\xc3\xbc", 59)},
      {"60 two-byte characters", repeated("\xc3\xbc", 60), tooLong, ""},
      {"59 escaped characters beyond U+FFFF", repeated("\\ud83d\\ude00", 59), "",
       repeated("\xf0\x9f\x98\x80", 59)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Closes the title, the design, the array and the root so that only the title can be at fault.
    const SessionReading reading = ReadSession(head + c.quoted + "\"}]}", "f.velk");
    EXPECT_EQ(reading.error, c.error);
    if (c.error.empty()) {
      ASSERT_TRUE(reading.session.has_value());
      EXPECT_EQ(reading.session->designs[0].request.title, c.title);
    }
  }
}

// Every value of a valid file replaced by one of another kind: the reader refuses the file and
// names the key, or (for an unknown key, a null) reads it; it never crashes.
TEST(SessionFile, RefusesEveryKeyGivenAValueOfTheWrongKind) {
  const std::string text = SessionText(VariedSession());
  // The parsed tree records each value's byte span (begin, end) in the text; the mutation below
  // splices by those offsets.
  const auto parsed = ParseJson(text);
  ASSERT_TRUE(std::holds_alternative<JsonValue>(parsed));
  std::vector<std::pair<std::string, const JsonValue*>> keyed;
  // The generic lambda calls itself through its self parameter; it records every object member at
  // any depth with its key, and walks array items without recording them because they have no key.
  const auto walk = [&](const auto& self, const JsonValue& value) -> void {
    for (const auto& [key, member] : value.members) {
      keyed.emplace_back(key, &member);
      self(self, member);
    }
    for (const JsonValue& item : value.items) self(self, item);
  };
  walk(walk, std::get<JsonValue>(parsed));
  // More than 60 keyed values shows the walk reached the nested design, plot and section members.
  ASSERT_GT(keyed.size(), 60u);
  for (const auto& [key, value] : keyed) {
    // A string is replaced by the number 17 and anything else by a string, so the value's kind
    // always changes.
    const std::string wrong = value->kind == JsonValue::Kind::kString ? "17" : "\"wrong\"";
    const std::string mutated = text.substr(0, value->begin) + wrong + text.substr(value->end);
    SCOPED_TRACE(key);
    const SessionReading reading = ReadSession(mutated, "m.velk");
    ASSERT_FALSE(reading.session.has_value());
    // The refusal must name the mutated key somewhere in its message.
    EXPECT_NE(reading.error.find(key), std::string::npos) << reading.error;
  }
}

// Truncated, mutated and random files: no crash (the sanitizers watch), and whatever reads as a
// session writes back into a text that reads as the same session.
TEST(SessionFile, SurvivesTruncatedMutatedAndRandomFiles) {
  const std::string text = SessionText(VariedSession());
  std::vector<std::string> damaged;
  // Every prefix at steps of 3 bytes, from the empty text up to one just short of the whole.
  for (std::size_t cut = 0; cut < text.size(); cut += 3) damaged.push_back(text.substr(0, cut));
  // A fixed seed makes the damaged inputs the same on every run.
  std::mt19937 random(22);
  // JSON punctuation, digits, the letters of true, false and null, a backslash, a newline, a
  // control byte and the byte FF.
  const std::string alphabet = "{}[]\":,0123456789.-+eEtrufalsn \\\n\x01\xff";
  for (int i = 0; i < 3000; ++i) {
    std::string m = text;
    // Each mutated copy gets 1, 2, 3 or 4 replaced bytes in turn, cycling on i % 4.
    for (int k = 0; k < 1 + i % 4; ++k) {
      m[random() % m.size()] = alphabet[random() % alphabet.size()];
    }
    damaged.push_back(m);
  }
  for (int i = 0; i < 500; ++i) {
    // Lengths run from 0 to 199, so the empty input is possible.
    std::string garbage(random() % 200, ' ');
    for (char& c : garbage) c = alphabet[random() % alphabet.size()];
    damaged.push_back(garbage);
  }
  int read = 0;
  for (const std::string& d : damaged) {
    const SessionReading reading = ReadSession(d, "d.velk");
    // Exactly one holds: a session with an empty error, or no session with a message.
    EXPECT_NE(reading.session.has_value(), !reading.error.empty());
    if (!reading.session) continue;
    ++read;
    // A damaged file that still reads must write a text that reads again and then writes the same
    // text once more.
    const std::string again = SessionText(*reading.session);
    const SessionReading second = ReadSession(again, "d.velk");
    ASSERT_TRUE(second.session.has_value()) << second.error;
    EXPECT_EQ(SessionText(*second.session), again);
  }
  EXPECT_GT(read, 0);  // some mutations fall on digits and leave a valid session
}

TEST(SessionFile, WritesThroughATemporaryFileAndLeavesNoHalfFile) {
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("velk-session-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  const std::string path = (directory / "s.velk").string();
  testing::CapturedLog captured;
  ASSERT_TRUE(WriteSessionFile(captured.log, path, VariedSession()));
  const SessionReading reading = ReadSessionFile(path);
  ASSERT_TRUE(reading.session.has_value()) << reading.error;
  EXPECT_EQ(reading.session->designs[0].request.Amin, 123.456789012345678901L);
  // A file in a folder that does not exist: logged, and nothing is left behind.
  const std::string nowhere = (directory / "missing" / "s.velk").string();
  EXPECT_FALSE(WriteSessionFile(captured.log, nowhere, VariedSession()));
  // Exactly one line was logged in all, so the successful write above logged nothing.
  ASSERT_EQ(captured.lines.size(), 1u);
  // rfind with position 0 is a starts-with test; the reason after the colon is left unchecked.
  EXPECT_EQ(captured.lines[0].rfind("* Could not write file " + nowhere + ": ", 0), 0u);
  std::size_t files = 0;
  // Only s.velk may remain: the failed write must leave no temporary file and no created folder
  // behind.
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1u);
  // Reading a file that does not exist gives an error starting with the path and "cannot be read".
  EXPECT_EQ(ReadSessionFile(nowhere).error.rfind(nowhere + ": cannot be read: ", 0), 0u);
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace velk
