/*
 * Checks the design file writers byte for byte: polynomial and roots files, the biquad file, and
 * SaveDesign, which picks s-plane or z-plane files by the design's time kind and adds the biquad
 * file when a cascade exists. It also checks that DesignFilePaths lists exactly what a save
 * writes, that titles unable to name a file are refused, that a failed write stops the save, and
 * that every number written for real designs reads back to 15 significant digits. FilesFixture
 * supplies a temporary directory and a log whose lines are collected; SaveFixture adds a table
 * with one hand-built design.
 */
#include "output/design_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "biquad/section_multipliers.h"
#include "core/design_table.h"
#include "output/compute_multipliers.h"
#include "output/multiplier_file.h"
#include "support/designed_cascades.h"
#include "support/long_double_near.h"
#include "support/temp_directory.h"

namespace velk {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A fresh empty directory for each test, removed afterwards, and a log whose lines are kept.
struct FilesFixture : ::testing::Test, testing::TempDirectory {
  FilesFixture() : testing::TempDirectory("velk-files") {
    // The sink captures this and appends each logged line, so tests compare the whole log as a
    // list.
    log.sink = [this](const std::string& line) { lines.push_back(line); };
  }

  MessageLog log;
  Lines lines;
};

Polynomial MakePolynomial(long double cte, std::vector<long double> a) {
  // The degree is one less than the number of coefficients given, so {1, -0.5, 1} makes degree 2;
  // a[] is filled from index 0 in the given order and cte is set apart from them.
  Polynomial p;
  p.degree = static_cast<int>(a.size()) - 1;
  p.cte = cte;
  for (std::size_t i = 0; i < a.size(); ++i) p.a[i] = a[i];
  return p;
}

RootSet MakeRoots(std::vector<std::pair<long double, long double>> roots) {
  RootSet set;
  // Roots are stored from index 1, leaving index 0 unset, with the real part first and the
  // imaginary part second in each pair.
  for (std::size_t k = 0; k < roots.size(); ++k) {
    set.re[k + 1] = roots[k].first;
    set.im[k + 1] = roots[k].second;
  }
  return set;
}

// ---------------------------------------------------------------------------------------------
// Polynomial and roots files, byte for byte. "%20.15Lf" of 1 is three blanks and
// "1.000000000000000"; "%20.15Lg" of 1 is nineteen blanks and "1".

TEST_F(FilesFixture, PolynomialFileGluesTheDegreeToTheFirstCoefficient) {
  struct Case {
    const char* name;
    Polynomial p;
    long double factor;
    const char* bytes;
  };
  // A polynomial file holds the degree glued to the first coefficient, the other coefficients,
  // then cte, each "%20.15Lf" or exponent form, and last the factor in "%20.15Lg"; degree 2 thus
  // gives five lines, and 2π prints as four blanks and "6.28318530717959".
  const Case cases[] = {
      {"degree 2, factor 2π", MakePolynomial(2.5L, {1, -0.5L, 1}),
       6.283185307179586476925286766559L,
       "2   1.000000000000000\r\n"
       "  -0.500000000000000\r\n"
       "   1.000000000000000\r\n"
       "   2.500000000000000\r\n"
       "    6.28318530717959\r\n"},
      {"degree 0: three lines", MakePolynomial(1, {1}), 1,
       "0   1.000000000000000\r\n"
       "   1.000000000000000\r\n"
       "                   1\r\n"},
      {"a coefficient filling all 20 characters touches the degree",
       MakePolynomial(1, {1234.5L, 1}), 1,
       "11234.500000000000000\r\n"
       "   1.000000000000000\r\n"
       "   1.000000000000000\r\n"
       "                   1\r\n"},
      {"never a negative zero; a tiny value in exponent form",
       MakePolynomial(-0.0L, {-0.0L, -1e-30L, 1}), -0.0L,
       "2   0.000000000000000\r\n"
       "-1.00000000000000e-30\r\n"
       "   1.000000000000000\r\n"
       "   0.000000000000000\r\n"
       "                   0\r\n"},
      {"large and small factors in exponent notation", MakePolynomial(1e6L, {0.25L}), 1.5e-7L,
       "0   0.250000000000000\r\n"
       "1000000.000000000000000\r\n"
       "             1.5e-07\r\n"},
      {"a first coefficient in exponent form stands a blank apart from the degree",
       MakePolynomial(1, {4.17949505178329e-3L, -0.05L, 1}), 1,
       "2 4.17949505178329e-03\r\n"
       "-5.00000000000000e-02\r\n"
       "   1.000000000000000\r\n"
       "   1.000000000000000\r\n"
       "                   1\r\n"},
      {"a negative one too", MakePolynomial(1, {-0.05L}), 1,
       "0 -5.00000000000000e-02\r\n"
       "   1.000000000000000\r\n"
       "                   1\r\n"},
      {"a tiny multiplier keeps its digits in the same column", MakePolynomial(1.41652e-25L, {1}),
       1,
       "0   1.000000000000000\r\n"
       "1.41652000000000e-25\r\n"
       "                   1\r\n"},
  };
  // Every case writes the same name "f.ps", replacing the previous file, and the log is cleared so
  // each case's single saved-file line is compared alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines.clear();
    ASSERT_TRUE(WritePolynomialFile(log, dir, "f", "ps", c.p, c.factor));
    EXPECT_EQ(Read("f.ps"), c.bytes);
    EXPECT_EQ(lines, Lines{"Polynomial saved in file " + PathOf("f.ps")});
  }
}

