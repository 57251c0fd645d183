/*
 * Tests the export of a designed biquad cascade. CascadeRows turns each BiquadSection into a row
 * b0 b1 b2 a0 a1 a2, and ExportCascade writes those rows as an SOS text file, a MATLAB script,
 * JSON or a CMSIS-DSP C header, optionally with words from QuantizeCascade. A digital and a
 * continuous hand-built design have rows worked out by hand. The Export fixture writes into a
 * temporary directory, captures the log, and checks the outcome, the message and the files. The
 * header tests compile the output with gcc as C99 and run it, and are skipped when gcc is absent.
 */
#include "output/cascade_export.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "biquad/auto_pairing.h"
#include "biquad/cascade_design.h"
#include "biquad/quantized_cascade.h"
#include "biquad/section_rows.h"
#include "output/export_texts.h"
#include "support/captured_log.h"
#include "support/designed_filters.h"
#include "support/hand_designs.h"
#include "support/long_double_near.h"
#include "support/temp_directory.h"

namespace velk {
namespace {

using testing::Assign;
using testing::CapturedLog;
using testing::LongDoubleNear;
using testing::MakeDesign;
using testing::NotchedThirdOrder;
using Row = std::array<long double, 6>;

// More digits than a long double holds, so the literal rounds to the nearest long double.
constexpr long double kSqrt2 = 1.4142135623730950488016887242097L;

// Sections are indexed from 1, as every loop here runs 1 to sectionCount.
BiquadSection& Section(Design& d, int i) {
  return d.cascade.sections[static_cast<std::size_t>(i)];
}

// The coefficients the cascade design leaves, for the gains given.
void SetCascade(Design& d, std::vector<long double> gains) {
  // SetSectionCoefficients builds the section from its assigned roots and its gain, so the gain is
  // set first.
  for (int i = 1; i <= d.cascade.sectionCount; ++i) {
    Section(d, i).gain = gains[static_cast<std::size_t>(i - 1)];
    SetSectionCoefficients(Section(d, i), d.filter.poles, d.filter.zeros);
  }
  // The refusal test clears this flag to get "No biquads designed."
  d.cascade.designed = true;
}

// H(z) = 0.25 (z + 1)^2 / (z^2 - z + 0.5) * 2 (z + 1) / (z - 0.4): poles 0.5 +- 0.5j and 0.4,
// zeros -1 three times, section gains 0.25 and 2.
Design DigitalHandCascade() {
  // The conjugate pole pair sits at indices 1 and 3 with the real pole 0.4 between, and the three
  // zeros at -1 fill indices 1 to 3.
  Design d = MakeDesign(TimeKind::kBilinear, 0.5L, {{0.5L, 0.5L}, {0.4L, 0}, {0.5L, -0.5L}},
                        {{-1, 0}, {-1, 0}, {-1, 0}}, 1);
  d.request.title = "hand";
  // Section 1 takes poles 1 and 3 and zeros 1 and 2; section 2 takes pole 2 and zero 3, with 0 in
  // the unused slot, giving (z + 1) / (z - 0.4).
  Assign(d, 1, {1, 3}, {1, 2});
  Assign(d, 2, {2, 0}, {3, 0});
  SetCascade(d, {0.25L, 2});
  return d;
}

// H_n(x) = 2 (x^2 + 4) / ((x^2 + x + 1)(x + 1)) in x = s / 2: section gains 1/3 and sqrt(2).
Design ContinuousHandCascade() {
  // Normalisation 2 means x = s / 2, so every normalised root is doubled in the rows and in the
  // JSON roots.
  Design d = NotchedThirdOrder();
  d.filter.normalization = 2;
  Assign(d, 1, {1, 3}, {1, 2});
  // Section 2 keeps pole 2 and no zeros, giving sqrt(2) / (x + 1).
  Assign(d, 2, {2, 0}, {0, 0});
  SetCascade(d, {1.0L / 3, kSqrt2});
  return d;
}

// Numerator then denominator, so rows compare element by element.
Row AsRow(const SectionRow& r) {
  return {r.b[0], r.b[1], r.b[2], r.a[0], r.a[1], r.a[2]};
}

// The allowance is tolerance * (1 + |expected|): absolute near zero, relative for large values,
// e.g. 16/3 at 1e-18 allows about 6.3e-18.
void ExpectRows(const std::vector<Row>& actual, const std::vector<Row>& expected,
                long double tolerance) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    for (std::size_t j = 0; j < 6; ++j) {
      EXPECT_PRED_FORMAT3(LongDoubleNear, actual[i][j], expected[i][j],
                          tolerance * (1 + std::fabs(expected[i][j])))
          << "row " << i << " column " << j;
    }
  }
}

