/*
 * Turns unit symbols and typed lengths into metres, using one table of units for casts, sticks and
 * rods and another for the retrieve per turn. A unit on its own must match a symbol whole; a typed
 * length is matched by the symbol it ends with, and what stands before it goes to the caller's
 * NumberReader. Failures come back as a SpoolError that tells an unknown unit, an unreadable
 * number and a value out of range apart.
 */
#include "spool/length_unit.h"

#include <string>

#include "calc/text_to_number.h"
#include "length_units_table.h"
#include "spool/number_text.h"

namespace brixo {
namespace {

using UnitRow = length_units::Row;
constexpr auto& Units = length_units::Lengths;

// Gives 0 for a symbol not in the table. The assertion below relies on that to stop the build when
// the default unit is missing or has no fixed length.
constexpr double MetresIn(std::string_view symbol)
{
    for (const UnitRow& row : Units)
        if (row.symbol == symbol)
            return row.metres;
    return 0;
}

}  // namespace

// Computed at compile time, so other static initialisers can read it whatever order they run in.
constinit const double DefaultStickSpacing = length_units::DefaultSticks * MetresIn(length_units::DefaultSticksUnit);
static_assert(MetresIn(length_units::DefaultSticksUnit) > 0, "the default stick spacing is a length");

SpoolOutcome<LengthScale> TryLengthScale(std::string_view unit, double stickSpacing)
{
    // Replaced before the search, so an empty unit takes the same path as a typed m.
    if (unit.empty())
        unit = "m";
    // A row with 0 metres marks a unit without a length of its own: it takes the stick spacing,
    // which is used as given and not checked here.
    for (const UnitRow& row : Units)
        if (row.symbol == unit)
            return LengthScale{row.symbol, row.metres != 0 ? row.metres : stickSpacing};
    return SpoolError{SpoolProblem::UnknownUnit, "unknown unit '" + std::string(unit) + "': use m, yd, ft or wraps"};
}

namespace {

// `what` ("the stick spacing") as a length with its unit, in metres; zero
// only where `zeroAllowed`.
SpoolOutcome<double> TryLengthWithUnit(std::string_view what, std::string_view text, bool zeroAllowed,
                                       const NumberReader& reader, const NumberFormat& format)
{
    const std::string name(what);
    for (const UnitRow& row : Units) {
        // Rows with no fixed length are skipped, since they cannot measure a stick or a rod. The
        // first symbol that ends the text decides, and no later row is tried: a symbol that is the
        // tail of another must stand after it in the table.
        if (row.metres == 0 || !text.ends_with(row.symbol))
            continue;
        const std::string_view number = text.substr(0, text.size() - row.symbol.size());
        const Outcome<double> length = reader.Read(number);
        if (length.Failed())
            return SpoolError{SpoolProblem::NotANumber,
                              name + " '" + std::string(text) + "' is not a length such as 12ft, 2m or 4yd"};
        // Written as negated comparisons so that a NaN is refused too.
        if (zeroAllowed ? !(length.value >= 0) : !(length.value > 0))
            return SpoolError{SpoolProblem::OutOfRange,
                              name + (zeroAllowed ? " must not be below zero, not " : " must be above zero, not ") +
                                  OneDecimal(length.value, format) + ' ' + std::string(row.symbol)};
        return length.value * row.metres;
    }
    return SpoolError{SpoolProblem::UnknownUnit, name + " '" + std::string(text) + "' needs its unit: 12ft, 2m or 4yd"};
}

}  // namespace

SpoolOutcome<double> TryStickSpacing(std::string_view text, const NumberReader& reader, const NumberFormat& format)
{
    return TryLengthWithUnit("the stick spacing", text, false, reader, format);
}

SpoolOutcome<double> TryRetrievePerTurn(std::string_view text, const NumberReader& reader)
{
    // The same rule of the first matching ending applies to this table. At 0.01 metres to the
    // centimetre, 78cm comes back as 0.78.
    for (const UnitRow& row : length_units::Retrieves) {
        if (!text.ends_with(row.symbol))
            continue;
        const Outcome<double> length = reader.Read(text.substr(0, text.size() - row.symbol.size()));
        if (length.Failed())
            return SpoolError{SpoolProblem::NotANumber,
                              "the retrieve '" + std::string(text) + "' is not a length such as 78cm or 31in"};
        if (!(length.value > 0))
            return SpoolError{SpoolProblem::OutOfRange, "the retrieve '" + std::string(text) + "' must be above zero"};
        return length.value * row.metres;
    }
    return SpoolError{SpoolProblem::UnknownUnit, "the retrieve '" + std::string(text) +
                                                     "' needs its unit, as the catalogue gives it: 78cm or 31in"};
}

SpoolOutcome<double> TryRodLength(std::string_view text, const NumberReader& reader, const NumberFormat& format)
{
    // Zero passes for a rod, unlike for the stick spacing; a negative length is OutOfRange for
    // both.
    return TryLengthWithUnit("the rod's length", text, true, reader, format);
}

}  // namespace brixo
