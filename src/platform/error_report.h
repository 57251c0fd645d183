#pragma once

#include <exception>
#include <functional>

class QWidget;

namespace velk {

// The standard error report: a message box with the error's text (for a failed conversion, the
// text that is not a number).
void ShowErrorReport(QWidget* parent, const std::exception& error);

// Runs one event's operation; an error that escapes it is shown with the standard error report
// and ends only that operation.
void RunReportingErrors(QWidget* parent, const std::function<void()>& operation);

}  // namespace velk
