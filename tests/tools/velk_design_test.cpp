#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "numeric/complex_arithmetic.h"
#include "support/designed_filters.h"
#include "support/long_double_near.h"

namespace {

namespace fs = std::filesystem;

struct Result {
  int status = -1;
  std::string out, err;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Runs velk-design with `arguments` (already quoted for the shell) in `directory`.
Result RunVelkDesign(const std::string& arguments, const fs::path& directory) {
  const fs::path out = directory / "stdout.txt";
  const fs::path err = directory / "stderr.txt";
  const std::string command = "cd '" + directory.string() + "' && '" VELK_DESIGN_PROGRAM "' " +
                              arguments + " > '" + out.string() + "' 2> '" + err.string() + "'";
  const int raw = std::system(command.c_str());
  Result result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = ReadFile(out);
  result.err = ReadFile(err);
  fs::remove(out);
  fs::remove(err);
  return result;
}

struct VelkDesign : ::testing::Test {
  VelkDesign() {
    directory = fs::temp_directory_path() /
                ("velk-design-test-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(directory);
    fs::create_directories(directory);
  }
  ~VelkDesign() override { fs::remove_all(directory); }
  std::vector<fs::path> Files() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(directory)) files.push_back(entry.path());
    return files;
  }
  // Runs velk-design and expects the refusal `line` alone on standard error, with status 2 and
  // nothing on standard output.
  void ExpectRefused(const std::string& arguments, const std::string& line) const {
    SCOPED_TRACE(arguments);
    const Result r = RunVelkDesign(arguments, directory);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_EQ(r.err, line + "\n");
  }
  fs::path directory;
};

TEST_F(VelkDesign, DefaultDesignPrintsTheLogAndSucceeds) {
  const Result r = RunVelkDesign("", directory);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.err.empty()) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Butterworth filter");
  EXPECT_EQ(lines[1], "epsilon:   0.508847");
  EXPECT_EQ(lines[2], "alpha:    14.018304");
  EXPECT_EQ(lines.back(), "Design complete");
  EXPECT_TRUE(Files().empty());
}

TEST_F(VelkDesign, ListAppendsTheListing) {
  const Result r = RunVelkDesign("--approximation chebyshev --order 3 --list", directory);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("Design complete\nDesign #1 - filter1:\n\nPolynomial P(s):\n"),
            std::string::npos);
  EXPECT_NE(r.out.find("Normalization factor: 1\n"), std::string::npos);
}

TEST_F(VelkDesign, SaveWritesTheDesignFilesIntoTheDirectory) {
  const fs::path target = directory / "out";
  fs::create_directories(target);
  const Result r = RunVelkDesign("--title lp --save --dir '" + target.string() + "'", directory);
  EXPECT_EQ(r.status, 0);
  for (const char* name : {"lp.ps", "lp.es", "lp.rps", "lp.res"}) {
    EXPECT_TRUE(fs::exists(target / name)) << name;
  }
  EXPECT_NE(r.out.find("saved in file"), std::string::npos);
}

TEST_F(VelkDesign, SaveWithoutADirectoryWritesIntoTheCurrentOne) {
  const Result r = RunVelkDesign("--title here --save", directory);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(fs::exists(directory / "here.ps"));
}

TEST_F(VelkDesign, FilesThatCannotBeWrittenEndWithStatusThree) {
  const Result r =
      RunVelkDesign("--save --dir '" + (directory / "missing").string() + "'", directory);
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.out.find("* Could not write file"), std::string::npos);
}

TEST_F(VelkDesign, PlotWritesTheResponseAsAnSvgPictureWithItsLegend) {
  const Result r = RunVelkDesign("--approximation elliptic --plot response.svg", directory);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Lines(r.out).back(), "Picture saved in file response.svg");
  const std::string svg = ReadFile(directory / "response.svg");
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
  // The default size and the legend of the curves coloured by type.
  EXPECT_NE(svg.find("viewBox=\"0 0 852 650\""), std::string::npos);
  for (const char* word : {">gain<", ">phase<", ">delay<", ">rad/s<"}) {
    EXPECT_NE(svg.find(word), std::string::npos) << word;
  }
}

// The colour the first figure after the definitions is filled with: the picture's background.
std::string BackgroundFill(const std::string& svg) {
  const std::size_t body = svg.find("</defs>");
  const std::size_t fill = svg.find("fill=\"#", body == std::string::npos ? 0 : body);
  return fill == std::string::npos ? "" : svg.substr(fill + 6, 7);
}

TEST_F(VelkDesign, PlotOnAWhiteBackgroundForReportsShowsTheSectionOutputsOfItsCascade) {
  const Result black = RunVelkDesign("--plot black.svg", directory);
  EXPECT_EQ(black.status, 0) << black.err;
  EXPECT_EQ(BackgroundFill(ReadFile(directory / "black.svg")), "#000000");
  const Result white =
      RunVelkDesign("--biquads auto --background white --plot white.svg", directory);
  EXPECT_EQ(white.status, 0) << white.err;
  const std::string svg = ReadFile(directory / "white.svg");
  EXPECT_EQ(BackgroundFill(svg), "#ffffff");
  EXPECT_NE(svg.find(">#1 sections<"), std::string::npos) << "the legend's line of the sections";
}

TEST_F(VelkDesign, PlotWritesAPngPictureOfTheGivenSize) {
  const Result r = RunVelkDesign("--plot response.png --plot-size 400,300", directory);
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string png = ReadFile(directory / "response.png");
  ASSERT_GE(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // The IHDR chunk holds the width and the height as 4-byte big-endian numbers from byte 16.
  const auto number = [&png](std::size_t at) {
    unsigned value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
      value = value * 256 + static_cast<unsigned char>(png[i]);
    return value;
  };
  EXPECT_EQ(number(16), 400u);
  EXPECT_EQ(number(20), 300u);
}

TEST_F(VelkDesign, APictureThatCannotBeWrittenEndsWithStatusThree) {
  const Result r =
      RunVelkDesign("--plot '" + (directory / "missing" / "p.png").string() + "'", directory);
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(Lines(r.out).back().find("* Could not write file"), std::string::npos);
}

TEST_F(VelkDesign, AnImpossibleDesignEndsWithStatusOne) {
  // At 1e308 Hz an edge of 1 rad/s maps every pole onto z = 1 in long double.
  const Result r = RunVelkDesign("--time bilinear --sampling 1e308 --edges 1,1.2", directory);
  EXPECT_EQ(r.status, 1);
  const auto lines = Lines(r.out);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "* A pole lies on or outside the unit circle"),
            lines.end());
  EXPECT_EQ(lines.back(), "* The specified design was not possible");
}