// Uses the same CascadeRows the export uses, so parsed file contents can be compared with it.
std::vector<Row> RowsOf(const Design& d) {
  std::vector<Row> rows;
  for (const SectionRow& r : CascadeRows(d).rows) rows.push_back(AsRow(r));
  return rows;
}

// ---------------------------------------------------------------------------------------------
// Rows b0 b1 b2 a0 a1 a2, computed by hand.
// Digital: 0.25 (z^2 + 2z + 1) / (z^2 - z + 0.5) is 0.25 (1 + 2 z^-1 + z^-2) / (1 - z^-1 +
// 0.5 z^-2); 2 (z + 1) / (z - 0.4) is (2 + 2 z^-1) / (1 - 0.4 z^-1).
// Continuous, x = s / 2: (1/3)(x^2 + 4) / (x^2 + x + 1) = (s^2/3 + 16/3) / (s^2 + 2 s + 4);
// sqrt(2) / (x + 1) = 2 sqrt(2) / (s + 2).

TEST(SectionRows, DigitalSectionsAreWrittenInInversePowersOfZ) {
  ExpectRows(RowsOf(DigitalHandCascade()),
             {{0.25L, 0.5L, 0.25L, 1, -1, 0.5L}, {2, 2, 0, 1, -0.4L, 0}}, 1e-18L);
}

// A first-order section is aligned to the low powers: 2 sqrt(2) / (s + 2) leaves b0, b1 and a0 at
// 0.
TEST(SectionRows, ContinuousSectionsAreWrittenInDescendingPowersOfSInRadiansPerSecond) {
  ExpectRows(RowsOf(ContinuousHandCascade()),
             {{1.0L / 3, 0, 16.0L / 3, 1, 2, 4}, {0, 0, 2 * kSqrt2, 0, 1, 2}}, 1e-18L);
}

TEST(SectionRows, ADigitalFirstOrderSectionWithoutZeroDelaysItsInput) {
  Design d = DigitalHandCascade();
  // Without a zero the numerator is one degree below the denominator, so 2 moves to b1: one sample
  // of delay.
  Assign(d, 2, {2, 0}, {0, 0});  // 2 / (z - 0.4) = 2 z^-1 / (1 - 0.4 z^-1)
  Assign(d, 1, {1, 3}, {1, 2});
  SetCascade(d, {0.25L, 2});
  ExpectRows({RowsOf(d)[1]}, {{0, 2, 0, 1, -0.4L, 0}}, 1e-18L);
}

// One improper section makes CascadeRows return no rows at all, with the 1-based index of that
// section.
TEST(SectionRows, ADigitalSectionWithMoreZerosThanPolesHasNoRows) {
  Design d = DigitalHandCascade();
  Assign(d, 1, {1, 3}, {1, 0});
  Assign(d, 2, {2, 0}, {2, 3});
  SetCascade(d, {1, 1});
  const SectionRows rows = CascadeRows(d);
  EXPECT_TRUE(rows.rows.empty());
  EXPECT_EQ(rows.improperSection, 2);
}

// ---------------------------------------------------------------------------------------------
// The export operation.

struct Export : ::testing::Test, testing::TempDirectory {
  // Each test gets its own directory under this prefix; PathOf, Files, Read and dir all refer to
  // it.
  Export() : testing::TempDirectory("velk-export") {}

  // Writes to PathOf(name) and logs into kept; by default nothing is quantised.
  ExportOutcome Run(const Design& d, ExportFormat format, const std::string& name = "out",
                    const std::optional<CoefficientFormat>& quantize = std::nullopt) {
    return ExportCascade(kept.log, d, format, PathOf(name), quantize);
  }

  CapturedLog kept;
};

