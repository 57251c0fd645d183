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

bool WriteAndReport(MessageLog& log, const TextFile& file, const std::string& path,
                    const char* what) {
  if (!file.Write(log, path)) return false;
  LogMessage(log, "%s saved in file %s", what, path.c_str());
  return true;
}

}  // namespace

std::string DesignFilePath(const std::string& directory, const std::string& base,
                           const std::string& extension) {
  return (std::filesystem::path(directory) / (base + "." + extension)).string();
}

bool WritePolynomialFile(MessageLog& log, const std::string& directory, const std::string& base,
                         const std::string& extension, const Polynomial& p, long double factor) {
  TextFile file;
  file.Print("%d", p.degree);
  for (int i = 0; i <= p.degree; ++i) {
    file.Print("%20.15Lf\n", Fixed(p.a[static_cast<std::size_t>(i)]));
  }
  file.Print("%20.15Lf\n%20.15Lg\n", Fixed(p.cte), General(factor));
  return WriteAndReport(log, file, DesignFilePath(directory, base, extension), "Polynomial");
}

bool WriteRootsFile(MessageLog& log, const std::string& directory, const std::string& base,
                    const std::string& extension, const RootSet& roots, const Polynomial& p,
                    long double factor) {
  TextFile file;
  file.Print("%d\n", p.degree);
  for (int k = 1; k <= p.degree; ++k) {
    const auto i = static_cast<std::size_t>(k);
    file.Print("%20.15Lf %20.15Lf\n", Fixed(roots.re[i]), Fixed(roots.im[i]));
  }
  file.Print("%20.15Lf\n%20.15Lg", Fixed(p.cte), General(factor));
  return WriteAndReport(log, file, DesignFilePath(directory, base, extension), "Roots");
}

bool WriteBiquadFile(MessageLog& log, const std::string& directory, const Design& design) {
  // The bilinear design's sections are in the normalized variable; the others need no factor.
  const long double factor =
      design.request.timeKind == TimeKind::kBilinear ? design.filter.normalization : 1.0L;
  TextFile file;
  file.Print("NB %d\nNO %20.15Lg\n", design.cascade.sectionCount, General(factor));
  for (int i = 1; i <= design.cascade.sectionCount; ++i) {
    const BiquadSection& s = design.cascade.sections[static_cast<std::size_t>(i)];
    file.Print(
        "b2%d %20.15Lf\nb1%d %20.15Lf\nb0%d %20.15Lf\na2%d %20.15Lf\na1%d %20.15Lf\na0%d "
        "%20.15Lf\n",
        i, Fixed(s.b2), i, Fixed(s.b1), i, Fixed(s.b0), i, Fixed(s.a2), i, Fixed(s.a1), i,
        Fixed(s.a0));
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
  for (const char* extension : {e.numerator, e.denominator, e.zeros, e.poles}) {
    paths.push_back(DesignFilePath(directory, d.request.title, extension));
  }
  if (d.cascade.designed) paths.push_back(DesignFilePath(directory, d.request.title, "biq"));
  return paths;
}

bool SaveDesign(MessageLog& log, const DesignTable& table, int index,
                const std::string& directory) {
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
  bool written = WritePolynomialFile(log, directory, base, e.numerator, numerator, factor) &&
                 WritePolynomialFile(log, directory, base, e.denominator, denominator, factor) &&
                 WriteRootsFile(log, directory, base, e.zeros, d.filter.zeros, numerator, factor) &&
                 WriteRootsFile(log, directory, base, e.poles, d.filter.poles, denominator, factor);
  if (written && d.cascade.designed) written = WriteBiquadFile(log, directory, d);
  return written;
}

std::vector<std::string> ExistingFiles(const std::vector<std::string>& paths) {
  std::vector<std::string> existing;
  for (const std::string& path : paths) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) existing.push_back(path);
  }
  return existing;
}

}  // namespace velk