// A roots file holds the count, one line per root with real and imaginary parts each 20 wide, then
// cte and the factor; unlike the polynomial file, no \r\n follows the factor.
TEST_F(FilesFixture, RootsFileEndsRightAfterTheFactor) {
  struct Case {
    const char* name;
    RootSet roots;
    Polynomial p;
    long double factor;
    const char* bytes;
  };
  const Case cases[] = {
      {"a conjugate pair", MakeRoots({{-1, 2}, {-1, -2}}), MakePolynomial(3, {5, 2, 1}), 1,
       "2\r\n"
       "  -1.000000000000000    2.000000000000000\r\n"
       "  -1.000000000000000   -2.000000000000000\r\n"
       "   3.000000000000000\r\n"
       "                   1"},
      {"degree 0: the count, the multiplier and the factor", MakeRoots({}),
       MakePolynomial(0.5L, {1}), 2.5L,
       "0\r\n"
       "   0.500000000000000\r\n"
       "                 2.5"},
      {"negative zeros of real roots; a tiny one in exponent form",
       MakeRoots({{-0.0L, -0.0L}, {-4e-20L, 0}}), MakePolynomial(1, {0, 0, 1}), 1,
       "2\r\n"
       "   0.000000000000000    0.000000000000000\r\n"
       "-4.00000000000000e-20    0.000000000000000\r\n"
       "   1.000000000000000\r\n"
       "                   1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines.clear();
    ASSERT_TRUE(WriteRootsFile(log, dir, "f", "rps", c.roots, c.p, c.factor));
    EXPECT_EQ(Read("f.rps"), c.bytes);
    EXPECT_EQ(lines, Lines{"Roots saved in file " + PathOf("f.rps")});
  }
}

// ---------------------------------------------------------------------------------------------
// Biquad file

Design& TwoSectionDesign(Design& d) {
  d.request.title = "cascade";
  d.filter.normalization = 2.5L;
  d.cascade.sectionCount = 2;
  // By the expected bytes below, the three numbers after the two pairs land in a2, a1, a0 and the
  // next three in b2, b1, b0; the -0.0 b1 prints as 0.000000000000000 and the last value appears
  // nowhere in the file.
  d.cascade.sections[1] = {{1, 2}, {1, 2}, 1, 0.5L, 0.25L, 2, -0.0L, 2, 0.1L};
  d.cascade.sections[2] = {{3, 0}, {0, 0}, 0, 1, -0.75L, 0, 0.5L, 0.5L, 1};
  d.cascade.sections[3].b2 = 99;  // beyond nSections: not written
  return d;
}

TEST_F(FilesFixture, BiquadFileCarriesTheNormalizationOnlyForBilinearDesigns) {
  // Each section gives six lines in the order b2, b1, b0, a2, a1, a0, each name suffixed with the
  // section number.
  const std::string sections =
      "b21    2.000000000000000\r\n"
      "b11    0.000000000000000\r\n"
      "b01    2.000000000000000\r\n"
      "a21    1.000000000000000\r\n"
      "a11    0.500000000000000\r\n"
      "a01    0.250000000000000\r\n"
      "b22    0.000000000000000\r\n"
      "b12    0.500000000000000\r\n"
      "b02    0.500000000000000\r\n"
      "a22    0.000000000000000\r\n"
      "a12    1.000000000000000\r\n"
      "a02   -0.750000000000000\r\n";
  // NO is 2.5 only for the bilinear kind; continuous and LDI designs both get 1, printed in
  // "%20.15Lg" as nineteen blanks and "1".
  const std::pair<TimeKind, const char*> cases[] = {
      {TimeKind::kContinuous, "NB 2\r\nNO                    1\r\n"},
      {TimeKind::kBilinear, "NB 2\r\nNO                  2.5\r\n"},
      {TimeKind::kLdi, "NB 2\r\nNO                    1\r\n"},
  };
  for (const auto& [timeKind, heading] : cases) {
    SCOPED_TRACE(static_cast<int>(timeKind));
    lines.clear();
    Design d;
    TwoSectionDesign(d).request.timeKind = timeKind;
    ASSERT_TRUE(WriteBiquadFile(log, dir, d));
    EXPECT_EQ(Read("cascade.biq"), heading + sections);
    EXPECT_EQ(lines, Lines{"Biquads saved in file " + PathOf("cascade.biq")});
  }
}

// ---------------------------------------------------------------------------------------------
// SaveDesign

struct SaveFixture : FilesFixture {
  SaveFixture() {
    // After InitDesignTable, design 0 saves under the name "filter1", as every expected file name
    // here shows.
    InitDesignTable(table);
    Design& d = table.designs[0];
    d.filter.designed = true;
    d.filter.normalization = 2;
    // Ps has degree 0 and Es degree 1 with its root at -2; Pz and Ez are degree 1, the zeros at -1
    // and the poles at -2.
    d.filter.Ps = MakePolynomial(0.5L, {1});
    d.filter.Es = MakePolynomial(1, {2, 1});
    d.filter.poles = MakeRoots({{-2, 0}});
    d.filter.Pz = MakePolynomial(0.25L, {1, 1});
    d.filter.Ez = MakePolynomial(1, {-0.5L, 1});
    d.filter.zeros = MakeRoots({{-1, 0}});
  }
  // The result is ignored; tests judge a save by the files present and the lines logged.
  void Save(int index = 0) { SaveDesign(log, table, index, dir); }
  // Builds the expected log, one "<kind> saved in file <path>" line per pair, in the order given.
  Lines Saved(const std::vector<std::pair<const char*, const char*>>& files) {
    Lines expected;
    for (const auto& [what, name] : files) {
      expected.push_back(std::string(what) + " saved in file " + PathOf(name));
    }
    return expected;
  }
  DesignTable table;
};

// A continuous design writes the four s-plane files, polynomials then roots, each ending in the
// normalization 2 as its factor.
TEST_F(SaveFixture, ContinuousDesignWritesItsFourFilesWithTheNormalization) {
  Save();
  EXPECT_EQ(Files(),
            (std::set<std::string>{"filter1.ps", "filter1.es", "filter1.rps", "filter1.res"}));
  EXPECT_EQ(lines, Saved({{"Polynomial", "filter1.ps"},
                          {"Polynomial", "filter1.es"},
                          {"Roots", "filter1.rps"},
                          {"Roots", "filter1.res"}}));
  EXPECT_EQ(Read("filter1.ps"),
            "0   1.000000000000000\r\n   0.500000000000000\r\n                   2\r\n");
  EXPECT_EQ(Read("filter1.es"),
            "1   2.000000000000000\r\n   1.000000000000000\r\n   1.000000000000000\r\n"
            "                   2\r\n");
  EXPECT_EQ(Read("filter1.rps"), "0\r\n   0.500000000000000\r\n                   2");
  EXPECT_EQ(Read("filter1.res"),
            "1\r\n  -2.000000000000000    0.000000000000000\r\n   1.000000000000000\r\n"
            "                   2");
}

// An LDI design writes the z-plane files instead, with factor 1 rather than the normalization; the
// denominator roots file takes the same poles as in the continuous case.
TEST_F(SaveFixture, DigitalDesignWritesTheZPlaneFilesWithFactorOne) {
  table.designs[0].request.timeKind = TimeKind::kLdi;
  Save();
  EXPECT_EQ(Files(),
            (std::set<std::string>{"filter1.pz", "filter1.ez", "filter1.rpz", "filter1.rez"}));
  EXPECT_EQ(lines, Saved({{"Polynomial", "filter1.pz"},
                          {"Polynomial", "filter1.ez"},
                          {"Roots", "filter1.rpz"},
                          {"Roots", "filter1.rez"}}));
  EXPECT_EQ(Read("filter1.pz"),
            "1   1.000000000000000\r\n   1.000000000000000\r\n   0.250000000000000\r\n"
            "                   1\r\n");
  EXPECT_EQ(Read("filter1.rpz"),
            "1\r\n  -1.000000000000000    0.000000000000000\r\n   0.250000000000000\r\n"
            "                   1");
  EXPECT_EQ(Read("filter1.rez"),
            "1\r\n  -2.000000000000000    0.000000000000000\r\n   1.000000000000000\r\n"
            "                   1");
}

TEST_F(SaveFixture, ADesignedCascadeAddsTheBiquadFileLast) {
  table.designs[0].cascade.designed = true;
  table.designs[0].cascade.sectionCount = 1;
  Save();
  EXPECT_EQ(Files().count("filter1.biq"), 1u);
  // Four polynomial and roots lines plus the biquad line make five, the biquad file written after
  // the other four.
  EXPECT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines.back(), "Biquads saved in file " + PathOf("filter1.biq"));
}

