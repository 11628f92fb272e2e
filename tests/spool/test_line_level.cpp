#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/text_to_number.h"
#include "spool/line_level.h"
#include "spool/reel.h"
#include "spool/spool_query.h"
#include "tests/calc/locale_formats.h"

namespace brixo {
namespace {

// A spool in metres: its ratio, full line level, core and capacity.
struct Spool {
    const char* name;
    double ratio;
    double full;
    double core;
    double capacity;
};

// A spinning reel, a small deep spool, and a big surf reel.
const Spool Spools[] = {
    {"55 mm spool, 43 mm core, 200 m", 5.2, 0.055, 0.043, 200},
    {"small deep spool", 6.2, 0.040, 0.022, 150},
    {"surf reel", 4.1, 0.070, 0.058, 400},
};

LineLevelModel ModelOf(const Spool& spool)
{
    SpoolSetup setup;
    setup.coreCentimetres = spool.core * 100;
    setup.capacityMetres = spool.capacity;
    const SpoolOutcome<LineLevelModel> model = TryLineLevelModel(spool.ratio, spool.full * 100, setup, test::CFormat);
    EXPECT_FALSE(model.Failed()) << model.failure.message;
    return model.value;
}

// Reels a cast of `cast` metres back onto `spool` a tenth of a spool turn at a
// time, each piece laid at the diameter of the line then on the spool, and
// gives the crank turns it took.
double TurnsToReelIn(const Spool& spool, double cast)
{
    constexpr double step = 0.1;  // spool turns
    double onSpool = spool.capacity - cast;
    double spoolTurns = 0;
    while (true) {
        const double level = std::sqrt(spool.core * spool.core +
                                       (spool.full * spool.full - spool.core * spool.core) * onSpool / spool.capacity);
        const double piece = std::numbers::pi * level * step;
        if (onSpool + piece >= spool.capacity)
            return (spoolTurns + step * (spool.capacity - onSpool) / piece) / spool.ratio;
        onSpool += piece;
        spoolTurns += step;
    }
}

TEST(LineLevel, ClosedFormMatchesWindingTurnByTurn)
{
    for (const Spool& spool : Spools) {
        const LineLevelModel model = ModelOf(spool);
        for (const double cast : {10.0, 60.0, 90.0, 120.0, spool.capacity * 0.95}) {
            SCOPED_TRACE(testing::Message() << spool.name << ", a cast of " << cast << " m");
            const double turns = TurnsToReelIn(spool, cast);
            EXPECT_NEAR(RetrievedLength(model, turns), cast, 0.05);
            EXPECT_NEAR(TurnsToRetrieve(model, cast), turns, 0.05);
        }
    }
}

// The catalogue's figure, π × diameter × ratio per turn, reads long, and the
// more so the emptier the spool: the +3, +5 and +7 % of the common reel.
TEST(LineLevel, CatalogueFigureReadsLongAsTheSpoolEmpties)
{
    const Spool& spool = Spools[0];
    const LineLevelModel model = ModelOf(spool);
    const double catalogue = std::numbers::pi * spool.full * spool.ratio;
    const struct {
        double cast;
        double low;
        double high;
    } rows[] = {{60, 1.025, 1.035}, {90, 1.045, 1.055}, {120, 1.065, 1.075}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cast);
        const double reading = catalogue * TurnsToRetrieve(model, row.cast) / row.cast;
        EXPECT_GT(reading, row.low);
        EXPECT_LT(reading, row.high);
    }
}

TEST(LineLevel, InverseGivesTheTurnsBack)
{
    const LineLevelModel models[] = {ModelOf(Spools[0]), ModelOf(Spools[1]), {0.9, 0, 1e9, 0}, {0.9, 1e-4, 50, 0}};
    for (const LineLevelModel& model : models) {
        const double last = LastTurn(model);
        for (const double share : {0.0, 1e-9, 0.01, 0.3, 0.7, 0.999, 1.0}) {
            const double turns = share * last;
            SCOPED_TRACE(testing::Message() << "a = " << model.a << ", b = " << model.b << ", turns " << turns);
            EXPECT_NEAR(TurnsToRetrieve(model, RetrievedLength(model, turns)), turns, 1e-9 * (1 + turns));
        }
        EXPECT_LE(RetrievedLength(model, last), LongestRetrieve(model) * (1 + 1e-12));
    }
}

// The longest retrieve takes the last turn, also where the spool empties
// before its capacity is out: on the last model a² − 4·b·(a² / 4b) rounds
// below zero.
TEST(LineLevel, LongestRetrieveTakesTheLastTurn)
{
    const LineLevelModel models[] = {ModelOf(Spools[0]),
                                     {0.9, 1e-4, 50, 0},
                                     {0.9, 3e-4, 2000, 0},
                                     {0.62, 3.5e-4, std::numeric_limits<double>::infinity(), 0}};
    for (const LineLevelModel& model : models) {
        SCOPED_TRACE(testing::Message() << "a = " << model.a << ", b = " << model.b);
        EXPECT_NEAR(TurnsToRetrieve(model, LongestRetrieve(model)), LastTurn(model), 1e-9 * LastTurn(model));
    }
}

// --turns-for, then the estimate of the turns it printed, gives the distance
// back to within the tenth of a turn the turns were printed to, in every unit.
TEST(LineLevel, TurnsForThenEstimateGivesTheDistanceBack)
{
    const NumberReader reader(test::CFormat);
    for (const char* unit : {"m", "yd", "ft", "wraps"}) {
        const SpoolTexts texts{"", "4.3", "200", {}, unit, "", "", ""};
        const SpoolOutcome<SpoolSetup> setup = TryReadSpoolSetup(texts, reader, test::CFormat);
        ASSERT_FALSE(setup.Failed());
        for (const char* distance : {"5", "17", "40", "52.5"}) {
            SCOPED_TRACE(testing::Message() << distance << ' ' << unit);
            const SpoolOutcome<SpoolAnswer> turns =
                TryTurnsFor(distance, "5.2", "5.5", setup.value, reader, test::CFormat);
            ASSERT_FALSE(turns.Failed()) << turns.failure.message;
            std::string printed;
            AppendSpoolAnswer(turns.value, test::CFormat, printed);
            const SpoolOutcome<SpoolAnswer> back = TryEstimateCast(printed.substr(0, printed.find('\t')), "5.2", "5.5",
                                                                   setup.value, reader, test::CFormat);
            ASSERT_FALSE(back.Failed()) << back.failure.message;
            // The band is half a turn's line; a twentieth of a turn is a tenth of it.
            EXPECT_NEAR(back.value.value, std::stod(distance), back.value.band / 10);
        }
    }
}

// Casts reeled in on a known spool, as an angler would write them down (turns
// to a tenth, metres whole): calibrated on one or two of them, the others are
// predicted to within the half-turn band.
TEST(LineLevel, CalibratedOnSomeCastsPredictsTheOthers)
{
    for (const Spool& spool : Spools) {
        struct Cast {
            std::string text;
            double turns;
            double metres;
        };
        std::vector<Cast> casts;
        for (const double metres : {35.0, 60.0, 85.0, 110.0}) {
            const double turns = std::round(TurnsToReelIn(spool, metres) * 10) / 10;
            std::string text = std::to_string(turns);
            casts.push_back({text.substr(0, text.find('.') + 2) + ":" + std::to_string(int(metres)), turns, metres});
        }
        const std::vector<std::vector<std::string_view>> calibrations = {
            {casts[1].text}, {casts[3].text}, {casts[0].text, casts[3].text}, {casts[1].text, casts[2].text}};
        const NumberReader reader(test::CFormat);
        for (const auto& calibration : calibrations) {
            SCOPED_TRACE(testing::Message() << spool.name << ", calibrated on " << calibration.front() << " and "
                                            << calibration.size() - 1 << " more");
            const SpoolTexts texts{"", "", "", calibration, "", "", "", ""};
            const SpoolOutcome<SpoolSetup> setup = TryReadSpoolSetup(texts, reader, test::CFormat);
            ASSERT_FALSE(setup.Failed()) << setup.failure.message;
            for (const Cast& cast : casts) {
                const SpoolOutcome<SpoolAnswer> estimate =
                    TryEstimateCast(std::to_string(cast.turns), std::to_string(spool.ratio),
                                    std::to_string(spool.full * 100), setup.value, reader, test::CFormat);
                ASSERT_FALSE(estimate.Failed()) << estimate.failure.message;
                EXPECT_NEAR(estimate.value.value, cast.metres, estimate.value.band) << cast.text;
            }
        }
    }
}

// A spool of known core filled to `full`, where it holds `capacity`; an angler
// cast `castTurns` and measured the line they brought back exactly, then
// held more line: a distance of `heldMetres`, or the cast of `heldTurns`. The
// core is never told: the range must start where that spool, its level
// falling as the cast says, holds the line out. A level that holds L is
// √(d² + c·L) with c = (full² − d²) / capacity; the line N turns bring back at
// D, fitted through the cast there, is k·D·N·(1 − ρ) + L_c·ρ² (ρ = N / N_c),
// whose level solves D² − c·k·N·(1 − ρ)·D − (d² + c·L_c·ρ²) = 0.
TEST(LineLevel, HeldLineCutsTheLevelsThatHoldTooLittle)
{
    const struct {
        const char* name;
        double full;
        double core;
        double capacity;
        double castTurns;
        double heldMetres;
        double heldTurns;
    } rows[] = {
        {"a short cast leaves every level", 0.044, 0.030, 150, 60, 40, 0},
        {"a long distance cuts the low levels", 0.044, 0.030, 150, 60, 140, 0},
        {"the calibration cast alone cuts", 0.044, 0.030, 150, 220, 0, 0},
        {"a long cast by its turns", 0.031, 0.022, 160, 150, 0, 280},
        {"the cast's own turns cut where the cast does", 0.031, 0.022, 160, 300, 0, 300},
        {"more line than the highest level holds", 0.044, 0.030, 150, 60, 180, 0},
        {"a level that does not fall holds nothing below it", 0.072, 0.072, 250, 80, 30, 0},
    };
    const double perTurn = std::numbers::pi * 5.3;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const double c = (row.full * row.full - row.core * row.core) / row.capacity;
        const double b = c * perTurn * perTurn / 4;
        const double n = row.castTurns;
        const CalibrationCast cast{n, (perTurn * row.full - b * n) * n, 0, "cast"};
        const double core2 = row.core * row.core;
        const double rho = row.heldTurns / n;
        const double slope = c * perTurn * row.heldTurns * (1 - rho);
        const double bottoms[] = {row.full - LineLevelHalfRange, std::sqrt(core2 + c * cast.metres),
                                  std::sqrt(core2 + c * row.heldMetres),
                                  (slope + std::sqrt(slope * slope + 4 * (core2 + c * cast.metres * rho * rho))) / 2};
        const double top = row.full + LineLevelHalfRange;
        const double bottom = std::min(top, *std::max_element(std::begin(bottoms), std::end(bottoms)));
        const LevelRange level =
            HeldLevel(perTurn, row.full, row.capacity, cast, HeldLine{row.heldTurns, row.heldMetres});
        EXPECT_NEAR(level.middle + level.halfRange, top, 1e-12);
        EXPECT_NEAR(level.middle - level.halfRange, bottom, 1e-9);
    }
}

