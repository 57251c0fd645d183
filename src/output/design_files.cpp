/*
 * Writes a design's polynomial, root and biquad files as text, each built in a TextFile and
 * reported in the log once saved. SaveDesign chooses the z or s polynomials and extensions by
 * IsDigital, writes numerator, denominator, zeros and poles, then the .biq file when a cascade
 * exists. DesignFilePaths lists the same paths in the same order, so a caller can pass them to
 * ExistingFiles and ask before anything is replaced. Numbers are written by ColumnNumber, and the
 * trailing factor with %20.15Lg after General.
 */
#include "output/design_files.h"

#include <cstddef>
#include <filesystem>

#include "core/number_format.h"
#include "output/file_title.h"
#include "output/text_file.h"

namespace velk {

namespace {

// A value made ready for "%20.15Lg": never "-0".
long double General(long double value) {
  return WithoutNegativeZero(value);
}

// The saved line is logged only after Write succeeds; on failure false is returned with no further
// message here.
bool WriteAndReport(MessageLog& log, const TextFile& file, const std::string& path,
                    const char* what) {
  if (!file.Write(log, path)) return false;
  LogMessage(log, "%s saved in file %s", what, path.c_str());
  return true;
}

}  // namespace

// With an empty directory the path is just the file name, so ("", "lp", "pz") gives "lp.pz";
// otherwise std::filesystem joins the parts with the platform's separator, giving "out/lp.pz" on
// POSIX.
std::string DesignFilePath(const std::string& directory, const std::string& base,
                           const std::string& extension) {
  return (std::filesystem::path(directory) / (base + "." + extension)).string();
}

bool WritePolynomialFile(MessageLog& log, const std::string& directory, const std::string& base,
                         const std::string& extension, const Polynomial& p, long double factor) {
  TextFile file;
  // The degree is glued to the column of a[0]; a value in exponent form fills the column (or
  // more), so a blank keeps the two numbers apart, as the fixed form's leading blanks do.
  const std::string first = ColumnNumber(p.a[0]);
  const bool exponentForm = first.find('e') != std::string::npos;
  file.Print("%d%s%s\n", p.degree, exponentForm ? " " : "", first.c_str());
  // a[0] is on the first line, so this loop writes the remaining degree coefficients, degree + 1
  // in all.
  for (int i = 1; i <= p.degree; ++i) {
    file.Print("%s\n", ColumnNumber(p.a[static_cast<std::size_t>(i)]).c_str());
  }
  file.Print("%s\n%20.15Lg\n", ColumnNumber(p.cte).c_str(), General(factor));
  return WriteAndReport(log, file, DesignFilePath(directory, base, extension), "Polynomial");
}

bool WriteRootsFile(MessageLog& log, const std::string& directory, const std::string& base,
                    const std::string& extension, const RootSet& roots, const Polynomial& p,
                    long double factor) {
  TextFile file;
  // Roots are read from 1 to degree, so the root set is used 1-based while the polynomial's
  // coefficients start at 0.
  file.Print("%d\n", p.degree);
  for (int k = 1; k <= p.degree; ++k) {
    const auto i = static_cast<std::size_t>(k);
    file.Print("%s %s\n", ColumnNumber(roots.re[i]).c_str(), ColumnNumber(roots.im[i]).c_str());
  }
  file.Print("%s\n%20.15Lg", ColumnNumber(p.cte).c_str(), General(factor));
  return WriteAndReport(log, file, DesignFilePath(directory, base, extension), "Roots");
}

std::array<std::pair<const char*, long double>, 6> CoefficientRows(const BiquadSection& s) {
  return {{{"b2", s.b2}, {"b1", s.b1}, {"b0", s.b0}, {"a2", s.a2}, {"a1", s.a1}, {"a0", s.a0}}};
}

bool WriteBiquadFile(MessageLog& log, const std::string& directory, const Design& design) {
  // The bilinear design's sections are in the normalized variable; the others need no factor.
  const long double factor =
      design.request.timeKind == TimeKind::kBilinear ? design.filter.normalization : 1.0L;
  TextFile file;
  // Two header lines precede the blocks: NB with the section count and NO with the factor.
  file.Print("NB %d\nNO %20.15Lg\n", design.cascade.sectionCount, General(factor));
  for (int i = 1; i <= design.cascade.sectionCount; ++i) {
    const BiquadSection& s = design.cascade.sections[static_cast<std::size_t>(i)];
    for (const auto& [name, value] : CoefficientRows(s)) {
      // Each name gets its section number glued on, so section 3 gives the lines b23, b13, b03,
      // a23, a13, a03.
      file.Print("%s%d %s\n", name, i, ColumnNumber(value).c_str());
    }
  }
  return WriteAndReport(log, file, DesignFilePath(directory, design.request.title, "biq"),
                        "Biquads");
}

namespace {

// The extensions of a design's four polynomial and root files: numerator, denominator, zeros,
// poles; in z for a digital design, in s for a continuous one.
struct DesignFileExtensions {
  const char* numerator;
  const char* denominator;
  const char* zeros;
  const char* poles;
};
constexpr DesignFileExtensions kContinuousFiles{"ps", "es", "rps", "res"};
constexpr DesignFileExtensions kDigitalFiles{"pz", "ez", "rpz", "rez"};

}  // namespace

std::vector<std::string> DesignFilePaths(const Design& d, const std::string& directory) {
  if (!d.filter.designed || !TitleCanNameFile(d.request.title)) return {};
  const DesignFileExtensions& e = d.IsDigital() ? kDigitalFiles : kContinuousFiles;
  std::vector<std::string> paths;
  // This is the order SaveDesign writes in, and the .biq path follows only when SaveDesign would
  // write that file too.
  for (const char* extension : {e.numerator, e.denominator, e.zeros, e.poles}) {
    paths.push_back(DesignFilePath(directory, d.request.title, extension));
  }
  if (d.cascade.designed) paths.push_back(DesignFilePath(directory, d.request.title, "biq"));
  return paths;
}

bool SaveDesign(MessageLog& log, const DesignTable& table, int index,
                const std::string& directory) {
  // An empty or out-of-range slot counts as success: nothing is written and nothing was refused.
  if (index < 0 || index >= table.designCount) return true;
  const Design& d = table.designs[static_cast<std::size_t>(index)];
  if (!d.filter.designed) return true;
  if (!TitleCanNameFile(d.request.title)) {
    LogMessage(log, "The title of design %d cannot name a file.", index + 1);
    return false;
  }
  const std::string& base = d.request.title;
  const DesignFileExtensions& e = d.IsDigital() ? kDigitalFiles : kContinuousFiles;
  const Polynomial& numerator = d.IsDigital() ? d.filter.Pz : d.filter.Ps;
  const Polynomial& denominator = d.IsDigital() ? d.filter.Ez : d.filter.Es;
  // The continuous files carry the normalisation the roots were stored with.
  const long double factor = d.IsDigital() ? 1.0L : d.filter.normalization;
  // The && chain stops at the first file that fails and leaves the later files unwritten; each
  // roots file takes the count and multiplier of the polynomial on its own side.
  bool written = WritePolynomialFile(log, directory, base, e.numerator, numerator, factor) &&
                 WritePolynomialFile(log, directory, base, e.denominator, denominator, factor) &&
                 WriteRootsFile(log, directory, base, e.zeros, d.filter.zeros, numerator, factor) &&
                 WriteRootsFile(log, directory, base, e.poles, d.filter.poles, denominator, factor);
  // The biquad file is attempted only after all four files were written.
  if (written && d.cascade.designed) written = WriteBiquadFile(log, directory, d);
  return written;
}

std::vector<std::string> ExistingFiles(const std::vector<std::string>& paths) {
  std::vector<std::string> existing;
  for (const std::string& path : paths) {
    // The error_code overload reports a path it cannot check as absent instead of throwing.
    std::error_code error;
    if (std::filesystem::exists(path, error)) existing.push_back(path);
  }
  return existing;
}

}  // namespace velk