TEST_F(VelkDesign, RefusedArgumentsPrintOneLineOnStandardErrorAndNothingElse) {
  const char* cases[] = {"--bogus",
                         "--order",
                         "--order x",
                         "--order 0",
                         "--order 200",
                         "--type bandpass --order 51",
                         "--approximation elliptic --order 51",
                         "--amin 1e999",
                         "--edges 1e999,2e999",
                         "--amax 0",
                         "--amax 3 --amin 2",
                         "--sampling -1 --time bilinear",
                         "--type sideways",
                         "--edges 1",
                         "--edges 2,1",
                         "--type bandpass --edges 0.5,0.8,2",
                         "--time bilinear --sampling 1 --edges 4,5",
                         "--max-iterations 0",
                         "--min-root-tol 1e-5 --max-root-tol 1e-9",
                         "--approximation chebyshev --optimization-tol 3",
                         "--approximation elliptic --optimization-tol 1",
                         "--max-root-tol 1e-3",
                         "--type highpass --time bilinear --sampling 93.6246 --unit hz "
                         "--edges 12.8424,46.8123",
                         "--time ldi --sampling 10 --unit hz --edges 1,4.999999999",
                         "--save --amin abc",
                         "--plot out.jpg",
                         "--plot out.png --plot-size 400",
                         "--plot out.png --plot-size 0,300",
                         "--plot out.svg --plot-size 400,x",
                         "--plot out.png --background grey",
                         "--order auto --edges 1,1.05",
                         "--order 28 --match stopband",
                         "--order auto --match sideways",
                         "--least-orders --edges 2,1",
                         "--approximation irregular",
                         "--approximation bessel --delay 0",
                         "--approximation bessel --delay -1",
                         "--approximation legendre --delay 1",
                         "--approximation bessel --delay 1 --time ldi",
                         "--approximation bessel --delay 1 --order auto",
                         "--approximation bessel --amin 0.5 --order auto"};
  for (const char* arguments : cases) {
    SCOPED_TRACE(arguments);
    const Result r = RunVelkDesign(arguments, directory);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
    EXPECT_TRUE(Files().empty());
  }
}

TEST_F(VelkDesign, LeastOrdersPrintTheTableOfTheLimitsAndDesignNothing) {
  // Amax 1 dB, Amin 40 dB, edges 1 and 1.2: ln D/ln 1.2 = 28.96, acosh D/acosh 1.2 = 9.60, the
  // elliptic degree equation 5.11, and 10·log10(1 + eps²·L_n(1.44)) of the Legendre polynomials
  // built from their kernel in exact fractions (Python): 42.68 dB at order 13, below 40 at 12. A
  // Bessel filter's attenuation at 1.2 stays near Amax·1.2² at every order.
  const Result r = RunVelkDesign("--least-orders", directory);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.err.empty()) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 8u) << r.out;
  EXPECT_EQ(lines[0], "Least order from the limits:");
  const std::pair<const char*, int> rows[] = {
      {"Butterworth", 29}, {"Chebyshev", 10}, {"Inverse Chebyshev", 10}, {"Elliptic", 6}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i + 2].rfind(rows[i].first, 0), 0u) << lines[i + 2];
    EXPECT_EQ(std::stoi(lines[i + 2].substr(17)), rows[i].second) << lines[i + 2];
  }
  EXPECT_EQ(lines[6].rfind("Bessel               >50  above the highest order", 0), 0u) << lines[6];
  EXPECT_EQ(lines[7].rfind("Legendre              13  2.68", 0), 0u) << lines[7];
  EXPECT_TRUE(Files().empty());
}

TEST_F(VelkDesign, OrderAutoDesignsTheLeastOrderAndTheJsonExportSaysSo) {
  const Result r = RunVelkDesign(
      "--approximation elliptic --order auto --match both --time bilinear --sampling 10 "
      "--unit hz --edges 1,1.2 --biquads auto --export json --out f.json",
      directory);
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  // tan(0.12π)/tan(0.1π) = 1.2257 is wider than 1.2: still order 6.
  EXPECT_NE(r.out.find("\nOrder from the limits: 6\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nMatch exactly: both: Amax 1 dB, Amin "), std::string::npos);
  EXPECT_NE(r.out.find("\nWorst stopband attenuation "), std::string::npos);
  const std::string json = ReadFile(directory / "f.json");
  EXPECT_NE(json.find("\"order\": 6,\n    \"leastOrder\": true,\n    \"match\": \"both\","),
            std::string::npos)
      << json;
}

TEST_F(VelkDesign, ASessionFileGivesBackTheDesignItsCascadeAndTheSameListing) {
  const std::string design =
      "--type bandpass --approximation elliptic --order 4 --time bilinear --title bp";
  const Result first = RunVelkDesign(
      design + " --biquads auto --list --export sos --out a.sos --save-session s.velk", directory);
  ASSERT_EQ(first.status, 0) << first.err;
  const Result again = RunVelkDesign(
      "--session s.velk --list --export sos --out b.sos --save-session t.velk", directory);
  ASSERT_EQ(again.status, 0) << again.err;
  const auto listing = [](const std::string& out) {
    const std::size_t from = out.find("Design #1 - bp:");
    return out.substr(from, out.find("Cascade exported") - from);
  };
  EXPECT_EQ(listing(again.out), listing(first.out));
  EXPECT_EQ(ReadFile(directory / "b.sos"), ReadFile(directory / "a.sos"));
  const std::string session = ReadFile(directory / "s.velk");
  EXPECT_EQ(session.rfind("{\n  \"format\": \"velk-session\",\n  \"version\": 1,", 0), 0u);
  // Made again from the file, the design saves the same roots, every digit of them.
  EXPECT_EQ(ReadFile(directory / "t.velk"), session);
}

TEST_F(VelkDesign, SessionOptionsThatCannotWorkAreRefused) {
  ASSERT_EQ(RunVelkDesign("--save-session s.velk", directory).status, 0);
  std::ofstream(directory / "bad.velk") << "{\"format\": \"velk-session\", \"version\": 9}";
  const std::pair<const char*, const char*> cases[] = {
      {"--session s.velk --order 3",
       "velk-design: --session gives the design; --order cannot be given with it"},
      {"--session s.velk --design 2", "velk-design: design 2 of s.velk holds no filter"},
      {"--session s.velk --design 6", "velk-design: --design needs a number from 1 to 5"},
      {"--design 1", "velk-design: --design needs --session"},
      {"--session bad.velk",
       "velk-design: bad.velk:1:39: version: version 9 is newer than this VELK reads (1)"},
  };
  for (const auto& [arguments, line] : cases) ExpectRefused(arguments, line);
}

// A title names the design's files, so it must be text: bytes that are not UTF-8 are refused
// wherever a title enters; its 59 characters are counted as characters, not bytes.
std::string Repeated(const std::string& text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

TEST_F(VelkDesign, ATitleIsUtf8TextOfAtMostFiftyNineCharacters) {
  const std::pair<std::string, const char*> refused[] = {
      {"\xff\xfe", "velk-design: the title is not valid UTF-8 text"},
      {"caf\xe9", "velk-design: the title is not valid UTF-8 text"},
      {"cut\xe2\x82", "velk-design: the title is not valid UTF-8 text"},
      {Repeated("\xc3\xbc", 60), "velk-design: the title has more than 59 characters"},
  };
  for (const auto& [title, line] : refused) ExpectRefused("--save --title '" + title + "'", line);
  EXPECT_TRUE(Files().empty());

  // 59 characters of two bytes each: a title of 118 bytes.
  const std::string umlauts = Repeated("\xc3\xbc", 59);
  const Result r = RunVelkDesign("--save --title '" + umlauts + "'", directory);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::exists(directory / (umlauts + ".ps")));
}

TEST_F(VelkDesign, ASessionWhoseTitleIsNotTextIsRefusedAndNothingIsWritten) {
  ASSERT_EQ(RunVelkDesign("--title ab --save-session s.velk", directory).status, 0);
  std::string session = ReadFile(directory / "s.velk");
  const std::size_t at = session.find("\"title\": \"ab\"");
  ASSERT_NE(at, std::string::npos);
  session.replace(at + 10, 2, "\xff\xfe");
  std::ofstream(directory / "s.velk", std::ios::binary) << session;
  // The place of the title's value: its line and column, from 1.
  const std::size_t lineStart = session.rfind('\n', at) + 1;
  const auto line = 1 + std::count(session.begin(), session.begin() + at, '\n');
  const std::size_t column = at + 9 - lineStart + 1;
  ExpectRefused("--session s.velk --save --dir .",
                "velk-design: s.velk:" + std::to_string(line) + ":" + std::to_string(column) +
                    ": designs[0] (design #1).title: a title of valid UTF-8 text is expected");
  EXPECT_EQ(Files(), std::vector<fs::path>{directory / "s.velk"});
}

