// How right the spool-aware estimate is, and how often its band holds the
// truth, for simulated anglers on three reels. The truth here is its own:
// line laid turn by turn in layers of whole wraps across the spool's stroke,
// never the closed form the estimate uses. Each angler fills the spool to a
// level of their own below the rim, their line stretches on the retrieve by
// a share of their own, they count every cast's turns to within half a turn
// and measure calibration casts by tape (half a metre) or by distance sticks
// (half a wrap). They tell brixo-calc what the catalogue and the README ask
// for: ratio, rim diameter, a fill gap of 1.5 mm, the catalogue's capacity,
// the rod's line, the casts.
//
// Prints, per reel, calibration and distance, the bias and RMS error of the
// estimate, how often the truth lay in the band, how wide the band was and
// how many calibrations were refused; then whether the targets hold.
// Usage: bench_spool_accuracy [anglers per row, default 400] [deep]
// With `deep`, every spool is wound on a core of a fifth the catalogue's
// diameter, so that every angler's spool holds every distance, however high it
// was filled: the line level falls just as fast (that depends on the line's
// thickness and the stroke alone), and no distance row keeps only the anglers
// who filled their spools high.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "calc/number_format.h"
#include "calc/text_to_number.h"
#include "spool/length_unit.h"
#include "spool/spool_query.h"

namespace {

const brixo::NumberFormat Format{".", ""};

// A reel as its catalogue gives it: rim diameter, ratio, a capacity for one
// line, and the spool's stroke (the width the line is laid across).
struct Reel {
    const char* name;
    double rim;  // metres
    double ratio;
    double line;      // line diameter, metres
    double capacity;  // metres of that line to 1 mm below the rim
    double stroke;    // metres
};

const Reel Reels[] = {
    {"2500 spinning", 0.047, 5.3, 0.00025, 150, 0.014},
    {"surf", 0.075, 4.0, 0.00035, 250, 0.030},
    {"baitcaster", 0.034, 7.1, 0.00030, 160, 0.024},
};

// Where the catalogue's capacity fills the spool to, below the rim.
constexpr double CatalogueGap = 0.001;

// Layers nest a little into the one below: each adds this share of the line's
// diameter to the radius.
constexpr double Nesting = 0.9;

// The line on one filled spool, layer by layer from the core.
class WoundSpool {
public:
    // Filled from a core worked out from the catalogue's capacity, up to
    // `gap` below the rim; a core of `coreShare` that diameter.
    WoundSpool(const Reel& reel, double gap, double coreShare)
    {
        pitch_ = reel.line * Nesting;
        wrapsPerLayer_ = std::floor(reel.stroke / reel.line);
        // The core that the catalogue's capacity fills to 1 mm below the rim.
        const double level = reel.rim - 2 * CatalogueGap;
        const double area = reel.capacity * reel.line * pitch_ / reel.stroke;
        const double core = coreShare * std::sqrt(level * level - 4 * area / std::numbers::pi);
        for (double outer = core + 2 * pitch_; outer <= reel.rim - 2 * gap + 1e-12; outer += 2 * pitch_)
            layers_.push_back(std::numbers::pi * (outer - pitch_));
    }

    double Length() const
    {
        double length = 0;
        for (const double wrap : layers_)
            length += wrapsPerLayer_ * wrap;
        return length;
    }

