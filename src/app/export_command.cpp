/*
 * Offers a file name and runs an export of the current design. A refusal from ExportRefusal goes
 * to the log before any path is asked, and an empty path ends the command.
 */
#include "app/export_command.h"

#include "output/file_title.h"

namespace velk {

std::string SuggestedExportName(const Design& design, ExportFormat format) {
  const std::string base =
      TitleCanNameFile(design.request.title) ? design.request.title : "cascade";
  switch (format) {
    case ExportFormat::kSos:
      return base + ".sos";
    case ExportFormat::kMatlab:
      return base + ".m";
    case ExportFormat::kCmsis:
      return base + ".h";
    case ExportFormat::kJson:
      return base + ".json";
  }
  // Reached only for a format value outside the four cases; the bare title is offered then.
  return base;
}

void ExportCommand(DesignSession& session, ExportFormat format,
                   const std::function<std::string(const std::string&)>& askPath,
                   const std::optional<CoefficientFormat>& quantize) {
  const Design& design = session.table.Current();
  if (const auto refusal = ExportRefusal(design, format, quantize)) {
    LogMessage(session.log, "%s", refusal->c_str());
    return;
  }
  const std::string path = askPath(SuggestedExportName(design, format));
  if (path.empty()) return;
  ExportCascade(session.log, design, format, path, quantize);
}

}  // namespace velk