// The paths a save would write are the files it does write, so that the windows can ask before
// replacing any of them; only those already there count as replaced.
TEST_F(SaveFixture, ThePathsToAskAboutAreTheFilesASaveWritesAndThoseThereAreFound) {
  Design& d = table.designs[0];
  d.cascade.designed = true;
  d.cascade.sectionCount = 1;
  // The paths follow the order of the writes, with the biquad file last because the cascade is
  // designed.
  const std::vector<std::string> paths = DesignFilePaths(d, dir);
  EXPECT_EQ(paths, (std::vector<std::string>{PathOf("filter1.ps"), PathOf("filter1.es"),
                                             PathOf("filter1.rps"), PathOf("filter1.res"),
                                             PathOf("filter1.biq")}));
  // Before a save none exist, and afterwards all five are found, returned in the same order.
  EXPECT_TRUE(ExistingFiles(paths).empty());
  Save();
  EXPECT_EQ(ExistingFiles(paths), paths);

  d.request.timeKind = TimeKind::kBilinear;
  // Switching to bilinear moves the list to the z-plane names.
  EXPECT_EQ(DesignFilePaths(d, dir).front(), PathOf("filter1.pz"));
  d.request.title = "a/b";
  EXPECT_TRUE(DesignFilePaths(d, dir).empty()) << "a title that cannot name a file";
  d.request.title = "filter1";
  d.filter.designed = false;
  // An undesigned filter gives no paths at all, as an unusable title does.
  EXPECT_TRUE(DesignFilePaths(d, dir).empty());
}

