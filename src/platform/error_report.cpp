#include "platform/error_report.h"

#include <QMessageBox>

namespace velk {

void ShowErrorReport(QWidget* parent, const std::exception& error) {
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
