/*
 * Turns the exception being handled into a message for one reporter shared by the whole program,
 * falling back to stderr when none is installed or the reporter itself throws.
 */
#include "ui/handler_failures.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace brixo {

namespace {
FailureReporter& CurrentReporter()
{
    // Constructed at first use, so it is ready even during static initialisation.
    static FailureReporter reporter;
    return reporter;
}

void WriteToStderr(std::string_view message)
{
    // A string_view need not end in a zero, so the length is passed.
    std::fprintf(stderr, "Unreported failure: %.*s\n", int(message.size()), message.data());
}

void Report(std::string_view message)
{
    const FailureReporter& reporter = CurrentReporter();
    if (!reporter) {
        WriteToStderr(message);
        return;
    }
    // A report that fails itself (no memory for the box) must not end the program.
    try {
        reporter(message);
    } catch (...) {
        WriteToStderr(message);
    }
}
}  // namespace

FailureReporter SetFailureReporter(FailureReporter reporter)
{
    return std::exchange(CurrentReporter(), std::move(reporter));
}

void ReportCurrentFailure() noexcept
{
    try {
        // Rethrown to learn its type; with no exception being handled, this would terminate the
        // program.
        throw;
    } catch (const std::exception& failure) {
        Report(failure.what());
    } catch (...) {
        Report("Unknown exception");
    }
}

}  // namespace brixo
