/*
 * Reads what the angler typed into a SpoolSetup, then answers from it either how far a cast went
 * for its turns or how many turns a distance takes. The setup is read first and handed to both
 * questions, which build the reel's model from it through TryModel. Inside, lengths are metres of
 * line retrieved: the rod's line comes off on the way in and goes back on for a distance told,
 * which is then divided by the unit's scale. Where the model depends on the line held, it is built
 * a second time once the turns or distance are known. The first refusal met is returned at once,
 * so the order of the steps decides which one is told.
 */
#include "spool/spool_query.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "calc/number_format.h"
#include "calc/text_to_number.h"
#include "spool/length_unit.h"
#include "spool/line_level.h"
#include "spool/number_text.h"

namespace brixo {
namespace {

SpoolError NotANumber(std::string_view what, std::string_view text)
{
    return {SpoolProblem::NotANumber, "the " + std::string(what) + " '" + std::string(text) + "' is not a number"};
}

// Puts the field's name and the typed text in place of the reader's own failure, so the angler
// sees which entry to correct.
SpoolOutcome<double> TryRead(std::string_view what, std::string_view text, const NumberReader& reader)
{
    const Outcome<double> number = reader.Read(text);
    if (number.Failed())
        return NotANumber(what, text);
    return number.value;
}

// Half a wrap of the sticks, or half a metre by tape or rangefinder.
double DefaultWithin(const LengthScale& scale)
{
    // In metres whatever the unit: with sticks 12 ft (3.6576 m) apart, half a wrap is 1.8288 m.
    return scale.symbol == "wraps" ? scale.metres / 2 : 0.5;
}

// A cast that the format does not read but would with its decimal points
// written as the format's separator, typed as in another locale: the cast as
// this locale writes it, or nothing.
std::optional<std::string> WithLocalDecimals(std::string_view text, const NumberReader& reader,
                                             const NumberFormat& format)
{
    // Where the format itself writes a point, or the text has none, swapping separators would
    // change nothing.
    if (format.decimalSeparator == "." || text.find('.') == std::string_view::npos)
        return std::nullopt;
    std::string local;
    for (const char c : text)
        local += c == '.' ? format.decimalSeparator : std::string(1, c);
    // Under a decimal comma, "60:45.5" becomes "60:45,5", and its pieces "60" and "45,5" must both
    // read before it is offered. The <= also puts the empty piece after a closing colon to the
    // reader; past the last piece, start is size + 1 and the loop ends.
    for (std::size_t start = 0; start <= local.size();) {
        const std::size_t end = std::min(local.find(':', start), local.size());
        if (reader.Read(std::string_view(local).substr(start, end - start)).Failed())
            return std::nullopt;
        start = end + 1;
    }
    return local;
}

// TURNS:LENGTH[:WITHIN], the last two in the unit.
SpoolOutcome<CalibrationCast> TryReadCast(std::string_view text, const LengthScale& scale, const NumberReader& reader,
                                          const NumberFormat& format)
{
    const std::size_t colon = text.find(':');
    // Without a first colon there is no second either, and a search from npos + 1 would start over
    // at 0.
    const std::size_t second = colon == std::string_view::npos ? colon : text.find(':', colon + 1);
    const SpoolError malformed{SpoolProblem::MalformedCast, "the cast '" + std::string(text) +
                                                                "' is not TURNS:LENGTH or TURNS:LENGTH:WITHIN, such "
                                                                "as 60:45 or 60:45:1"};
    if (colon == std::string_view::npos ||
        (second != std::string_view::npos && text.find(':', second + 1) != std::string_view::npos))
        return malformed;
    const Outcome<double> turns = reader.Read(text.substr(0, colon));
    // With no second colon, npos - colon - 1 is still far longer than the text, and substr cuts it
    // to what is left.
    const Outcome<double> length = reader.Read(text.substr(colon + 1, second - colon - 1));
    // The default is in metres but a typed WITHIN is in the unit, so it is divided by the scale
    // here and multiplied back when the cast is made: half a metre stays half a metre in yards.
    const Outcome<double> within = second == std::string_view::npos
                                       ? Outcome<double>(DefaultWithin(scale) / scale.metres)
                                       : reader.Read(text.substr(second + 1));
    if (turns.Failed() || length.Failed() || within.Failed()) {
        // Tried only once the cast has failed to read, so a text the format accepts is taken as it
        // stands.
        if (const std::optional<std::string> local = WithLocalDecimals(text, reader, format))
            return SpoolError{SpoolProblem::MalformedCast, "the cast '" + std::string(text) +
                                                               "' has a decimal point where this locale writes '" +
                                                               format.decimalSeparator + "': " + *local};
        return malformed;
    }
    // The tests are negated so that a NaN, for which every such comparison is false, is refused
    // too.
    if (!(turns.value > 0) || !(length.value > 0))
        return SpoolError{SpoolProblem::OutOfRange,
                          "the cast '" + std::string(text) + "' needs turns and a length above zero"};
    if (!(within.value >= 0) || !(within.value < length.value))
        return SpoolError{SpoolProblem::OutOfRange, "the cast '" + std::string(text) +
                                                        "' needs how closely it was measured at zero or above, and "
                                                        "below its length"};
    // Still the whole length from lead to reel; TryReadSpoolSetup takes the rod's line off. In
    // yards, 60:45:1 gives 41.148 m within 0.9144 m. The text is kept as typed.
    return CalibrationCast{turns.value, length.value * scale.metres, within.value * scale.metres, std::string(text)};
}

// The reel's model, its texts read in the design's order: diameter, then ratio.
SpoolOutcome<LineLevelModel> TryModel(std::string_view ratio, std::string_view diameter, const SpoolSetup& setup,
                                      const NumberReader& reader, const NumberFormat& format, const HeldLine& held = {})
{
    if (setup.retrieveMetres) {
        if (!diameter.empty())
            return SpoolError{SpoolProblem::OutOfRange,
                              "give the diameter or the retrieve per turn, not both: each says how large the spool is"};
        const SpoolOutcome<double> turnsPerTurn = TryRead("ratio", ratio, reader);
        if (turnsPerTurn.Failed())
            return turnsPerTurn.failure;
        // The diameter of 1 never counts: TryLineLevelModel checks the ratio first and returns
        // there. Going on would divide by zero below.
        if (!(turnsPerTurn.value > 0))  // no rim without a ratio: the model's own refusal of it
            return TryLineLevelModel(turnsPerTurn.value, 1, setup, format, held);
        // The retrieve is π·D·r, solved for D and turned into centimetres: 78 cm at a ratio of 5
        // gives 0.78 / (π·5) = 0.0497 m, or 4.97 cm. This is the rim; TryLineLevelModel takes the
        // fill gap off it, 0.3 cm for a gap of 1.5 mm.
        const double rim = *setup.retrieveMetres / (std::numbers::pi * turnsPerTurn.value) * 100;
        return TryLineLevelModel(turnsPerTurn.value, rim, setup, format, held);
    }
    const SpoolOutcome<double> centimetres = TryRead("diameter", diameter, reader);
    if (centimetres.Failed())
        return centimetres.failure;
    const SpoolOutcome<double> turnsPerTurn = TryRead("ratio", ratio, reader);
    if (turnsPerTurn.Failed())
        return turnsPerTurn.failure;
    return TryLineLevelModel(turnsPerTurn.value, centimetres.value, setup, format, held);
}

// Where the model depends on the line held (DependsOnHeldLine), so does where
// the spool ends: the end told is the one that asking for just that much
// gives, found by asking again until it holds still.
template <typename EndFor>
double SettledEnd(double end, EndFor endFor)
{
    // Each step feeds the last end back in as the line held. It stops when the end moves by no
    // more than a 1e-12 share of itself; the 64 steps bound the loop where it never gets that
    // still, and the latest end is then returned.
    for (int step = 0; step < 64; ++step) {
        const double next = endFor(end);
        if (std::fabs(next - end) <= 1e-12 * end)
            return next;
        end = next;
    }
    return end;
}

// A length of line retrieved, told as the cast it makes with the rod's line.
std::string Length(double metres, const SpoolSetup& setup, const NumberFormat& format)
{
    // Adding the rod's line undoes its subtraction, even below zero: with 4.2 m at the rod, a
    // distance of 3 m is -1.2 m of line and is told as "3.0 m". Zero metres tells the rod's line
    // itself.
    return OneDecimal((metres + setup.rodMetres) / setup.scale.metres, format) + ' ' + std::string(setup.scale.symbol);
}

// Numbers near the end of the binary range give an infinite or undefined
// answer, which no reel gives: refused rather than printed.
SpoolOutcome<SpoolAnswer> Finite(SpoolAnswer answer)
{
    // With no capacity and b at zero, LastTurn and LongestRetrieve are infinite and stop nothing,
    // so huge numbers get as far as this check.
    if (std::isfinite(answer.value) && std::isfinite(answer.band))
        return answer;
    return SpoolError{SpoolProblem::OutOfRange,
                      "no finite answer: the numbers are too large for any reel; "
                      "check the turns, the ratio and the diameter"};
}

}  // namespace

// The order matters: the stick spacing is needed for the unit, the unit and the rod's line for the
// casts, the retrieve for the default fill gap, and the capacity and the finished casts for the
// fit.
SpoolOutcome<SpoolSetup> TryReadSpoolSetup(const SpoolTexts& texts, const NumberReader& reader,
                                           const NumberFormat& format)
{
    SpoolSetup setup;
    std::optional<double> gap;
    double spacing = DefaultStickSpacing;
    // Read whatever the unit, so a bad spacing is refused even where no wraps are used.
    if (!texts.stickSpacing.empty()) {
        const SpoolOutcome<double> given = TryStickSpacing(texts.stickSpacing, reader, format);
        if (given.Failed())
            return given.failure;
        spacing = given.value;
    }
    const SpoolOutcome<LengthScale> scale = TryLengthScale(texts.unit, spacing);
    if (scale.Failed())
        return scale.failure;
    setup.scale = scale.value;
    if (!texts.rod.empty()) {
        const SpoolOutcome<double> rod = TryRodLength(texts.rod, reader, format);
        if (rod.Failed())
            return rod.failure;
        setup.rodMetres = rod.value;
    }
    // Each row refers to the optional it fills, so the loop writes straight into gap and setup. An
    // empty text leaves it unset, which is not the same as a typed zero: no capacity means no
    // limit, while "0" is refused later by TryLineLevelModel, which holds the range checks.
    const struct {
        const char* what;
        std::string_view text;
        std::optional<double>& number;
    } optional[] = {{"fill gap", texts.fillGap, gap},
                    {"core", texts.core, setup.coreCentimetres},
                    {"capacity", texts.capacity, setup.capacityMetres}};
    for (const auto& given : optional) {
        if (given.text.empty())
            continue;
        const SpoolOutcome<double> number = TryRead(given.what, given.text, reader);
        if (number.Failed())
            return number.failure;
        given.number = number.value;
    }
    if (!texts.retrieve.empty()) {
        const SpoolOutcome<double> retrieve = TryRetrievePerTurn(texts.retrieve, reader);
        if (retrieve.Failed())
            return retrieve.failure;
        setup.retrieveMetres = retrieve.value;
    }
    // A typed gap wins, zero included. The default differs because a retrieve gives the rim's
    // diameter, with the line below it, while a typed diameter is taken as the line level itself.
    setup.fillGapMillimetres = gap.value_or(setup.retrieveMetres ? RimFillGapMillimetres : 0);
    for (const std::string_view text : texts.casts) {
        SpoolOutcome<CalibrationCast> cast = TryReadCast(text, setup.scale, reader, format);
        if (cast.Failed())
            return cast.failure;
        // A cast equal to the rod's line is refused as well, since it would leave no line for the
        // turns to have brought back.
        if (!(cast.value.metres > setup.rodMetres))
            return SpoolError{SpoolProblem::OutOfRange,
                              "the cast '" + std::string(text) + "' is no longer than the rod's line, " +
                                  Length(0, setup, format) + ": the length goes from the lead to the reel"};
        // Done before the fit, which compares line with turns: 60:45 in metres with 4.2 m at the
        // rod counts as 60 turns for 40.8 m.
        cast.value.metres -= setup.rodMetres;
        setup.casts.push_back(std::move(cast.value));
    }
    // May also pool casts of the same turns, so setup.casts can come out shorter than the list
    // typed. It passes over a setup with a core or a capacity not above zero, which
    // TryLineLevelModel refuses when a question is asked.
    if (const SpoolOutcome<bool> fitted = TryFitSetupCasts(setup, format); fitted.Failed())
        return fitted.failure;
    return setup;
}

SpoolOutcome<SpoolAnswer> TryEstimateCast(std::string_view turns, std::string_view ratio, std::string_view diameter,
                                          const SpoolSetup& setup, const NumberReader& reader,
                                          const NumberFormat& format)
{
    // Built before the turns are read, so a bad diameter or ratio is told ahead of bad turns.
    SpoolOutcome<LineLevelModel> model = TryModel(ratio, diameter, setup, reader, format);
    if (model.Failed())
        return model.failure;
    const SpoolOutcome<double> count = TryRead("turns", turns, reader);
    if (count.Failed())
        return count.failure;
    const double n = count.value;
    if (!(n >= 0))
        return SpoolError{SpoolProblem::OutOfRange, "the turns must not be below zero, not " + PlainText(n, format)};
    if (DependsOnHeldLine(setup)) {
        // The spool held what these turns brought back: the line level's range depends on it.
        model = TryModel(ratio, diameter, setup, reader, format, {n, 0});
        if (model.Failed())
            return model.failure;
    }
    // L(N) is a parabola that peaks at a / 2b, and more turns would seem to bring back less line.
    // With a = 0.75 and b = 0.001 that is 375 turns, or fewer where the capacity runs out first. A
    // count exactly at the end is accepted.
    const double last = LastTurn(model.value);
    if (n > last) {
        // This model was built for n turns, more than the spool can give, so its own end is only
        // the starting point for the one told.
        const double end = !DependsOnHeldLine(setup) ? last : SettledEnd(last, [&](double held) {
            return LastTurn(TryModel(ratio, diameter, setup, reader, format, {held, 0}).value);
        });
        return SpoolError{SpoolProblem::BeyondTheSpool, PlainText(n, format) +
                                                            " turns go beyond the spool's line: it is empty after " +
                                                            OneDecimal(end, format) + " turns"};
    }
    // The rod's line lengthens the distance but not the band. With a = 0.75 and b = 0.001, 60
    // turns bring back (0.75 - 0.06)·60 = 41.4 m; 4.2 m at the rod makes 45.6 m, or 49.9 yd.
    return Finite({(RetrievedLength(model.value, n) + setup.rodMetres) / setup.scale.metres,
                   BandHalfWidth(model.value, n) / setup.scale.metres});
}

SpoolOutcome<SpoolAnswer> TryTurnsFor(std::string_view distance, std::string_view ratio, std::string_view diameter,
                                      const SpoolSetup& setup, const NumberReader& reader, const NumberFormat& format)
{
    SpoolOutcome<LineLevelModel> model = TryModel(ratio, diameter, setup, reader, format);
    if (model.Failed())
        return model.failure;
    const SpoolOutcome<double> length = TryRead("distance", distance, reader);
    if (length.Failed())
        return length.failure;
    if (!(length.value >= 0))
        return SpoolError{SpoolProblem::OutOfRange, "the distance must not be below zero, not " +
                                                        PlainText(length.value, format) + ' ' +
                                                        std::string(setup.scale.symbol)};
    // A distance equal to the rod's line leaves zero metres, which is allowed and takes zero
    // turns.
    const double metres = length.value * setup.scale.metres - setup.rodMetres;
    if (metres < 0)
        return SpoolError{SpoolProblem::OutOfRange, Length(metres, setup, format) +
                                                        " is shorter than the rod's line, " + Length(0, setup, format) +
                                                        ", which no turn brings back"};
    if (DependsOnHeldLine(setup)) {
        // The turns are what is being asked for, so the line held is given by its length instead.
        model = TryModel(ratio, diameter, setup, reader, format, {0, metres});
        if (model.Failed())
            return model.failure;
    }
    // Has to come before TurnsToRetrieve, which holds a negative root at zero and would return a
    // plausible number for a length the spool cannot give.
    const double longest = LongestRetrieve(model.value);
    if (metres > longest) {
        const double most = !DependsOnHeldLine(setup) ? longest : SettledEnd(longest, [&](double held) {
            return LongestRetrieve(TryModel(ratio, diameter, setup, reader, format, {0, held}).value);
        });
        return SpoolError{SpoolProblem::BeyondTheSpool, Length(metres, setup, format) +
                                                            " is more line than the spool holds, " +
                                                            Length(most, setup, format) + " at most"};
    }
    // The way back from TryEstimateCast: 41.4 m with a = 0.75 and b = 0.001 has the root 0.63, and
    // 82.8 / 1.38 = 60 turns. Value and band are both in turns here, so neither is divided by the
    // unit's scale.
    const double turns = TurnsToRetrieve(model.value, metres);
    return Finite({turns, TurnsBandHalfWidth(model.value, turns)});
}

// Adds to what text already holds, with no unit and no line end: the same two fields are a length
// or a count of turns, depending on the question asked.
void AppendSpoolAnswer(const SpoolAnswer& answer, const NumberFormat& format, std::string& text)
{
    AppendOneDecimal(answer.value, format, text);
    text += '\t';
    AppendOneDecimal(answer.band, format, text);
}

}  // namespace brixo