// Each refused case must return kRefused, log exactly its sentence and leave the directory empty.
TEST_F(Export, RefusalsLogOnePlainLineAndWriteNothing) {
  Design none = DigitalHandCascade();
  none.cascade.designed = false;
  Design rerun = DigitalHandCascade();  // a new run of the design empties the slots
  // Both sections lose their roots while designed stays true, so the stored coefficients no longer
  // agree with the assignments.
  Assign(rerun, 1, {0, 0}, {0, 0});
  Assign(rerun, 2, {0, 0}, {0, 0});
  Design improper = DigitalHandCascade();
  Assign(improper, 1, {1, 3}, {1, 0});
  Assign(improper, 2, {2, 0}, {2, 3});
  SetCascade(improper, {1, 1});
  struct Case {
    const char* name;
    Design design;
    ExportFormat format;
    const char* line;
  };
  const Case cases[] = {
      {"no cascade", none, ExportFormat::kSos, "No biquads designed."},
      {"no cascade, json", none, ExportFormat::kJson, "No biquads designed."},
      {"continuous C header", ContinuousHandCascade(), ExportFormat::kCmsis,
       "CMSIS-DSP headers are only for digital filters."},
      {"designed again since", rerun, ExportFormat::kMatlab,
       "The biquads do not match the pairing table: design them again."},
      {"improper section", improper, ExportFormat::kSos,
       "Section 2 has more zeros than poles and cannot be exported."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // kept outlives the loop, so each case starts from an empty log.
    kept.lines.clear();
    EXPECT_EQ(Run(c.design, c.format), ExportOutcome::kRefused);
    EXPECT_EQ(kept.lines, std::vector<std::string>{c.line});
    EXPECT_TRUE(Files().empty());
  }
}

// A path into a missing subdirectory cannot be opened: the outcome is kNotWritten, not kRefused,
// with one '*' line naming the path and the system's error text.
TEST_F(Export, AFileThatCannotBeWrittenIsReportedAndNothingElseChanges) {
  const Design d = DigitalHandCascade();
  const Design before = d;
  const std::string path = PathOf("missing/out.sos");
  EXPECT_EQ(ExportCascade(kept.log, d, ExportFormat::kSos, path), ExportOutcome::kNotWritten);
  ASSERT_EQ(kept.lines.size(), 1u);
  EXPECT_EQ(kept.lines[0], "* Could not write file " + path + ": No such file or directory");
  EXPECT_TRUE(Files().empty());
  // The design is passed by const; its rows must equal those of the copy taken before.
  EXPECT_EQ(RowsOf(d), RowsOf(before));
}

// Keeps only lines that start with prefix and hold six numbers; the SOS comment lines begin with
// '#' and fail the " " prefix. Once one read fails, complete stays false and the row is dropped.
// An empty prefix matches every line.
std::vector<Row> ParseRows(const std::string& text, const std::string& prefix = "") {
  std::vector<Row> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(prefix, 0) != 0) continue;
    std::istringstream numbers(line.substr(prefix.size()));
    Row row;
    bool complete = true;
    for (long double& v : row) complete = complete && static_cast<bool>(numbers >> v);
    if (complete) rows.push_back(row);
  }
  return rows;
}

// A written file logs its path. Numbers come in scientific form with 16 digits after the point, 17
// significant, and positive values get a leading space, so every data line starts with a space.
TEST_F(Export, TheSosFileHoldsOneCommentLineThenTheRowsWithSeventeenDigits) {
  ASSERT_EQ(Run(DigitalHandCascade(), ExportFormat::kSos, "hand.sos"), ExportOutcome::kWritten);
  EXPECT_EQ(kept.lines, std::vector<std::string>{"Cascade exported in file " + PathOf("hand.sos")});
  const std::string text = Read("hand.sos");
  EXPECT_EQ(text.find('\r'), std::string::npos) << "plain line feeds";
  EXPECT_EQ(
      text.rfind("# hand: butterworth lowpass of order 5, bilinear, sampling frequency 10 Hz, "
                 "Amax 1 dB, Amin 40 dB, edges 1 1.2 rad/s; 2 sections b0 b1 b2 a0 a1 a2 in z^-1\n",
                 0),
      0u)
      << text;
  EXPECT_NE(text.find("\n 2.5000000000000000e-01  5.0000000000000000e-01  2.5000000000000000e-01 "
                      " 1.0000000000000000e+00 -1.0000000000000000e+00  5.0000000000000000e-01\n"),
            std::string::npos)
      << text;
  // Reading the text back must give the rows again to 1e-16.
  ExpectRows(ParseRows(text, " "), RowsOf(DigitalHandCascade()), 1e-16L);
}

// Rows sit inside "sos = [", each indented by two spaces and ended by ';', so semicolons become
// spaces before parsing. g is 1 because the gains already sit in the rows.
TEST_F(Export, TheMatlabScriptDefinesSosAndAUnitGain) {
  ASSERT_EQ(Run(ContinuousHandCascade(), ExportFormat::kMatlab, "hand.m"), ExportOutcome::kWritten);
  const std::string text = Read("hand.m");
  EXPECT_EQ(text.rfind("% cascade: ", 0), 0u) << text;
  EXPECT_NE(text.find("(b0 s^2 + b1 s + b2) / (a0 s^2 + a1 s + a2), s in rad/s"), std::string::npos)
      << text;
  EXPECT_NE(text.find("\nsos = [\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n];\ng = 1;\n"), std::string::npos) << text;
  std::string rows = text;
  for (char& c : rows) c = c == ';' ? ' ' : c;
  ExpectRows(ParseRows(rows, "  "), RowsOf(ContinuousHandCascade()), 1e-16L);
}