// ---------------------------------------------------------------------------------------------
// The cascade options.

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST_F(VelkDesign, AutomaticBiquadsPrintTheCascadeAndSaveItsFiles) {
  const Result r = RunVelkDesign(
      "--type bandpass --approximation elliptic --order 4 --time bilinear --biquads auto --save",
      directory);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Design complete\nAutomatic pairing: 4 sections"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("Biquad coefficients:\nSection 1:\nb21 "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Biquads saved in file ./filter1.biq"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Biquad multipliers saved in file ./filter1.mul"), std::string::npos);
  EXPECT_TRUE(fs::exists(directory / "filter1.biq"));
  EXPECT_TRUE(fs::exists(directory / "filter1.mul"));
}

TEST_F(VelkDesign, AContinuousCascadeHasNoMultipliersAndAListingShowsItOnce) {
  const Result r = RunVelkDesign("--title lp --biquads auto --range 0,3 --list --save", directory);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Count(r.out, "Realization in cascade of biquads:"), 1u) << r.out;
  EXPECT_TRUE(fs::exists(directory / "lp.biq"));
  EXPECT_FALSE(fs::exists(directory / "lp.mul"));
}

TEST_F(VelkDesign, AnExportThatCannotBeWrittenEndsWithStatusThree) {
  const Result r = RunVelkDesign("--biquads auto --export json --out missing/f.json", directory);
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.out.find("* Could not write file missing/f.json: No such file or directory"),
            std::string::npos)
      << r.out;
}

TEST_F(VelkDesign, CascadeOptionsThatCannotWorkAreRefusedBeforeTheDesign) {
  const struct {
    const char* arguments;
    const char* line;
  } cases[] = {
      {"--biquads auto --export pdf --out f", "velk-design: --export does not take 'pdf'"},
      {"--biquads manual", "velk-design: --biquads does not take 'manual'"},
      {"--biquads auto --range 5,1",
       "velk-design: --range needs two numbers FMIN,FMAX with 0 <= FMIN < FMAX"},
      {"--biquads auto --range 1",
       "velk-design: --range needs two numbers FMIN,FMAX with 0 <= FMIN < FMAX"},
      {"--biquads auto --range -1,1",
       "velk-design: --range needs two numbers FMIN,FMAX with 0 <= FMIN < FMAX"},
      {"--range 1,2", "velk-design: --range needs --biquads auto"},
      {"--biquads auto --export sos", "velk-design: --export and --out go together"},
      {"--biquads auto --out f", "velk-design: --export and --out go together"},
      {"--export sos --out f", "velk-design: No biquads designed. --export needs --biquads auto"},
      {"--biquads auto --export cmsis --out f",
       "velk-design: CMSIS-DSP headers are only for digital filters."},
  };
  for (const auto& c : cases) {
    ExpectRefused(c.arguments, c.line);
    EXPECT_TRUE(Files().empty());
  }
}

// The rows b0 b1 b2 a0 a1 a2 of a sos file, its comment lines skipped.
std::vector<std::vector<long double>> ReadSos(const fs::path& path) {
  std::vector<std::vector<long double>> rows;
  for (const std::string& line : Lines(ReadFile(path))) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream numbers(line);
    std::vector<long double> row(6);
    for (long double& v : row) numbers >> v;
    if (numbers) rows.push_back(row);
  }
  return rows;
}

velk::Complex Times(velk::Complex a, velk::Complex b) {
  return velk::ComplexMul(a, b);
}

long double Magnitude(velk::Complex z) {
  return std::hypot(z.re, z.im);
}

// The largest value of `f` over lo..hi, found independently of the program: every local maximum
// of a grid of `intervals` intervals (spaced by a constant ratio when `logarithmic`) refined by
// golden sections between its two neighbours, down to 1e-21 of their distance.
template <typename F>
long double RefinedMaximum(const F& f, long double lo, long double hi, int intervals,
                           bool logarithmic) {
  std::vector<long double> x, y;
  for (int k = 0; k <= intervals; ++k) {
    const long double t = static_cast<long double>(k) / intervals;
    x.push_back(logarithmic ? lo * std::pow(hi / lo, t) : lo + (hi - lo) * t);
    y.push_back(f(x.back()));
  }
  long double best = *std::max_element(y.begin(), y.end());
  const long double ratio = (std::sqrt(5.0L) - 1) / 2;
  for (std::size_t k = 1; k + 1 < x.size(); ++k) {
    if (y[k] < y[k - 1] || y[k] < y[k + 1]) continue;
    long double a = x[k - 1], b = x[k + 1];
    long double x1 = b - ratio * (b - a), x2 = a + ratio * (b - a);
    long double y1 = f(x1), y2 = f(x2);
    for (int step = 0; step < 100; ++step) {
      if (y1 > y2) {
        b = x2, x2 = x1, y2 = y1;
        x1 = b - ratio * (b - a), y1 = f(x1);
      } else {
        a = x1, x1 = x2, y1 = y2;
        x2 = a + ratio * (b - a), y2 = f(x2);
      }
    }
    best = std::max({best, y1, y2});
  }
  return best;
}

// |H| of the first `stages` rows of a sos file: digital rows in z^-1 at the angle θ, continuous
// rows (b0 s^2 + b1 s + b2) / (a0 s^2 + a1 s + a2) at s = jθ (θ in rad/s).
long double SosMagnitude(const std::vector<std::vector<long double>>& rows, std::size_t stages,
                         bool digital, long double theta) {
  using velk::Complex;
  // The powers x^0, x^1, x^2 the coefficients multiply, in the row's order.
  Complex p0{1, 0}, p1{std::cos(theta), -std::sin(theta)}, p2 = Times(p1, p1);
  if (!digital) {
    p2 = {1, 0};
    p1 = {0, theta};
    p0 = {-theta * theta, 0};
  }
  Complex cascade{1, 0};
  for (std::size_t i = 0; i < stages; ++i) {
    const auto& row = rows[i];
    const Complex n{row[0] * p0.re + row[1] * p1.re + row[2] * p2.re,
                    row[0] * p0.im + row[1] * p1.im + row[2] * p2.im};
    const Complex d{row[3] * p0.re + row[4] * p1.re + row[5] * p2.re,
                    row[3] * p0.im + row[4] * p1.im + row[5] * p2.im};
    cascade = Times(cascade, velk::ComplexDiv(n, d));
  }
  return Magnitude(cascade);
}

long double Decibels(long double magnitude) {
  return 20 * std::log10(magnitude);
}