// The last number in a message: "… it is empty after 190.5 turns".
double LastNumberIn(const std::string& message)
{
    const std::size_t end = message.find_last_of("0123456789") + 1;
    const std::size_t start = message.find_last_not_of("0123456789.", end - 1) + 1;
    return std::stod(message.substr(start, end - start));
}

// Turns or a distance beyond the spool are refused with where it ends, and
// that end is where the answers stop: a twentieth of a turn or of a wrap
// before it is answered, as much after it refused, however far beyond the
// question went. With a capacity and one cast the end depends on the line
// asked for, so the end told must be the one asking for it gives.
TEST(LineLevel, TheSpoolsEndToldIsWhereAnswersStop)
{
    const struct {
        const char* name;
        const char* capacity;
        const char* cast;
        bool turnsFor;
        const char* asked;
    } rows[] = {
        {"turns far beyond, with a capacity and one cast", "150", "62.8:16", false, "260"},
        {"turns just beyond", "150", "62.8:16", false, "191"},
        {"a distance far beyond", "150", "62.8:16", true, "60"},
        {"a distance just beyond", "150", "62.8:16", true, "43"},
        {"a spool that empties before its capacity", "2000", "62.8:16", false, "5000"},
        {"no capacity", "", "62.8:16", false, "5000"},
    };
    const NumberReader reader(test::CFormat);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const SpoolTexts texts{"", "", row.capacity, {row.cast}, "wraps", "", "4.2m", ""};
        const SpoolOutcome<SpoolSetup> setup = TryReadSpoolSetup(texts, reader, test::CFormat);
        ASSERT_FALSE(setup.Failed()) << setup.failure.message;
        const auto ask = [&](double value) {
            const std::string text = std::to_string(value);
            return row.turnsFor ? TryTurnsFor(text, "5.2", "5.5", setup.value, reader, test::CFormat)
                                : TryEstimateCast(text, "5.2", "5.5", setup.value, reader, test::CFormat);
        };
        const SpoolOutcome<SpoolAnswer> beyond = ask(std::stod(row.asked));
        ASSERT_EQ(beyond.failure.problem, SpoolProblem::BeyondTheSpool) << beyond.failure.message;
        const double end = LastNumberIn(beyond.failure.message);
        EXPECT_FALSE(ask(end - 0.05).Failed()) << beyond.failure.message;
        EXPECT_EQ(ask(end + 0.05).failure.problem, SpoolProblem::BeyondTheSpool) << beyond.failure.message;
    }
}

}  // namespace
}  // namespace brixo
