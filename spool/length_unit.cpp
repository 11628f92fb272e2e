#include "spool/length_unit.h"

#include <string>

#include "calc/text_to_number.h"
#include "spool/number_text.h"

namespace brixo {
namespace {

struct UnitRow {
    std::string_view symbol;
    double metres;  // 0 for wraps: the stick spacing
};

constexpr UnitRow Units[] = {{"m", 1}, {"yd", MetresPerYard}, {"ft", MetresPerFoot}, {"wraps", 0}};

}  // namespace

SpoolOutcome<LengthScale> TryLengthScale(std::string_view unit, double stickSpacing)
{
    if (unit.empty())
        unit = "m";
    for (const UnitRow& row : Units)
        if (row.symbol == unit)
            return LengthScale{row.symbol, row.metres != 0 ? row.metres : stickSpacing};
    return SpoolError{SpoolProblem::UnknownUnit, "unknown unit '" + std::string(unit) + "': use m, yd, ft or wraps"};
}

SpoolOutcome<double> TryStickSpacing(std::string_view text, const NumberReader& reader, const NumberFormat& format)
{
    for (const UnitRow& row : Units) {
        if (row.metres == 0 || !text.ends_with(row.symbol))
            continue;
        const std::string_view number = text.substr(0, text.size() - row.symbol.size());
        const Outcome<double> length = reader.Read(number);
        if (length.Failed())
            return SpoolError{SpoolProblem::NotANumber,
                              "the stick spacing '" + std::string(text) + "' is not a length such as 12ft, 2m or 4yd"};
        if (!(length.value > 0))
            return SpoolError{SpoolProblem::OutOfRange, "the stick spacing must be above zero, not " +
                                                            OneDecimal(length.value, format) + ' ' +
                                                            std::string(row.symbol)};
        return length.value * row.metres;
    }
    return SpoolError{SpoolProblem::UnknownUnit,
                      "the stick spacing '" + std::string(text) + "' needs its unit: 12ft, 2m or 4yd"};
}

}  // namespace brixo
