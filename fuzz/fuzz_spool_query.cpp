// The spool-aware estimate as the web page's bindings ask for it, from the
// texts of a query: TryReadSpoolSetup, then TryEstimateCast or TryTurnsFor.
// An answer is finite and written with one decimal and no sign; a refusal
// names its problem and says something.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/error_report.h"
#include "calc/text_to_number.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/spool_answer_shape.h"
#include "spool/number_text.h"
#include "spool/spool_query.h"

namespace {

void Check(bool property)
{
    if (!property)
        __builtin_trap();
}

void CheckRefusal(const brixo::SpoolError& error)
{
    Check(error.problem != brixo::SpoolProblem::None && !brixo::SpoolProblemName(error.problem).empty() &&
          !brixo::ErrorReportText(error.message).empty());
}

}  // namespace

// The input: a byte for the number format, then tab-separated fields: "t"
// for the turns for a distance (else the estimate), turns or distance, ratio,
// diameter, fill gap, core, capacity, casts (separated by spaces), unit,
// stick spacing, rod, retrieve. A missing field is empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const brixo::fuzz::Input input = brixo::fuzz::Split(data, size);
    std::vector<std::string_view> fields;
    std::string_view rest = input.text;
    for (std::size_t end = rest.find('\t'); end != std::string_view::npos; end = rest.find('\t')) {
        fields.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    fields.push_back(rest);
    fields.resize(12);
    brixo::SpoolTexts texts{fields[4], fields[5], fields[6], {}, fields[8], fields[9], fields[10], fields[11]};
    for (std::string_view casts = fields[7]; !casts.empty();) {
        const std::size_t space = casts.find(' ');
        texts.casts.push_back(casts.substr(0, space));
        casts.remove_prefix(space == std::string_view::npos ? casts.size() : space + 1);
    }

    const brixo::NumberReader reader(input.format);
    const brixo::SpoolOutcome<brixo::SpoolSetup> setup = brixo::TryReadSpoolSetup(texts, reader, input.format);
    if (setup.Failed()) {
        CheckRefusal(setup.failure);
        return 0;
    }
    const brixo::SpoolOutcome<brixo::SpoolAnswer> answer =
        fields[0] == "t" ? brixo::TryTurnsFor(fields[1], fields[2], fields[3], setup.value, reader, input.format)
                         : brixo::TryEstimateCast(fields[1], fields[2], fields[3], setup.value, reader, input.format);
    if (answer.Failed()) {
        CheckRefusal(answer.failure);
        return 0;
    }
    Check(std::isfinite(answer.value.value) && std::isfinite(answer.value.band));
    Check(brixo::fuzz::IsOneDecimal(brixo::OneDecimal(answer.value.value, input.format), input.format) &&
          brixo::fuzz::IsOneDecimal(brixo::OneDecimal(answer.value.band, input.format), input.format));
    return 0;
}
