/*
 * Checks how an error message is closed with a full stop before it is shown, which depends on its
 * last character alone.
 */
#include <gtest/gtest.h>

#include "calc/error_report.h"

namespace brixo {
namespace {

// The last character is compared by its code: '?', ':' and '7' lie above '.', so they gain a stop;
// '!', ')' and a blank lie below it and do not.
TEST(ErrorReportText, AddsFullStopOnlyAfterCharactersAboveIt)
{
    const struct {
        const char* message;
        const char* shown;
        // clang-format off
    } cases[] = {
        {"Invalid variant type conversion", "Invalid variant type conversion."},
        {"Invalid floating point operation", "Invalid floating point operation."},
        {"Already stopped.", "Already stopped."},
        {"Range (low)", "Range (low)"},
        {"Stop!", "Stop!"},
        {"Trailing blank ", "Trailing blank "},
        {"Why?", "Why?."},
        {"Key:", "Key:."},
        {"Code 7", "Code 7."},
        {"", ""},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(ErrorReportText(c.message), c.shown) << '"' << c.message << '"';
}

}  // namespace
}  // namespace brixo