TEST_F(Export, JsonStatesTheRequirementsTheRootsInRadiansPerSecondAndTheGainAsNumbers) {
  Design d = ContinuousHandCascade();
  d.request.title = "a \"quoted\"\ttitle";
  d.request.filterType = FilterType::kBandPass;
  d.request.edges = {0.5L, 0.8L, 1.25L, 2e1L};
  ASSERT_EQ(Run(d, ExportFormat::kJson, "hand.json"), ExportOutcome::kWritten);
  const std::string text = Read("hand.json");
  for (const char* part : {
           "\"title\": \"a \\\"quoted\\\"\\u0009title\"",
           "\"type\": \"bandpass\"",
           "\"approximation\": \"butterworth\"",
           "\"order\": 5",
           "\"time\": \"continuous\"",
           "\"edges\": [0.5, 0.8, 1.25, 20]",
           "\"unit\": \"rad/s\"",
           "\"variable\": \"s\"",
           // The normalized roots -1/2 + j sqrt(3)/2, -1 and j2 times 2.
           "[-1, 1.7320508075688773]",
           "[-2, 0]",
           "[0, 4]",
           // k_n = 2 and H(s) = H_n(s / 2) with one pole more than zeros: k = 2 * 2.
           "\"gain\": 4,",
           "[0, 0, 2.8284271247461901, 0, 1, 2]",
       }) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
  // A continuous design gets no multipliers.
  EXPECT_EQ(text.find("multipliers"), std::string::npos) << "only for digital designs";
}

TEST_F(Export, JsonOfADigitalDesignListsTheMultipliersOfEverySection) {
  ASSERT_EQ(Run(DigitalHandCascade(), ExportFormat::kJson, "hand.json"), ExportOutcome::kWritten);
  const std::string text = Read("hand.json");
  // Section 2, first order: A = 1, C = 0, F = a0 + 1 = 0.6, L = 0, B = b0 + b1 = 2 + 2 * -0.4...
  // in z: b1 = 2, b0 = 2, a0 = -0.4, so F = 0.6, B = 4, H = 2.
  EXPECT_NE(text.find("{\"section\": 2, \"A\": 1, \"C\": 0, \"F\": 0.6, \"L\": 0, "
                      "\"B\": 4, \"H\": 2}"),
            std::string::npos)
      << text;
  // Section 1 is listed too, though only its opening is checked.
  EXPECT_NE(text.find("{\"section\": 1, "), std::string::npos) << text;
}

// ---------------------------------------------------------------------------------------------
// The C header: compiled by gcc as a C99 program that runs the CMSIS-DSP direct form I
// recurrence y = b0 x + b1 x1 + b2 x2 + c3 y1 + c4 y2 on an impulse, once with the float and
// once with the double coefficients; the result must be the impulse response of the cascade,
// computed here from the sections' own polynomials in z.

bool HaveGcc() {
  // Asks the shell; a nonzero exit status means gcc was not found.
  return std::system("command -v gcc > /dev/null 2>&1") == 0;
}

// Must equal the 300 written into the loop of kImpulseProgram.
constexpr int kSamples = 300;

// Each stage keeps its own four-value state and passes its output to the next stage. The header
// must supply BP_NUM_STAGES and five coefficients per stage in both arrays. Printing 17 digits for
// double and 9 for float keeps each value exact when read back.
const char* const kImpulseProgram = R"(#include <stdio.h>
#include "bp.h"

int main(void) {
  double s64[4 * BP_NUM_STAGES] = {0};
  float s32[4 * BP_NUM_STAGES] = {0};
  for (int n = 0; n < 300; ++n) {
    double x = n == 0 ? 1.0 : 0.0;
    float xf = n == 0 ? 1.0f : 0.0f;
    for (int i = 0; i < BP_NUM_STAGES; ++i) {
      const double *c = &bp_coeffs_f64[5 * i];
      double *s = &s64[4 * i]; /* x[n-1], x[n-2], y[n-1], y[n-2] */
      const double y = c[0] * x + c[1] * s[0] + c[2] * s[1] + c[3] * s[2] + c[4] * s[3];
      s[1] = s[0], s[0] = x, s[3] = s[2], s[2] = y, x = y;
      const float *cf = &bp_coeffs_f32[5 * i];
      float *sf = &s32[4 * i];
      const float yf = cf[0] * xf + cf[1] * sf[0] + cf[2] * sf[1] + cf[3] * sf[2] + cf[4] * sf[3];
      sf[1] = sf[0], sf[0] = xf, sf[3] = sf[2], sf[2] = yf, xf = yf;
    }
    printf("%.17g %.9g\n", x, (double)xf);
  }
  return 0;
}
)";

