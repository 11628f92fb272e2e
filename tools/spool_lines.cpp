/*
 * Answers one batch line with the same estimate as a single run, reusing one number reader for
 * every line.
 */
#include "tools/spool_lines.h"

#include "calc/error_report.h"
#include "spool/spool_query.h"
#include "tools/quoted_text.h"

namespace brixo {

SpoolLineCalculator::SpoolLineCalculator(const SpoolSetup& setup, const NumberFormat& format)
    : setup_(setup), format_(format), reader_(format)
{}

void SpoolLineCalculator::Answer(const std::string_view (&fields)[3], std::string& answers) const
{
    const SpoolOutcome<SpoolAnswer> answer = TryEstimateCast(fields[0], fields[1], fields[2], setup_, reader_, format_);
    if (answer.Failed()) {
        // The failure becomes the line's answer, and QuotedText keeps it on one line by escaping
        // newlines.
        answers += "error: ";
        answers += QuotedText(ErrorReportText(answer.failure.message));
    } else {
        AppendSpoolAnswer(answer.value, format_, answers);
    }
}

}  // namespace brixo