// The command a user runs: its sos file, evaluated here section by section in z^-1, is the
// design's transfer function k prod(z - zero) / prod(z - pole) scaled to peak at 0 dB over the
// whole unit circle (its peak found here by golden sections from a grid of 20,000 intervals), at
// 1,000 frequencies from 0.01 rad/s up to near half the sampling frequency: to 1e-12 of the 0 dB
// peak everywhere, and to 1e-12 of its own value down to -40 dB. Deeper in the stopband, next to a
// transmission zero, 17 significant digits cannot hold the response to 1e-12 of its own value:
// a coefficient rounded at 1e-17 moves the zero, and the response there is 1e-4 or less.
TEST_F(VelkDesign, TheExportedSosReproducesTheCascadeResponse) {
  const Result r = RunVelkDesign(
      "--type bandpass --approximation elliptic --order 4 --time bilinear --sampling 10 "
      "--biquads auto --export sos --out bp.sos",
      directory);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto rows = ReadSos(directory / "bp.sos");
  ASSERT_EQ(rows.size(), 4u);

  using velk::Complex;
  const velk::Design d = velk::testing::DesignedFilter({velk::FilterType::kBandPass,
                                                        velk::ApproximationKind::kElliptic, 4,
                                                        velk::TimeKind::kBilinear});
  ASSERT_TRUE(d.filter.designed);
  const auto transfer = [&](Complex z) {
    Complex n{d.filter.Pz.cte / d.filter.Ez.cte, 0}, p{1, 0};
    for (int k = 1; k <= d.filter.zeroCount; ++k)
      n = Times(n, {z.re - d.filter.zeros.re[k], z.im - d.filter.zeros.im[k]});
    for (int k = 1; k <= d.filter.poleCount; ++k)
      p = Times(p, {z.re - d.filter.poles.re[k], z.im - d.filter.poles.im[k]});
    return velk::ComplexDiv(n, p);
  };
  const auto unitCircle = [](long double w) {
    return Complex{std::cos(w / 10), std::sin(w / 10)};  // sampling 10 Hz, w in rad/s
  };
  const long double peak =
      RefinedMaximum([&](long double w) { return Magnitude(transfer(unitCircle(w))); }, 0,
                     10 * std::numbers::pi_v<long double>, 20000, false);

  const long double ratio = std::pow(31.0L / 0.01L, 1.0L / 999);
  long double w = 0.01L;
  for (int k = 0; k < 1000; ++k, w *= ratio) {
    const Complex z = unitCircle(w);
    const Complex zi{z.re, -z.im};  // z^-1 on the unit circle
    const Complex zi2 = Times(zi, zi);
    Complex cascade{1, 0};
    for (const auto& row : rows) {
      const Complex n{row[0] + row[1] * zi.re + row[2] * zi2.re, row[1] * zi.im + row[2] * zi2.im};
      const Complex p{row[3] + row[4] * zi.re + row[5] * zi2.re, row[4] * zi.im + row[5] * zi2.im};
      cascade = Times(cascade, velk::ComplexDiv(n, p));
    }
    Complex expected = transfer(z);
    expected = {expected.re / peak, expected.im / peak};
    const long double error = Magnitude({cascade.re - expected.re, cascade.im - expected.im});
    EXPECT_LE(error, 1e-12L) << "at " << w << " rad/s";
    if (Magnitude(expected) >= 1e-2L) {
      EXPECT_LE(error, 1e-12L * Magnitude(expected)) << "at " << w << " rad/s";
    }
  }
}

// One design's cascade, exported without --range, with a range that holds its passband, with one
// from 0 (stepped linearly) and with one that misses the passband (0.2 to 5 Hz): the same sos
// file, for the cascade is scaled at the true peak of every section output over the whole axis.
// From the rows, evaluated here: the passband edges (1000 and 2000 Hz) lie at Amax, 0.5 dB, the
// whole cascade and every stage output peak at 0 dB, each within 1e-9 dB, their peaks found here
// by golden sections from a grid of 20,000 intervals from 10 Hz to 4000 Hz and the two ends.
TEST_F(VelkDesign, TheCascadeIsScaledAtItsTruePeakWhateverTheRange) {
  const std::string design =
      "--type bandpass --approximation elliptic --order 6 --time bilinear --unit hz "
      "--sampling 8000 --amax 0.5 --amin 60 --edges 800,1000,2000,2500 --biquads auto "
      "--export sos --out ";
  std::vector<std::string> files;
  for (const char* range : {"", "--range 900,2100 ", "--range 0,3000 ", "--range 0.2,5 "}) {
    SCOPED_TRACE(range);
    const Result r = RunVelkDesign(design + "t.sos " + range, directory);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    files.push_back(ReadFile(directory / "t.sos"));
    EXPECT_EQ(files.back(), files.front());
  }
  const auto rows = ReadSos(directory / "t.sos");
  ASSERT_EQ(rows.size(), 6u);
  const long double perHertz = 2 * std::numbers::pi_v<long double> / 8000;  // θ of 1 Hz
  for (const long double edge : {1000.0L, 2000.0L}) {
    EXPECT_NEAR(Decibels(SosMagnitude(rows, rows.size(), true, edge * perHertz)), -0.5L, 1e-9L)
        << edge << " Hz";
  }
  for (std::size_t stages = 1; stages <= rows.size(); ++stages) {
    const auto magnitude = [&](long double f) {
      return SosMagnitude(rows, stages, true, f * perHertz);
    };
    const long double peak =
        std::max({RefinedMaximum(magnitude, 10, 4000, 20000, true), magnitude(0), magnitude(4000)});
    EXPECT_NEAR(Decibels(peak), 0, 1e-9L) << stages << " stages";
  }
}

// Chebyshev low-passes of odd and even order, continuous, from their sos rows in s (rad/s): the
// passband edge, 1 rad/s, lies at Amax, and the cascade peaks at 0 dB at the ripple maxima
// w_k = cos((2k - 1) pi / (2n)) of the Chebyshev polynomial (a search of 1e-4 rad/s on each side
// finds nothing higher), each within 1e-9 dB; no point of a grid up to 20 rad/s rises above.
TEST_F(VelkDesign, AChebyshevCascadePeaksAtItsRippleMaximaAndMeetsAmaxAtTheEdge) {
  for (const int n : {5, 6}) {
    SCOPED_TRACE(n);
    const Result r = RunVelkDesign("--approximation chebyshev --order " + std::to_string(n) +
                                       " --amax 1 --edges 1,1.5 --biquads auto --export sos "
                                       "--out lp.sos",
                                   directory);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    const auto rows = ReadSos(directory / "lp.sos");
    ASSERT_EQ(rows.size(), static_cast<std::size_t>((n + 1) / 2));
    const auto magnitude = [&](long double w) { return SosMagnitude(rows, rows.size(), false, w); };
    EXPECT_NEAR(Decibels(magnitude(1)), -1, 1e-9L);
    long double peak = 0;
    for (int k = 1; k <= n; ++k) {
      const long double wk = std::cos((2 * k - 1) * std::numbers::pi_v<long double> / (2 * n));
      if (wk < 0) continue;
      peak = std::max(peak, magnitude(wk));
      for (int j = -1000; j <= 1000; ++j) peak = std::max(peak, magnitude(wk + j * 1e-7L));
    }
    EXPECT_NEAR(Decibels(peak), 0, 1e-9L);
    for (int k = 0; k <= 20000; ++k) {
      EXPECT_LE(magnitude(k * 1e-3L), peak * (1 + 1e-12L)) << k * 1e-3L << " rad/s";
    }
  }
}