// The impulse response of the cascade: each second-order section a2 y[n] + a1 y[n-1] + a0 y[n-2]
// = b2 x[n] + b1 x[n-1] + b0 x[n-2], from its polynomials in z.
std::vector<long double> CascadeImpulse(const Design& d, int samples) {
  // The unit impulse is passed through the sections in index order, each output becoming the next
  // input.
  std::vector<long double> signal(static_cast<std::size_t>(samples), 0);
  signal[0] = 1;
  for (int i = 1; i <= d.cascade.sectionCount; ++i) {
    const BiquadSection& s = d.cascade.sections[static_cast<std::size_t>(i)];
    std::vector<long double> out(signal.size(), 0);
    for (std::size_t n = 0; n < signal.size(); ++n) {
      const auto at = [&](const std::vector<long double>& v, std::size_t back) {
        return n >= back ? v[n - back] : 0.0L;
      };
      // a2 leads the polynomial in z, so b2 meets x[n] and b0 meets x[n-2]; dividing by a2 makes
      // y[n] explicit. at() gives 0 before the first sample.
      out[n] = (s.b2 * signal[n] + s.b1 * at(signal, 1) + s.b0 * at(signal, 2) - s.a1 * at(out, 1) -
                s.a0 * at(out, 2)) /
               s.a2;
    }
    signal = out;
  }
  return signal;
}

// A fourth-order elliptic bandpass is paired and cascaded first. Every section must have a2 = 1,
// as the header's five coefficients per stage hold no leading denominator term.
TEST_F(Export, TheCHeaderCompilesAsC99AndFiltersAnImpulseAsTheCascadeDoes) {
  if (!HaveGcc()) GTEST_SKIP() << "gcc is not installed";
  Design d = testing::DesignedFilter(
      {FilterType::kBandPass, ApproximationKind::kElliptic, 4, TimeKind::kBilinear});
  ASSERT_TRUE(d.filter.designed);
  d.request.title = "bp";
  ASSERT_TRUE(AutoPair(kept.log, d));
  ASSERT_TRUE(DesignCascade(kept.log, d));
  for (int i = 1; i <= d.cascade.sectionCount; ++i)
    ASSERT_EQ(Section(d, i).a2, 1) << "second order";
  ASSERT_EQ(Run(d, ExportFormat::kCmsis, "bp.h"), ExportOutcome::kWritten);
  std::ofstream(PathOf("impulse.c")) << kImpulseProgram;
  // Warnings are errors, and gcc's messages go to gcc.txt so a failure can print them.
  const std::string compile = "cd '" + dir +
                              "' && gcc -std=c99 -Wall -Wextra -Werror -pedantic -o impulse "
                              "impulse.c > gcc.txt 2>&1 && ./impulse > impulse.txt";
  ASSERT_EQ(std::system(compile.c_str()), 0) << Read("gcc.txt") << Read("bp.h");

  const std::vector<long double> expected = CascadeImpulse(d, kSamples);
  // Both tolerances scale with the largest expected sample: 1e-12 for double and 1e-3 for float.
  long double largest = 0;
  for (const long double v : expected) largest = std::max(largest, std::fabs(v));
  std::istringstream lines(Read("impulse.txt"));
  int n = 0;
  for (long double y64, y32; lines >> y64 >> y32; ++n) {
    const long double y = expected[static_cast<std::size_t>(n)];
    EXPECT_NEAR(y64, y, 1e-12L * largest) << "double, sample " << n;
    EXPECT_NEAR(y32, y, 1e-3L * largest) << "float, sample " << n;
  }
  // Exactly kSamples lines must be read.
  EXPECT_EQ(n, kSamples);
}

// A title is no C name and may hold what ends a C comment: the names are made of its letters
// and digits, and the comment is kept whole.
TEST_F(Export, AHeaderFromATitleThatIsNoCNameStillCompiles) {
  if (!HaveGcc()) GTEST_SKIP() << "gcc is not installed";
  Design d = DigitalHandCascade();
  d.request.title = "2nd */ b /* c ?\?/";
  ASSERT_EQ(Run(d, ExportFormat::kCmsis, "odd.h"), ExportOutcome::kWritten);
  const std::string id = "velk_2nd____b____c____";
  std::string stages = id + "_NUM_STAGES";
  for (char& c : stages) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Including the header twice checks its include guard.
  std::ofstream(PathOf("odd.c")) << "#include \"odd.h\"\n#include \"odd.h\"\n"
                                 << "int main(void) { return (int)(" << id << "_coeffs_f32[0] + "
                                 << id << "_coeffs_f64[5 * " << stages << " - 1]); }\n";
  const std::string compile = "cd '" + dir +
                              "' && gcc -std=c99 -Wall -Wextra -Werror -pedantic -c odd.c "
                              "> gcc.txt 2>&1";
  EXPECT_EQ(std::system(compile.c_str()), 0) << Read("gcc.txt") << Read("odd.h");
}