TEST_F(SaveFixture, NothingIsWrittenForADesignWithoutApproximationOrOutsideTheTable) {
  table.designs[0].filter.designed = false;
  // None of these saves logs anything: an undesigned filter, indices -1 and kMaxDesigns, and index
  // 1 once designCount is 1 all lie outside what can be saved, even with a designed filter.
  Save(0);
  table.designs[0].filter.designed = true;
  Save(-1);
  Save(kMaxDesigns);
  table.designCount = 1;
  table.designs[1].filter.designed = true;
  Save(1);
  EXPECT_TRUE(Files().empty());
  EXPECT_TRUE(lines.empty());
}

TEST_F(SaveFixture, TitlesThatCannotNameAFileAreRefusedAndNothingIsWritten) {
  // Empty and dot names, a slash, control characters, DEL, byte sequences that are not well-formed
  // UTF-8 and an encoded control character are refused; the message numbers design 0 as design 1.
  const char* refused[] = {"",         ".",         "..",        "a/b",
                           "/",        "tab\there", "new\nline", "del\x7f",
                           "\xff\xfe", "cut\xc3",   "\xc0\xaf",  "next line \xc2\x85"};
  for (const char* title : refused) {
    SCOPED_TRACE(title);
    lines.clear();
    table.designs[0].request.title = title;
    Save();
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(lines, Lines{"The title of design 1 cannot name a file."});
  }
  // Three dots, blanks, parentheses, a backslash, a leading hyphen and well-formed multi-byte
  // UTF-8 are accepted as file names.
  const char* accepted[] = {"...", "low pass (2nd try)", "a\\b",         "\xc3\xa9t\xc3\xa9",
                            "-x",  "\xc2\xa0no-break",   "\xe2\x82\xac", "\xf0\x9f\x98\x80"};
  for (const char* title : accepted) {
    SCOPED_TRACE(title);
    table.designs[0].request.title = title;
    Save();
    // Files of earlier titles stay in the directory, so only this title's ".ps" file is counted.
    EXPECT_EQ(Files().count(std::string(title) + ".ps"), 1u);
  }
}

