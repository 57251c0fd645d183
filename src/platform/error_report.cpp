#include "platform/error_report.h"

#include <QMessageBox>
#include <utility>

namespace velk {

namespace {

// The program has one message log; the application sets it while its windows exist.
std::function<void(const std::string&)>& ErrorLog() {
  static std::function<void(const std::string&)> log;
  return log;
}

}  // namespace

void SetErrorLog(std::function<void(const std::string&)> log) {
  ErrorLog() = std::move(log);
}

void ShowErrorReport(QWidget* parent, const std::exception& error) {
  if (ErrorLog()) ErrorLog()(std::string("* ") + error.what());
  QMessageBox::critical(parent, QStringLiteral("VELK"), QString::fromUtf8(error.what()));
}

void RunReportingErrors(QWidget* parent, const std::function<void()>& operation) {
  try {
    operation();
  } catch (const std::exception& error) {
    ShowErrorReport(parent, error);
  }
}

}  // namespace velk