// ---------------------------------------------------------------------------------------------
// Quantised coefficients in the exports. The words of the hand cascade, computed by hand: its
// largest coefficient is 2 (section 2's b0 and b1), so q15 needs postShift 2 (2 * 2^14 = 32768
// does not fit 16 bits, 2 * 2^13 = 16384 does) and stores c * 2^13; q31 likewise stores
// c * 2^29. The CMSIS arrays hold -a1 and -a2: section 1's a1 = -1, a2 = 0.5 become 8192 and
// -4096; section 2's a1 = -0.4 becomes round(0.4 * 8192 = 3276.8) = 3277, or 3276 truncated.

CoefficientFormat Format(const char* name, Rounding rounding = Rounding::kNearest) {
  // The result is dereferenced without a check, so every name given here must parse.
  return *ReadCoefficientFormat(name, rounding).format;
}

QuantizedCascade Quantized(const std::vector<SectionRow>& rows, const char* name,
                           Rounding rounding = Rounding::kNearest) {
  return QuantizeCascade(rows, Format(name, rounding));
}

TEST(QuantizedHeader, HoldsTheQ15AndQ31WordsInTheLayoutsOfTheCmsisBiquads) {
  const Design d = DigitalHandCascade();
  const std::vector<SectionRow> rows = CascadeRows(d).rows;
  // Rows plus one quantised cascade per format.
  const std::string text = CmsisText(d, rows, {Quantized(rows, "q15"), Quantized(rows, "q31")});
  for (const char* part : {
           "#define VELK_HAND_H\n\n#include <stdint.h>\n\n#define HAND_NUM_STAGES 2\n",
           "arm_biquad_cascade_df1_init_q15",
           "#define HAND_POST_SHIFT_Q15 2\n"
           "static const int16_t hand_coeffs_q15[6 * HAND_NUM_STAGES] = {\n"
           "    2048, 0, 4096, 2048, 8192, -4096, /* stage 1 */\n"
           "    16384, 0, 16384, 0, 3277, 0, /* stage 2 */\n};\n",
           "arm_biquad_cascade_df1_init_q31",
           "#define HAND_POST_SHIFT_Q31 2\n"
           "static const int32_t hand_coeffs_q31[5 * HAND_NUM_STAGES] = {\n"
           "    134217728, 268435456, 134217728, 536870912, -268435456, /* stage 1 */\n"
           "    1073741824, 1073741824, 0, 214748365, 0, /* stage 2 */\n};\n",
       }) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
  // Searching again past the first define must find nothing.
  const std::size_t define = text.find("#define HAND_NUM_STAGES");
  EXPECT_EQ(text.find("#define HAND_NUM_STAGES", define + 1), std::string::npos)
      << "one stage count, shared by the arrays";
  // The float array already holds the values of float32 coefficients.
  EXPECT_EQ(CmsisText(d, rows, {Quantized(rows, "f32")}), CmsisText(d, rows));
}