TEST_F(SaveFixture, AFileThatCannotBeWrittenIsReportedAndTheSaveStops) {
  // A plain file named "plain" stands where the second case expects a directory.
  std::ofstream(fs::path(dir) / "plain") << "x";
  struct Case {
    const char* name;
    std::string directory;
    std::string failing;  // the file named in the message
    Lines before;         // lines logged before it
    const char* reason;
  };
  // The reasons are the platform's error texts; in both cases the first file, filter1.ps, is the
  // one named and nothing is logged before it.
  const Case cases[] = {
      {"missing directory",
       PathOf("missing"),
       PathOf("missing/filter1.ps"),
       {},
       "No such file or directory"},
      {"a file where the directory should be",
       PathOf("plain"),
       PathOf("plain/filter1.ps"),
       {},
       "Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines.clear();
    SaveDesign(log, table, 0, c.directory);
    EXPECT_EQ(lines, Lines{"* Could not write file " + c.failing + ": " + c.reason});
  }
  // Neither failed save leaves any file behind besides "plain".
  EXPECT_EQ(Files(), std::set<std::string>{"plain"});

  // A directory in the place of the second file: the first is written, then the save stops.
  lines.clear();
  // A directory named filter1.es blocks only the second write; filter1.ps is saved first and the
  // directory is left in place.
  fs::create_directory(fs::path(dir) / "filter1.es");
  Save();
  EXPECT_EQ(lines, (Lines{"Polynomial saved in file " + PathOf("filter1.ps"),
                          "* Could not write file " + PathOf("filter1.es") + ": Is a directory"}));
  EXPECT_EQ(Files(), (std::set<std::string>{"plain", "filter1.ps", "filter1.es"}));
  EXPECT_TRUE(fs::is_directory(fs::path(dir) / "filter1.es"));
}

// ---------------------------------------------------------------------------------------------
// Every number of the files of a real design reads back to the value computed, tiny ones too.

// One number of a file against the value it was written from: equal when the value is 0,
// otherwise within half a unit of the 15th significant digit (and the rounding of strtold).
::testing::AssertionResult ReadsBack(const char* readText, const char* valueText, long double read,
                                     long double value) {
  // Half a unit of the 15th significant digit: for 1.4e-13, floor(log10) is -13, so halfUnit is
  // 0.5e-27; a value of 0 must read back exactly.
  const long double halfUnit =
      value == 0 ? 0 : 0.5L * std::pow(10.0L, std::floor(std::log10(std::fabs(value))) - 14);
  // The extra 1e-18 of the value allows for strtold's own rounding of the printed digits.
  if (std::fabs(read - value) <= halfUnit + 1e-18L * std::fabs(value)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << readText << " = " << testing::LongDoubleText(read) << " does not read back to "
         << valueText << " = " << testing::LongDoubleText(value);
}

// The numbers of a file in order, read as another program reads them: strtold from one to the
// next; a word before a number ("b21", "NB") is skipped.
std::vector<long double> NumbersOf(const std::string& bytes) {
  std::vector<long double> numbers;
  const char* at = bytes.c_str();
  while (*at != '\0') {
    char* end = nullptr;
    // strtold skips leading white space itself, so blanks and line ends before a number need no
    // separate step.
    const long double number = std::strtold(at, &end);
    if (end != at) {
      numbers.push_back(number);
      at = end;
      continue;
    }
    while (*at != '\0' && *at != ' ' && *at != '\n') ++at;  // the word before the number
    while (*at == ' ' || *at == '\r' || *at == '\n') ++at;
  }
  return numbers;
}

std::vector<long double> PolynomialNumbers(const Polynomial& p, long double factor) {
  // The expected numbers follow the file's order: degree, a[0] to a[degree], cte, factor.
  std::vector<long double> numbers{static_cast<long double>(p.degree)};
  for (int i = 0; i <= p.degree; ++i) numbers.push_back(p.a[static_cast<std::size_t>(i)]);
  numbers.insert(numbers.end(), {p.cte, factor});
  return numbers;
}

std::vector<long double> RootNumbers(const RootSet& roots, const Polynomial& p,
                                     long double factor) {
  // The count comes from the polynomial's degree; roots 1 to degree follow as real and imaginary
  // pairs, then cte and the factor.
  std::vector<long double> numbers{static_cast<long double>(p.degree)};
  for (int k = 1; k <= p.degree; ++k) {
    numbers.insert(numbers.end(),
                   {roots.re[static_cast<std::size_t>(k)], roots.im[static_cast<std::size_t>(k)]});
  }
  numbers.insert(numbers.end(), {p.cte, factor});
  return numbers;
}

TEST_F(FilesFixture, EveryNumberOfTheFilesOfDesignsWithTinyValuesReadsBack) {
  struct Case {
    const char* name;
    DesignRequest request;
    long double (*tinyValue)(const Design&);  // a value of the design the case is about,
    long double bound;                        // which lies below this
  };
  // Amax of 0.1 and Amin of 500 on an order-50 band-pass give a numerator cte near 1.4e-25.
  DesignRequest bandPass = testing::BilinearRequest(
      FilterType::kBandPass, ApproximationKind::kElliptic, 50, {0.5L, 0.8L, 1.25L, 2});
  bandPass.Amax = 0.1L;
  bandPass.Amin = 500;
  // Without a bilinear request the high-pass stays continuous, so its s-plane files are checked.
  DesignRequest highPass;
  highPass.filterType = FilterType::kHighPass;
  highPass.approximation = ApproximationKind::kInverseChebyshev;
  highPass.order = 4;
  highPass.edges = DefaultBandEdges(FilterType::kHighPass);
  const Case cases[] = {
      {"order-10 Butterworth low-pass, bilinear: a cte of 1.4e-13",
       testing::BilinearRequest(FilterType::kLowPass, ApproximationKind::kButterworth, 10,
                                DefaultBandEdges(FilterType::kLowPass)),
       [](const Design& d) { return d.filter.Pz.cte; }, 1e-12L},
      {"order-50 elliptic band-pass, bilinear: a cte of 1.4e-25", bandPass,
       [](const Design& d) { return d.filter.Pz.cte; }, 1e-24L},
      {"order-4 inverse Chebyshev high-pass, continuous: a[0] of P(s) below 0.1", highPass,
       [](const Design& d) { return d.filter.Ps.a[0]; }, 0.1L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesignTable table;
    InitDesignTable(table);
    table.designs[0] = testing::DesignedCascade(c.request);
    const Design& d = table.designs[0];
    ASSERT_TRUE(d.cascade.designed);
    // The value must lie strictly between 0 and the bound, so the case really writes a tiny
    // number.
    EXPECT_GT(c.tinyValue(d), 0);
    EXPECT_LT(c.tinyValue(d), c.bound);
    const bool digital = d.IsDigital();
    // Every case saves under "filter1", so the previous case's files are removed first and the
    // count below sees only this case's files.
    for (const std::string& file : Files()) fs::remove(fs::path(dir) / file);
    ASSERT_TRUE(SaveDesign(log, table, 0, dir));
    // ComputeMultipliers returns true only for a digital design; a continuous one writes no ".mul"
    // file.
    ASSERT_EQ(ComputeMultipliers(log, table, 0, dir), digital);

    const Polynomial& numerator = digital ? d.filter.Pz : d.filter.Ps;
    const Polynomial& denominator = digital ? d.filter.Ez : d.filter.Es;
    // The factor follows SaveDesign: 1 for z-plane files, the normalization for s-plane ones.
    const long double factor = digital ? 1 : d.filter.normalization;
    std::vector<std::pair<std::string, std::vector<long double>>> files = {
        {digital ? "filter1.pz" : "filter1.ps", PolynomialNumbers(numerator, factor)},
        {digital ? "filter1.ez" : "filter1.es", PolynomialNumbers(denominator, factor)},
        {digital ? "filter1.rpz" : "filter1.rps", RootNumbers(d.filter.zeros, numerator, factor)},
        {digital ? "filter1.rez" : "filter1.res", RootNumbers(d.filter.poles, denominator, factor)},
    };
    // The biquad file's NO is written with "%20.15Lg", which keeps 15 significant digits too;
    // the names with their section numbers ("b21", "A1") are skipped as words.
    const bool bilinear = c.request.timeKind == TimeKind::kBilinear;
    // The biquad file starts with NB and NO, NO being the normalization only for bilinear designs,
    // then each section's coefficient rows.
    std::vector<long double> biquads{static_cast<long double>(d.cascade.sectionCount),
                                     bilinear ? d.filter.normalization : 1};
    // The multiplier file starts with SR and NB, then the rows of each section whose multipliers
    // are computed; refused sections are skipped, as in the file.
    std::vector<long double> multipliers{c.request.samplingFrequency,
                                         static_cast<long double>(d.cascade.sectionCount)};
    for (int i = 1; i <= d.cascade.sectionCount; ++i) {
      const BiquadSection& section = d.cascade.sections[static_cast<std::size_t>(i)];
      for (const auto& [coefficient, value] : CoefficientRows(section)) biquads.push_back(value);
      BiquadMultipliers m;
      if (ComputeSectionMultipliers(section, m) != MultiplierOutcome::kComputed) continue;
      for (const auto& [multiplier, value] : MultiplierRows(m)) multipliers.push_back(value);
    }
    files.emplace_back("filter1.biq", biquads);
    if (digital) files.emplace_back("filter1.mul", multipliers);
    // Four polynomial and roots files plus the biquad file make five for a continuous design, and
    // the multiplier file makes six for a digital one.
    EXPECT_EQ(Files().size(), files.size());
    for (const auto& [name, expected] : files) {
      SCOPED_TRACE(name);
      const std::vector<long double> read = NumbersOf(Read(name));
      ASSERT_EQ(read.size(), expected.size());
      for (std::size_t k = 0; k < read.size(); ++k) {
        EXPECT_PRED_FORMAT2(ReadsBack, read[k], expected[k]) << "number " << k;
      }
    }
  }
}

}  // namespace
}  // namespace velk