    // The spool turns that wind `length` back on after `out` metres were
    // paid out: layer by layer from where the line then ends.
    double TurnsToWind(double out, double length) const
    {
        double onSpool = 0;
        std::size_t layer = 0;
        double wrapsDone = 0;
        const double kept = Length() - out;
        // Where the kept line ends: whole layers, then wraps into the next.
        while (layer < layers_.size() && onSpool + wrapsPerLayer_ * layers_[layer] <= kept) {
            onSpool += wrapsPerLayer_ * layers_[layer];
            ++layer;
        }
        wrapsDone = (kept - onSpool) / layers_[layer];
        double turns = 0;
        double left = length;
        while (left > 0 && layer < layers_.size()) {
            const double room = (wrapsPerLayer_ - wrapsDone) * layers_[layer];
            if (left <= room) {
                turns += left / layers_[layer];
                return turns;
            }
            turns += wrapsPerLayer_ - wrapsDone;
            left -= room;
            wrapsDone = 0;
            ++layer;
        }
        return turns;
    }

private:
    double pitch_ = 0;
    double wrapsPerLayer_ = 0;
    std::vector<double> layers_;  // the line one wrap of each layer holds
};

enum class Measure {
    Tape,
    Sticks
};

struct Mode {
    const char* name;
    Measure measure;
    std::vector<std::pair<double, double>> castRanges;  // where calibration casts land, metres
};

const Mode Modes[] = {
    {"none", Measure::Tape, {}},
    {"1 tape", Measure::Tape, {{50, 90}}},
    {"2 tape", Measure::Tape, {{30, 50}, {90, 120}}},
    {"3 tape", Measure::Tape, {{25, 45}, {60, 80}, {95, 125}}},
    {"1 sticks", Measure::Sticks, {{50, 90}}},
    {"2 sticks", Measure::Sticks, {{30, 50}, {90, 120}}},
};

const double Distances[] = {20, 40, 60, 80, 100, 130};
constexpr double Rod = 4.0;
const double StickSpacing = brixo::DefaultStickSpacing;

std::string Number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

struct Row {
    int answered = 0;
    int inBand = 0;
    int refused = 0;
    double sum = 0;
    double squares = 0;
    double bands = 0;
};

// One angler: a spool of their own, a calibration, and one cast to each
// distance. Adds to the rows of this reel and mode, one per distance.
void SimulateAngler(const Reel& reel, const Mode& mode, double coreShare, double catalogueCapacity,
                    std::mt19937_64& random, std::vector<Row>& rows)
{
    std::uniform_real_distribution<double> unit(-1, 1);
    const double gap = 0.0015 + 0.001 * unit(random);
    const double stretch = 0.015 + 0.01 * unit(random);
    const WoundSpool spool(reel, gap, coreShare);
    // True crank turns for a cast of `distance` from the angler: the line
    // beyond the rod's comes back stretched.
    const auto turnsFor = [&](double distance) {
        const double wound = (distance - Rod) * (1 + stretch);
        return spool.TurnsToWind(wound, wound) / reel.ratio;
    };
    const auto counted = [&](double turns) { return turns + 0.5 * unit(random); };

    const bool sticks = mode.measure == Measure::Sticks;
    const double scale = sticks ? StickSpacing : 1;
    std::vector<std::string> casts;
    for (const auto& [low, high] : mode.castRanges) {
        const double distance = std::uniform_real_distribution<double>(low, high)(random);
        // Half a metre by tape, half a wrap on the sticks.
        const double measured = distance / scale + 0.5 * unit(random);
        casts.push_back(Number(counted(turnsFor(distance))) + ':' + Number(measured));
    }
    const std::string rod = Number(Rod) + "m";
    const std::string capacity = Number(catalogueCapacity);
    brixo::SpoolTexts texts{"1.5", "", capacity, {}, sticks ? "wraps" : "m", "", rod, ""};
    for (const std::string& cast : casts)
        texts.casts.push_back(cast);
    const brixo::NumberReader reader(Format);
    const brixo::SpoolOutcome<brixo::SpoolSetup> setup = brixo::TryReadSpoolSetup(texts, reader, Format);
    const std::string ratio = Number(reel.ratio), diameter = Number(reel.rim * 100);
    for (std::size_t i = 0; i < std::size(Distances); ++i) {
        const double distance = Distances[i];
        if ((distance - Rod) * 1.03 > spool.Length() * 0.9)
            continue;
        Row& row = rows[i];
        if (setup.Failed()) {
            ++row.refused;
            continue;
        }
        const brixo::SpoolOutcome<brixo::SpoolAnswer> answer =
            brixo::TryEstimateCast(Number(counted(turnsFor(distance))), ratio, diameter, setup.value, reader, Format);
        if (answer.Failed()) {
            ++row.refused;
            continue;
        }
        const double error = answer.value.value * scale - distance;
        const double band = answer.value.band * scale;
        ++row.answered;
        row.inBand += std::fabs(error) <= band;
        row.sum += error;
        row.squares += error * error;
        row.bands += band;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const int anglers = argc > 1 ? std::atoi(argv[1]) : 400;
    const double coreShare = argc > 2 && std::string(argv[2]) == "deep" ? 0.2 : 1;
    std::mt19937_64 random(20261218);
    bool targetsMet = true;
    std::printf("| reel | calibration | distance (m) | bias (m) | RMS (m) | in band | mean band ± (m) | refused |\n");
    std::printf("|---|---|---:|---:|---:|---:|---:|---:|\n");
    for (const Reel& reel : Reels) {
        for (const Mode& mode : Modes) {
            std::vector<Row> rows(std::size(Distances));
            // What the catalogue prints: its line to 1 mm below the rim, on
            // the deep core the spool's own.
            const double capacity =
                coreShare == 1 ? reel.capacity : std::round(WoundSpool(reel, CatalogueGap, coreShare).Length());
            for (int angler = 0; angler < anglers; ++angler)
                SimulateAngler(reel, mode, coreShare, capacity, random, rows);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const Row& row = rows[i];
                if (row.answered + row.refused == 0)
                    continue;
                const double n = std::max(1, row.answered);
                const double rms = std::sqrt(row.squares / n);
                const double coverage = 100.0 * row.inBand / n;
                std::printf("| %s | %s | %.0f | %+.2f | %.2f | %.1f %% | %.2f | %d |\n", reel.name, mode.name,
                            Distances[i], row.sum / n, rms, coverage, row.bands / n, row.refused);
                const bool calibrated = !mode.castRanges.empty();
                if (calibrated && (coverage < 85 || coverage > 95 || row.refused > 0))
                    targetsMet = false;
                if (std::string(mode.name) == "2 tape" && rms > 0.01 * Distances[i] + 0.3)
                    targetsMet = false;
            }
        }
    }
    std::printf("\ntargets (calibrated: 85-95 %% in band, none refused; 2 tape: RMS within 1 %% + 0.3 m): %s\n",
                targetsMet ? "met" : "NOT met");
    return 0;
}