// One section, b = {0.5, 0, 0}: a feedback coefficient 1.8 forces postShift 1 and is stored as
// round(1.8 * 2^14) = 29491, while one of magnitude 0.5 leaves postShift 0 and 0.5 is 16384.
TEST(QuantizedHeader, TheQ15PostShiftIsTheLeastThatHoldsEveryCoefficient) {
  // Each case gives one row, the rounding mode, the note the header must carry and the words it
  // must hold.
  const struct {
    SectionRow row;
    const char* roundingNote;
    Rounding rounding;
    const char* words;
  } cases[] = {
      {{{0.5L, 0, 0}, {1, -1.8L, 0.81L}},
       "rounded to the nearest",
       Rounding::kNearest,
       // -a2 = -0.81 * 16384 = -13271.04
       "#define HAND_POST_SHIFT_Q15 1\n"
       "static const int16_t hand_coeffs_q15[6 * HAND_NUM_STAGES] = {\n"
       "    8192, 0, 0, 0, 29491, -13271, /* stage 1 */\n"},
      {{{0.5L, 0, 0}, {1, -0.5L, 0.25L}},
       "rounded to the nearest",
       Rounding::kNearest,
       "#define HAND_POST_SHIFT_Q15 0\n"
       "static const int16_t hand_coeffs_q15[6 * HAND_NUM_STAGES] = {\n"
       "    16384, 0, 0, 0, 16384, -8192, /* stage 1 */\n"},
      {{{0.5L, 0, 0}, {1, -1.8L, 0.81L}},
       "truncated",
       Rounding::kTruncate,
       // floor(1.8 * 16384 = 29491.2) and floor(-13271.04)
       "#define HAND_POST_SHIFT_Q15 1\n"
       "static const int16_t hand_coeffs_q15[6 * HAND_NUM_STAGES] = {\n"
       "    8192, 0, 0, 0, 29491, -13272, /* stage 1 */\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    // The hand design supplies only the title; its own rows are replaced by the single case row.
    const std::string text =
        CmsisText(DigitalHandCascade(), {c.row}, {Quantized({c.row}, "q15", c.rounding)});
    EXPECT_NE(text.find(c.words), std::string::npos) << text;
    EXPECT_NE(text.find(c.roundingNote), std::string::npos) << text;
  }
}

// The arrays compile as C99 with nothing but <stdint.h> and hold the words computed by hand:
// q15 and q31 as above; q8.4 (int8_t) stores c * 16 with the denominator's own signs, section
// 2's a1 = -0.4 as round(-6.4) = -6; q64.63 of section 1 stores a1 = -1 as -2^63, the least
// 64-bit word, and 0.25, 0.5 as 2^61, 2^62.
TEST_F(Export, TheQuantisedArraysCompileAsC99AndHoldTheirWords) {
  if (!HaveGcc()) GTEST_SKIP() << "gcc is not installed";
  const Design d = DigitalHandCascade();
  const std::vector<SectionRow> rows = CascadeRows(d).rows;
  // Three formats go into one header and q64.63 into a second one, both included by one program.
  std::ofstream(PathOf("hand.h")) << CmsisText(
      d, rows, {Quantized(rows, "q15"), Quantized(rows, "q31"), Quantized(rows, "q8.4")});
  Design one = d;
  one.request.title = "one";
  std::ofstream(PathOf("one.h")) << CmsisText(one, {rows[0]}, {Quantized({rows[0]}, "q64.63")});
  std::ofstream(PathOf("words.c"))
      << "#include <stdio.h>\n#include \"hand.h\"\n#include \"one.h\"\n"
         "int main(void) {\n"
         "  int i;\n"
         "  printf(\"%d %d %d %d\\n\", HAND_POST_SHIFT_Q15, HAND_POST_SHIFT_Q31,\n"
         "         HAND_FRACTION_BITS_Q8_4, ONE_FRACTION_BITS_Q64_63);\n"
         "  for (i = 0; i < 6 * HAND_NUM_STAGES; ++i) printf(\"%d \", hand_coeffs_q15[i]);\n"
         "  printf(\"\\n\");\n"
         "  for (i = 0; i < 5 * HAND_NUM_STAGES; ++i) printf(\"%ld \", (long)hand_coeffs_q31[i]);\n"
         "  printf(\"\\n\");\n"
         "  for (i = 0; i < 5 * HAND_NUM_STAGES; ++i) printf(\"%d \", hand_coeffs_q8_4[i]);\n"
         "  printf(\"\\n\");\n"
         "  for (i = 0; i < 5 * ONE_NUM_STAGES; ++i) printf(\"%lld \", (long "
         "long)one_coeffs_q64_63[i]);\n"
         "  printf(\"\\n%d %d %d\\n\", (int)sizeof hand_coeffs_q15[0], (int)sizeof "
         "hand_coeffs_q8_4[0],\n"
         "         (int)sizeof one_coeffs_q64_63[0]);\n"
         "  return 0;\n}\n";
  const std::string compile = "cd '" + dir +
                              "' && gcc -std=c99 -Wall -Wextra -Werror -pedantic -o words "
                              "words.c > gcc.txt 2>&1 && ./words > words.txt";
  ASSERT_EQ(std::system(compile.c_str()), 0) << Read("gcc.txt") << Read("hand.h") << Read("one.h");
  // Expected: post shifts 2 and 2, fraction bits 4 and 63. q8.4 stage 1 is 0.25, 0.5, 0.25, -1,
  // 0.5 times 16, giving 4 8 4 -16 8. Element sizes are 2, 1 and 8 bytes.
  EXPECT_EQ(Read("words.txt"),
            "2 2 4 63\n"
            "2048 0 4096 2048 8192 -4096 16384 0 16384 0 3277 0 \n"
            "134217728 268435456 134217728 536870912 -268435456 1073741824 1073741824 0 "
            "214748365 0 \n"
            "4 8 4 -16 8 32 32 0 -6 0 \n"
            "2305843009213693952 4611686018427387904 2305843009213693952 -9223372036854775808 "
            "4611686018427387904 \n"
            "2 1 8\n");
}

TEST_F(Export, JsonHoldsTheQuantisedWordsWithTheirFormat) {
  ASSERT_EQ(Run(DigitalHandCascade(), ExportFormat::kJson, "hand.json", Format("q15")),
            ExportOutcome::kWritten);
  const std::string text = Read("hand.json");
  // In JSON the a1 and a2 words keep the denominator's own signs: a1 = -1 is -8192 here, where the
  // header stores 8192.
  EXPECT_NE(text.find(",\n  \"quantized\": {\n    \"format\": \"q15\",\n    \"wordBits\": 16,\n"
                      "    \"postShift\": 2,\n    \"scaleBits\": 13,\n"
                      "    \"rounding\": \"nearest\",\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\"sections\": [\n      [2048, 4096, 2048, -8192, 4096],\n"
                      "      [16384, 16384, 0, -3277, 0]\n    ]\n  }\n}\n"),
            std::string::npos)
      << text;
  // float32 has no words: the values of the floats, 0.4 becoming 13421773 / 2^25.
  ASSERT_EQ(Run(DigitalHandCascade(), ExportFormat::kJson, "f32.json", Format("f32")),
            ExportOutcome::kWritten);
  const std::string f32 = Read("f32.json");
  EXPECT_NE(f32.find("\"quantized\": {\n    \"format\": \"f32\",\n"), std::string::npos) << f32;
  EXPECT_EQ(f32.find("postShift"), std::string::npos) << f32;
  // 0.4 as the nearest float, printed with 17 significant digits.
  EXPECT_NE(f32.find("[2, 2, 0, -0.40000000596046448, 0]"), std::string::npos) << f32;
  // Without a format, no "quantized" object.
  ASSERT_EQ(Run(DigitalHandCascade(), ExportFormat::kJson, "plain.json"), ExportOutcome::kWritten);
  EXPECT_EQ(Read("plain.json").find("quantized"), std::string::npos);
}

// The words follow the rows as comment lines, so that a text loader still reads the rows alone.
// q8.4 truncated: c * 16 rounded down, section 2's a1 = -0.4 as floor(-6.4) = -7.
TEST_F(Export, TheSosFileCarriesTheQuantisedWordsInCommentLinesAfterTheRows) {
  ASSERT_EQ(Run(DigitalHandCascade(), ExportFormat::kSos, "hand.sos",
                Format("q8.4", Rounding::kTruncate)),
            ExportOutcome::kWritten);
  const std::string text = Read("hand.sos");
  EXPECT_NE(text.find(" 0.0000000000000000e+00\n"
                      "# q8.4 words b0 b1 b2 a1 a2 a section, each standing for word / 2^4, a1 a2 "
                      "with the signs of the denominator 1 + a1 z^-1 + a2 z^-2, truncated:\n"
                      "# 4 8 4 -16 8\n# 32 32 0 -7 0\n"),
            std::string::npos)
      << text;
  // The last comment line still ends with a newline.
  EXPECT_EQ(text.back(), '\n');
  ExpectRows(ParseRows(text, " "), RowsOf(DigitalHandCascade()), 1e-16L);
  ASSERT_EQ(Run(DigitalHandCascade(), ExportFormat::kSos, "q15.sos", Format("q15")),
            ExportOutcome::kWritten);
  // A q15 note gives the scale 2^13 and the post shift beside it.
  EXPECT_NE(Read("q15.sos").find("2^13 (postShift 2)"), std::string::npos) << Read("q15.sos");
}

TEST_F(Export, QuantisedExportsAreRefusedWhereTheCoefficientsCannotBeQuantised) {
  struct Case {
    const char* name;
    Design design;
    ExportFormat format;
    CoefficientFormat quantize;
    const char* line;
  };
  // q8.7 scales by 2^7 in 8 bits, so its range ends below 1, and b0 = 2 of section 2 is named in
  // the refusal.
  const Case cases[] = {
      {"continuous", ContinuousHandCascade(), ExportFormat::kJson, Format("q15"),
       "A continuous design has nothing to quantise."},
      {"matlab", DigitalHandCascade(), ExportFormat::kMatlab, Format("q15"),
       "MATLAB scripts hold no quantised coefficients."},
      // q8.7 holds -1 to 127/128: b0 = 2 does not fit.
      {"too few integer bits", DigitalHandCascade(), ExportFormat::kCmsis, Format("q8.7"),
       "The coefficients cannot be represented in q8.7: section 2's b0 = 2 needs more integer "
       "bits."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing kept and checking the directory for each case shows each refusal writes nothing.
    kept.lines.clear();
    EXPECT_EQ(Run(c.design, c.format, "out", c.quantize), ExportOutcome::kRefused);
    EXPECT_EQ(kept.lines, std::vector<std::string>{c.line});
    EXPECT_TRUE(Files().empty());
  }
}

}  // namespace
}  // namespace velk
