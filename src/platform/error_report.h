#pragma once

#include <exception>
#include <functional>
#include <string>

class QWidget;

namespace velk {

// The standard error report: a message box with the error's text (for a failed conversion, the
// text that is not a number). The same text is also written to the error log, when one is set.
void ShowErrorReport(QWidget* parent, const std::exception& error);

// Runs one event's operation; an error that escapes it is shown with the standard error report
// and ends only that operation.
void RunReportingErrors(QWidget* parent, const std::function<void()>& operation);

// Where every standard error report is written too, as one line "* " followed by the report's
// text, so that the message log tells the whole story of a run. An empty function writes nowhere.
void SetErrorLog(std::function<void(const std::string&)> log);

}  // namespace velk