// A bilinear Chebyshev band-pass: its ripple maxima are those of the prototype, Omega_k =
// cos((2k - 1) pi / (2n)), through the band-pass map Omega = (x^2 - 1)/(B x) of x = t/t0 with
// t = tan(theta/2) prewarped, t0 = sqrt(t2 t3) and B = (t3 - t2)/t0 from the passband edges; the
// passband edges lie at Amax and the maxima at 0 dB, within 1e-9 dB, as the sos rows in z^-1 say.
TEST_F(VelkDesign, ADigitalChebyshevBandPassCascadePeaksAtItsRippleMaxima) {
  const Result r = RunVelkDesign(
      "--type bandpass --approximation chebyshev --order 4 --time bilinear --sampling 10 "
      "--amax 0.5 --edges 0.5,0.8,1.25,2 --biquads auto --export sos --out bp.sos",
      directory);
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const auto rows = ReadSos(directory / "bp.sos");
  ASSERT_EQ(rows.size(), 4u);
  const auto magnitude = [&](long double theta) {
    return SosMagnitude(rows, rows.size(), true, theta);
  };
  const long double theta2 = 0.08L, theta3 = 0.125L;  // 0.8 and 1.25 rad/s at 10 Hz
  EXPECT_NEAR(Decibels(magnitude(theta2)), -0.5L, 1e-9L);
  EXPECT_NEAR(Decibels(magnitude(theta3)), -0.5L, 1e-9L);
  const long double t2 = std::tan(theta2 / 2), t3 = std::tan(theta3 / 2);
  const long double t0 = std::sqrt(t2 * t3), B = (t3 - t2) / t0;
  long double peak = 0;
  for (int k = 1; k <= 4; ++k) {
    const long double omega = std::cos((2 * k - 1) * std::numbers::pi_v<long double> / 8);
    const long double x = (B * omega + std::sqrt(B * B * omega * omega + 4)) / 2;
    const long double thetaK = 2 * std::atan(t0 * x);
    EXPECT_NEAR(Decibels(magnitude(thetaK)), 0, 1e-9L) << "maximum " << k;
    peak = std::max(peak, magnitude(thetaK));
    for (int j = -1000; j <= 1000; ++j) peak = std::max(peak, magnitude(thetaK + j * 1e-8L));
  }
  EXPECT_NEAR(Decibels(peak), 0, 1e-9L);
  for (int k = 0; k <= 20000; ++k) {
    const long double theta = std::numbers::pi_v<long double> * k / 20000;
    EXPECT_LE(magnitude(theta), peak * (1 + 1e-12L)) << theta;
  }
}

// A word of the listing or of a file that shows no usable number: "nan", "inf", "-0" (also as
// "-0.000"), or a multiplier of exactly 0.
bool HoldsAnUnusableNumber(const std::string& text) {
  std::stringstream words(text);
  for (std::string word; words >> word;) {
    std::string lower;
    for (char c : word) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos) {
      return true;
    }
    if (word.rfind("-0", 0) == 0 && word.find_first_not_of("-0.") == std::string::npos) return true;
  }
  return text.find("cte: 0\n") != std::string::npos;
}

