#pragma once
// A failure that leaves an event handler goes to the reporter the application
// installs (its default error report), never into the Qt frame that called the
// handler. Until a reporter is installed, the message is written to stderr.
#include <functional>
#include <string_view>

namespace brixo {

using FailureReporter = std::function<void(std::string_view message)>;

// Returns the reporter it replaces; an empty one restores the stderr default.
FailureReporter SetFailureReporter(FailureReporter reporter);

// Called inside a catch block: hands the message of the failure being handled
// to the reporter (brixo::Exception's message, std::exception's what(), or
// "Unknown exception").
void ReportCurrentFailure() noexcept;

template <class Handler>
void RunReportingFailures(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        ReportCurrentFailure();
    }
}

}  // namespace brixo
