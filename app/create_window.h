#pragma once
// Creating a window at start-up: a failure in its construction is reported in
// the "Application Error" box and stops start-up; a failure in its create
// handler is reported like any handler's and start-up goes on.
#include <exception>
#include <memory>
#include <utility>

#include "app/report_error.h"
#include "calc/exceptions.h"

namespace brixo {

template <class Window, class... Arguments>
[[nodiscard]] bool CreateWindow(std::unique_ptr<Window>& window, Arguments&&... arguments)
{
    const void* where = __builtin_extract_return_addr(__builtin_return_address(0));
    try {
        window = std::make_unique<Window>(std::forward<Arguments>(arguments)...);
    } catch (const std::exception& failure) {
        ReportApplicationError(ClassNameOf(failure), failure.what(), where);
        return false;
    } catch (...) {
        ReportApplicationError("Exception", "Unknown exception", where);
        return false;
    }
    if constexpr (requires { window->RunCreateHandler(); })
        window->RunCreateHandler();
    return true;
}

}  // namespace brixo