// Runs that used to end "Design complete" with a wrong filter: each now ends designed, with a
// listing and files free of unusable numbers, or not possible with its reason.
TEST_F(VelkDesign, EveryRunEndsDesignedAndCleanOrNotPossible) {
  struct Case {
    const char* arguments;
    int status;
  };
  const Case cases[] = {
      {"--approximation inverse-chebyshev --order 4 --amin 250", 0},
      {"--approximation inverse-chebyshev --order 20 --amax 1.954e-06 --amin 176.1", 0},
      // Designed within their limits by the product-form exchange (checked by the engine's tests).
      {"--approximation elliptic --order 8 --amax 8.119 --amin 18.74", 0},
      {"--approximation elliptic --order 10 --amax 0.001858 --amin 1.535", 0},
      {"--approximation elliptic --order 10 --time ldi --sampling 1e308", 1},
      {"--time bilinear --sampling 1e308", 1},
      {"--approximation elliptic --order 10 --time ldi --sampling 1e308 --edges 1e306,1.2e306", 0},
      {"--type bandpass --approximation chebyshev --time bilinear --sampling 1e308 "
       "--edges 1e306,2e306,3e306,4e306",
       0},
      {"--type highpass --time bilinear --sampling 93.6246 --unit hz --edges 12.8424,46.8", 0},
      {"--approximation bessel --order 30 --amin 0.5", 0},
      {"--approximation legendre --order 12 --type bandreject --time bilinear", 0},
      {"--approximation bessel --order 7 --delay 1e-3 --time bilinear --sampling 48000", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    fs::remove_all(directory / "files");
    fs::create_directories(directory / "files");
    const Result r =
        RunVelkDesign(std::string(c.arguments) + " --list --save --dir files", directory);
    EXPECT_EQ(r.status, c.status);
    const auto lines = Lines(r.out);
    ASSERT_FALSE(lines.empty());
    if (c.status == 1) {
      EXPECT_NE(r.out.find("\n* The specified design was not possible\n"), std::string::npos);
      continue;
    }
    EXPECT_FALSE(HoldsAnUnusableNumber(r.out)) << r.out;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(directory / "files")) {
      ++files;
      EXPECT_FALSE(HoldsAnUnusableNumber(ReadFile(entry.path()))) << entry.path();
    }
    EXPECT_GT(files, 0);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The time response options.

// Amax = 10 log10(2) dB puts a Butterworth filter's passband edge at its 3 dB frequency wc; with
// the edges in Hz, a passband edge of 2 Hz makes wc = 4π rad/s.
const std::string kButterworth3dB = "--order 2 --amax 3.01029995663981195213738894724493 --unit hz";

struct CsvTable {
  std::vector<std::string> comments;  // the lines before the header
  std::string header;
  std::vector<long double> times, values;
};

// A table of time,value rows as the program writes it; each number read with strtold.
CsvTable ReadCsv(const fs::path& path) {
  CsvTable table;
  for (const std::string& line : Lines(ReadFile(path))) {
    if (table.header.empty() && line.rfind('#', 0) == 0) {
      table.comments.push_back(line);
    } else if (table.header.empty()) {
      table.header = line;
    } else {
      const std::size_t comma = line.find(',');
      table.times.push_back(std::strtold(line.substr(0, comma).c_str(), nullptr));
      table.values.push_back(std::strtold(line.substr(comma + 1).c_str(), nullptr));
    }
  }
  return table;
}

// The step response of H(s) = wc²/(s² + √2·wc·s + wc²): with a = wc/√2 the poles are -a ± ja and
// y(t) = 1 - e^(-at)·(cos at + sin at).
long double ButterworthStep(long double wc, long double t) {
  const long double a = wc / std::sqrt(2.0L);
  return 1 - std::exp(-a * t) * (std::cos(a * t) + std::sin(a * t));
}

TEST_F(VelkDesign, AStepResponseTableFollowsTheClosedFormOfASecondOrderButterworth) {
  const Result r =
      RunVelkDesign(kButterworth3dB + " --edges 2,3 --response step --out step.csv", directory);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Lines(r.out).back(), "Time response saved in file step.csv");
  const CsvTable table = ReadCsv(directory / "step.csv");
  EXPECT_TRUE(table.comments.empty());
  EXPECT_EQ(table.header, "time,value");
  ASSERT_EQ(table.times.size(), 1000u);
  const long double wc = 4 * std::numbers::pi_v<long double>;
  // The automatic duration reaches past the last time the closed form leaves the band of 1e-4
  // about its final value (0.938 s), rounded up to a grid step of the time axis.
  long double lastExit = 0;
  for (int i = 0; i <= 300000; ++i) {
    const long double t = 3.0L * i / 300000;
    if (std::fabs(ButterworthStep(wc, t) - 1) > 1e-4L) lastExit = t;
  }
  const long double duration = table.times.back();
  EXPECT_EQ(table.times.front(), 0.0L);
  EXPECT_GE(duration, lastExit);
  EXPECT_LE(duration, 2 * lastExit);
  for (std::size_t i = 0; i < table.times.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_PRED_FORMAT3(velk::testing::LongDoubleNear, table.times[i],
                        duration * static_cast<long double>(i) / 999, 1e-17L * duration);
    EXPECT_PRED_FORMAT3(velk::testing::LongDoubleNear, table.values[i],
                        ButterworthStep(wc, table.times[i]), 1e-17L);
  }
  EXPECT_NEAR(static_cast<double>(table.values.back()), 1, 1e-4);
}

// The rows of --points and --duration: continuous responses at equally spaced times, both ends
// included; digital ones at every sample up to the duration, or at every s-th sample, s the least
// whole step that keeps them within the points (a 10 Hz design over 2 s has samples 0 to 20).
TEST_F(VelkDesign, PointsAndDurationGiveTheRowsOfTheTable) {
  const struct {
    const char* arguments;
    std::size_t rows;
    long double timeStep;
  } cases[] = {
      {"--duration 3 --points 7", 7, 0.5L},
      {"--duration 0.001 --points 2", 2, 0.001L},
      {"--duration 2 --points 100000", 100000, 2.0L / 99999},
      {"--time bilinear --duration 2", 21, 0.1L},
      {"--time bilinear --duration 2 --points 21", 21, 0.1L},
      {"--time bilinear --duration 2 --points 5", 5, 0.5L},
      {"--time bilinear --duration 2 --points 7", 6, 0.4L},
      {"--time ldi --duration 2.09", 21, 0.1L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Result r =
        RunVelkDesign(std::string(c.arguments) + " --response impulse --out rows.csv", directory);
    ASSERT_EQ(r.status, 0) << r.err;
    const CsvTable table = ReadCsv(directory / "rows.csv");
    ASSERT_EQ(table.times.size(), c.rows);
    for (std::size_t i = 0; i < c.rows; ++i) {
      const long double expected = c.timeStep * static_cast<long double>(i);
      EXPECT_PRED_FORMAT3(velk::testing::LongDoubleNear, table.times[i], expected,
                          1e-18L * static_cast<long double>(i));
    }
  }
}

// The coefficients of prod(1 - root·z^-1) in powers of z^-1, real for roots in conjugate pairs.
std::vector<long double> PowersOfInverseZ(const velk::RootSet& roots, int count) {
  std::vector<velk::Complex> c{{1, 0}};
  for (int k = 1; k <= count; ++k) {
    std::vector<velk::Complex> next(c.size() + 1, velk::Complex{0, 0});
    for (std::size_t i = 0; i < c.size(); ++i) {
      next[i] = {next[i].re + c[i].re, next[i].im + c[i].im};
      const velk::Complex shifted = Times(c[i], {roots.re[k], roots.im[k]});
      next[i + 1] = {next[i + 1].re - shifted.re, next[i + 1].im - shifted.im};
    }
    c = next;
  }
  std::vector<long double> real;
  for (const velk::Complex& x : c) real.push_back(x.re);
  return real;
}

// A digital design's table holds the samples n/fs of its response, which the difference
// equation of its transfer function k·prod(z - zero)/prod(z - pole) gives sample by sample.
TEST_F(VelkDesign, ADigitalStepResponseTableHoldsTheSamplesOfTheDifferenceEquation) {
  const Result r = RunVelkDesign(
      "--approximation chebyshev --order 4 --time bilinear --sampling 10 "
      "--response step --duration 5 --out digital.csv",
      directory);
  ASSERT_EQ(r.status, 0) << r.err;
  const CsvTable table = ReadCsv(directory / "digital.csv");
  ASSERT_EQ(table.times.size(), 51u);

  const velk::Design d = velk::testing::DesignedFilter({velk::FilterType::kLowPass,
                                                        velk::ApproximationKind::kChebyshev, 4,
                                                        velk::TimeKind::kBilinear});
  ASSERT_TRUE(d.filter.designed);
  ASSERT_EQ(d.filter.zeroCount, d.filter.poleCount);
  const std::vector<long double> b = PowersOfInverseZ(d.filter.zeros, d.filter.zeroCount);
  const std::vector<long double> a = PowersOfInverseZ(d.filter.poles, d.filter.poleCount);
  const long double k = d.filter.Pz.cte / d.filter.Ez.cte;
  std::vector<long double> y;
  for (std::size_t n = 0; n < table.times.size(); ++n) {
    long double next = 0;
    for (std::size_t i = 0; i < b.size() && i <= n; ++i) next += k * b[i];  // the step input
    for (std::size_t i = 1; i < a.size() && i <= n; ++i) next -= a[i] * y[n - i];
    y.push_back(next);
    SCOPED_TRACE(n);
    EXPECT_PRED_FORMAT3(velk::testing::LongDoubleNear, table.times[n],
                        static_cast<long double>(n) / 10, 1e-18L);
    EXPECT_PRED_FORMAT3(velk::testing::LongDoubleNear, table.values[n], next, 1e-16L);
  }
}

// The impulse response of the high-pass H(s) = s²/(s² + √2·wc·s + wc²) = 1 - (2a(s + a))/((s +
// a)² + a²), a = wc/√2: an impulse of weight 1 at t = 0, which the table states in a comment
// line and the figures in a line of their own, followed by h(t) = -2a·e^(-at)·cos(at).
TEST_F(VelkDesign, AHighPassImpulseResponseStatesItsImpulseAndFollowsTheClosedForm) {
  const Result r = RunVelkDesign(
      "--type highpass " + kButterworth3dB + " --edges 1,2 --response impulse --out h.csv",
      directory);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = Lines(r.out);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "  Impulse at t = 0: weight 1"), lines.end())
      << r.out;
  const CsvTable table = ReadCsv(directory / "h.csv");
  ASSERT_EQ(table.comments.size(), 1u);
  const std::string comment = "# impulse at t = 0: weight ";
  ASSERT_EQ(table.comments[0].rfind(comment, 0), 0u) << table.comments[0];
  EXPECT_PRED_FORMAT3(velk::testing::LongDoubleNear,
                      std::strtold(table.comments[0].substr(comment.size()).c_str(), nullptr), 1.0L,
                      1e-17L);
  EXPECT_EQ(table.header, "time,value");
  ASSERT_EQ(table.times.size(), 1000u);
  const long double a = 4 * std::numbers::pi_v<long double> / std::sqrt(2.0L);
  for (std::size_t i = 0; i < table.times.size(); ++i) {
    SCOPED_TRACE(i);
    const long double t = table.times[i];
    EXPECT_PRED_FORMAT3(velk::testing::LongDoubleNear, table.values[i],
                        -2 * a * std::exp(-a * t) * std::cos(a * t), 1e-16L);
  }
}

// Without --out the figures alone: for ζ = 1/√2 the step overshoots by e^(-π) = 4.32139 % and
// peaks at t = π/a, 0.353553 s for wc = 4π rad/s; the heading names the design and its title.
TEST_F(VelkDesign, ResponseWithoutOutPrintsTheFiguresOfTheDesignOnly) {
  const Result r =
      RunVelkDesign(kButterworth3dB + " --edges 2,3 --title bw2 --response step", directory);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = Lines(r.out);
  const auto heading = std::find(lines.begin(), lines.end(), "Time response of design 1 (bw2):");
  ASSERT_NE(heading, lines.end()) << r.out;
  EXPECT_EQ(*(heading - 1), "Design complete");
  const std::vector<std::string> figures(heading + 1, lines.end());
  for (const char* line : {"  Final value (gain at zero frequency): 1", "  Overshoot: 4.32139 %",
                           "  Undershoot: 0 %", "  Step response peak: 1.04321 at 0.353553 s"}) {
    EXPECT_NE(std::find(figures.begin(), figures.end(), line), figures.end()) << line;
  }
  for (const std::string& line : figures) EXPECT_EQ(line.rfind("  ", 0), 0u) << line;
  EXPECT_TRUE(Files().empty());
}

TEST_F(VelkDesign, AResponseTableThatCannotBeWrittenEndsWithStatusThree) {
  const Result r = RunVelkDesign("--response step --out missing/r.csv", directory);
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(Lines(r.out).back(), "* Could not write file missing/r.csv: No such file or directory");
}

TEST_F(VelkDesign, ResponseOptionsThatCannotWorkAreRefusedBeforeTheDesign) {
  const std::string duration = "velk-design: --duration needs a positive number of seconds";
  const std::string points = "velk-design: --points needs a whole number from 2 to 100000";
  const std::pair<std::string, std::string> cases[] = {
      {"--response ramp", "velk-design: --response does not take 'ramp'"},
      {"--response step --duration 0", duration},
      {"--response step --duration -1", duration},
      {"--response step --duration x", duration},
      {"--response step --duration inf", duration},
      {"--response step --points 1", points},
      {"--response step --points 100001", points},
      {"--response step --points 2.5", points},
      {"--response step --points many", points},
      {"--duration 1", "velk-design: --duration needs --response"},
      {"--points 10 --out r.csv", "velk-design: --points needs --response"},
      {"--time bilinear --sampling 1e100 --edges 1e98,1.2e98 --response step --duration 1e4900",
       "velk-design: --duration holds more samples than can be counted"},
      {"--response step --biquads auto --export sos --out r.csv",
       "velk-design: --export and --response cannot both write the file of --out"},
  };
  for (const auto& [arguments, line] : cases) {
    ExpectRefused(arguments, line);
    EXPECT_TRUE(Files().empty());
  }
}

// With --response, --plot draws the time plot of that response: the time axis in seconds, the
// given duration as its end, the legend with the impulse a high-pass passes on when the input is
// an impulse, and no frequency curves.
TEST_F(VelkDesign, PlotWithResponseDrawsTheTimePlotOfThatResponse) {
  const struct {
    const char* input;
    const char* legend;
  } cases[] = {{"impulse", ">#1 hp (impulse 1 at t = 0)<"}, {"step", ">#1 hp<"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const Result r = RunVelkDesign(std::string("--type highpass --order 2 --title hp --response ") +
                                       c.input + " --duration 3 --background white --plot t.svg",
                                   directory);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out).back(), "Picture saved in file t.svg");
    const std::string svg = ReadFile(directory / "t.svg");
    EXPECT_EQ(BackgroundFill(svg), "#ffffff");
    EXPECT_NE(svg.find("viewBox=\"0 0 852 650\""), std::string::npos);
    EXPECT_NE(svg.find(">s<"), std::string::npos);
    EXPECT_NE(svg.find(">3<"), std::string::npos) << "the end of the time range";
    EXPECT_NE(svg.find(c.legend), std::string::npos);
    EXPECT_EQ(svg.find(">gain<"), std::string::npos);
  }
}

TEST_F(VelkDesign, PlotWithResponseWritesAPngOfTheGivenSizeBesideTheTable) {
  const Result r = RunVelkDesign(
      "--time bilinear --response step --points 50 --out s.csv --plot t.png --plot-size 400,300",
      directory);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "Time response saved in file s.csv");
  EXPECT_EQ(lines.back(), "Picture saved in file t.png");
  const std::string png = ReadFile(directory / "t.png");
  ASSERT_GE(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  const auto number = [&png](std::size_t at) {
    unsigned value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
      value = value * 256 + static_cast<unsigned char>(png[i]);
    return value;
  };
  EXPECT_EQ(number(16), 400u);
  EXPECT_EQ(number(20), 300u);
}

// ---------------------------------------------------------------------------------------------
// --quantize: the coefficients of the cascade in a chip's number format.

TEST_F(VelkDesign, QuantizeOptionsThatCannotWorkAreRefusedBeforeTheDesign) {
  const std::string digital = "--time bilinear --biquads auto ";
  const struct {
    std::string arguments;
    const char* line;
  } cases[] = {
      {"--quantize q15", "velk-design: No biquads designed. --quantize needs --biquads auto"},
      {"--biquads auto --quantize q15",
       "velk-design: A continuous design has nothing to quantise: --quantize needs --time "
       "bilinear or ldi"},
      {digital + "--quantize q65.3",
       "velk-design: --quantize q65.3: The word length must be 2 to "
       "64 bits."},
      {digital + "--quantize q1.0",
       "velk-design: --quantize q1.0: The word length must be 2 to "
       "64 bits."},
      {digital + "--quantize q16.16",
       "velk-design: --quantize q16.16: A word of 16 bits has at most 15 fraction bits."},
      {digital + "--quantize f64",
       "velk-design: --quantize f64: 'f64' is not a number format: f32, q15, q31 or qW.F."},
      {digital + "--quantize q15 --rounding up", "velk-design: --rounding does not take 'up'"},
      {digital + "--rounding truncate", "velk-design: --rounding needs --quantize"},
      {digital + "--allowance 0.1", "velk-design: --allowance needs --quantize"},
      {digital + "--quantize q15 --allowance -1",
       "velk-design: --allowance needs a number of dB at or above 0"},
      {digital + "--quantize q15 --allowance x",
       "velk-design: --allowance needs a number of dB at or above 0"},
      {digital + "--quantize f32 --rounding truncate",
       "velk-design: --rounding truncate needs a fixed-point format: f32 rounds to the nearest "
       "float"},
      {digital + "--quantize q15 --export matlab --out f.m",
       "velk-design: MATLAB scripts hold no quantised coefficients: --quantize writes into "
       "--export sos, cmsis or json"},
  };
  for (const auto& c : cases) {
    ExpectRefused(c.arguments, c.line);
    EXPECT_TRUE(Files().empty());
  }
}

// The figures of the quantised cascade follow the cascade in the log, before the export. The
// band-pass's sections have a1 = -2 r cos(theta) near -1.98 (poles of radius near 0.99 close to
// z = 1) and every other coefficient below 2 in magnitude: q15 and q31 need postShift 1.
TEST_F(VelkDesign, QuantizePrintsTheFiguresOfTheFormatAfterTheCascade) {
  const struct {
    const char* options;
    const char* heading;
  } cases[] = {
      {"--quantize q15",
       "Quantised cascade in q15 (postShift 1), coefficients rounded to the "
       "nearest:"},
      {"--quantize q31 --rounding truncate",
       "Quantised cascade in q31 (postShift 1), coefficients truncated:"},
      {"--quantize q24.20", "Quantised cascade in q24.20, coefficients rounded to the nearest:"},
      {"--quantize f32", "Quantised cascade in f32:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    const Result r = RunVelkDesign(
        std::string("--type bandpass --approximation elliptic --order 4 --time bilinear "
                    "--sampling 10 --biquads auto --export json --out bp.json ") +
            c.options,
        directory);
    EXPECT_EQ(r.status, 0) << r.err;
    const std::size_t cascade = r.out.find("Biquad coefficients:");
    const std::size_t heading = r.out.find(std::string("\n") + c.heading + "\n");
    const std::size_t exported = r.out.find("Cascade exported in file bp.json");
    ASSERT_NE(cascade, std::string::npos) << r.out;
    ASSERT_NE(heading, std::string::npos) << r.out;
    EXPECT_LT(cascade, heading);
    EXPECT_LT(heading, exported);
    EXPECT_NE(r.out.find("  Section 4: largest pole radius 0.99", heading), std::string::npos)
        << r.out;
  }
}

// q2.1 holds -1 to 0.5: the poles of an elliptic band-pass lie near the unit circle, so a2 is
// near 1 and no section fits. The figures name the coefficient and stop there.
TEST_F(VelkDesign, ACoefficientTheFormatCannotHoldIsNamedAndEndsWithStatusFour) {
  const Result r = RunVelkDesign(
      "--type bandpass --approximation elliptic --order 4 --time bilinear --sampling 10 "
      "--biquads auto --quantize q2.1 --export cmsis --out bp.h",
      directory);
  EXPECT_EQ(r.status, 4);
  const std::string last = Lines(r.out).back();
  EXPECT_EQ(last.rfind("* The coefficients cannot be represented in q2.1: section ", 0), 0u)
      << last;
  EXPECT_NE(last.find(" needs more integer bits."), std::string::npos) << last;
  EXPECT_FALSE(fs::exists(directory / "bp.h"));
}

// The numbers of the C array `name` of a header, its stage comments left out.
std::vector<long double> HeaderArray(const std::string& header, const std::string& name) {
  const std::size_t start = header.find(name + "[");
  if (start == std::string::npos) return {};
  const std::size_t open = header.find('{', start);
  std::string body = header.substr(open + 1, header.find("};", open) - open - 1);
  for (std::size_t c = body.find("/*"); c != std::string::npos; c = body.find("/*")) {
    body.erase(c, body.find("*/", c) + 2 - c);
  }
  for (char& c : body) c = c == ',' ? ' ' : c;
  std::vector<long double> numbers;
  std::istringstream words(body);
  for (std::string word; words >> word;) {
    if (word.back() == 'f') word.pop_back();
    numbers.push_back(std::strtold(word.c_str(), nullptr));
  }
  return numbers;
}

// The command's header holds, beside the exact coefficients {b0, b1, b2, -a1, -a2} of the double
// array, the words of the CMSIS-DSP q15 or q31 biquads: stored as word / 2^(F - postShift) (F =
// 15 or 31 fraction bits), each within half a step of its coefficient (rounded to the nearest) or
// the step below it (truncated), with the least postShift that holds them: one less and some
// coefficient would not fit the word.
TEST_F(VelkDesign, TheCHeaderHoldsTheQuantisedWordsOfTheExactCoefficients) {
  const struct {
    const char* format;
    const char* rounding;
    int fractionBits;
    int width;  // words a stage: q15 has a 0 after b0
  } cases[] = {{"q15", "nearest", 15, 6}, {"q31", "truncate", 31, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    const Result r = RunVelkDesign(
        std::string("--type bandpass --approximation elliptic --order 4 --time bilinear "
                    "--sampling 10 --title bp --biquads auto --quantize ") +
            c.format + " --rounding " + c.rounding + " --export cmsis --out bp.h",
        directory);
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    const std::string header = ReadFile(directory / "bp.h");
    const std::vector<long double> exact = HeaderArray(header, "bp_coeffs_f64");
    const std::vector<long double> words =
        HeaderArray(header, std::string("bp_coeffs_") + c.format);
    ASSERT_EQ(exact.size(), 20u) << header;
    ASSERT_EQ(words.size(), 4u * static_cast<std::size_t>(c.width)) << header;
    const std::string macro =
        std::string("#define BP_POST_SHIFT_Q") + (c.fractionBits == 15 ? "15" : "31") + " ";
    const std::size_t at = header.find(macro);
    ASSERT_NE(at, std::string::npos) << header;
    const int postShift = std::atoi(header.c_str() + at + macro.size());
    const long double limit = std::ldexp(1.0L, c.fractionBits);  // the word's 2^(W-1)
    bool tighterWouldOverflow = false;
    for (std::size_t stage = 0; stage < 4; ++stage) {
      const std::size_t w0 = stage * static_cast<std::size_t>(c.width);
      std::vector<long double> stored = {words[w0]};
      if (c.width == 6) {
        EXPECT_EQ(words[w0 + 1], 0) << "stage " << stage + 1;
      }
      for (std::size_t k = static_cast<std::size_t>(c.width) - 4;
           k < static_cast<std::size_t>(c.width); ++k) {
        stored.push_back(words[w0 + k]);
      }
      for (std::size_t k = 0; k < 5; ++k) {
        const long double scaled = std::ldexp(exact[stage * 5 + k], c.fractionBits - postShift);
        if (c.width == 6) {
          EXPECT_LE(std::fabs(stored[k] - scaled), 0.5L) << "stage " << stage + 1 << " word " << k;
        } else {
          EXPECT_TRUE(stored[k] <= scaled && scaled < stored[k] + 1)
              << "stage " << stage + 1 << " word " << k << ": " << stored[k] << " for " << scaled;
        }
        EXPECT_TRUE(stored[k] >= -limit && stored[k] < limit);
        const long double tighter = std::ldexp(scaled, 1);
        const long double word = c.width == 6 ? std::round(tighter) : std::floor(tighter);
        if (word < -limit || word >= limit) tighterWouldOverflow = true;
      }
    }
    if (postShift > 0) {
      EXPECT_TRUE(tighterWouldOverflow) << "postShift " << postShift;
    }
  }
}

// With a qW.F format, the JSON export carries the words with their format, and the sos export
// the same words in comment lines that leave the rows to a text loader.
TEST_F(VelkDesign, TheJsonAndSosExportsCarryTheQuantisedWordsWithTheirFormat) {
  const std::string design =
      "--type bandpass --approximation elliptic --order 4 --time bilinear --sampling 10 "
      "--biquads auto --quantize q16.13 ";
  const Result json = RunVelkDesign(design + "--export json --out bp.json", directory);
  ASSERT_EQ(json.status, 0) << json.err << json.out;
  const std::string text = ReadFile(directory / "bp.json");
  EXPECT_NE(text.find("\"quantized\": {\n    \"format\": \"q16.13\",\n    \"wordBits\": 16,\n"
                      "    \"postShift\": 0,\n    \"scaleBits\": 13,\n"
                      "    \"rounding\": \"nearest\",\n"),
            std::string::npos)
      << text;
  const Result sos = RunVelkDesign(design + "--export sos --out bp.sos", directory);
  ASSERT_EQ(sos.status, 0) << sos.err << sos.out;
  const auto rows = ReadSos(directory / "bp.sos");
  ASSERT_EQ(rows.size(), 4u);
  // Each comment row b0 b1 b2 a1 a2 is the rows' coefficients times 2^13, rounded.
  std::vector<std::vector<long double>> words;
  for (const std::string& line : Lines(ReadFile(directory / "bp.sos"))) {
    if (line.rfind("# ", 0) != 0 || line.find_first_not_of("# -0123456789") != std::string::npos) {
      continue;
    }
    std::istringstream numbers(line.substr(2));
    std::vector<long double> row(5);
    for (long double& v : row) numbers >> v;
    if (numbers) words.push_back(row);
  }
  ASSERT_EQ(words.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const long double coefficients[] = {rows[i][0], rows[i][1], rows[i][2], rows[i][4], rows[i][5]};
    for (std::size_t k = 0; k < 5; ++k) {
      EXPECT_LE(std::fabs(words[i][k] - std::ldexp(coefficients[k], 13)), 0.5L)
          << "section " << i + 1 << " word " << k;
    }
  }
}
