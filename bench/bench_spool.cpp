// The spool-aware estimate per call against the design's calculation, each
// from three texts to the text brixo-calc prints, with one reader for every
// call as batch mode has.
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "calc/calculate_meters.h"
#include "calc/currency_to_text.h"
#include "calc/number_format.h"
#include "calc/text_to_number.h"
#include "spool/spool_query.h"

namespace {

const brixo::NumberFormat Format{".", ","};

void DesignCalculation(benchmark::State& state)
{
    const brixo::NumberReader reader(Format);
    std::string text;
    for (auto _ : state) {
        text.clear();
        const brixo::Outcome<brixo::Currency> meters = brixo::TryCalculateMeters("155", "3.8", "7", reader);
        brixo::AppendCurrencyText(meters.value, Format, text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(DesignCalculation);

// The setup is read once, as brixo-calc reads its options once for every line.
void Estimate(benchmark::State& state, const brixo::SpoolTexts& texts, std::string_view turns)
{
    const brixo::NumberReader reader(Format);
    const brixo::SpoolOutcome<brixo::SpoolSetup> setup = brixo::TryReadSpoolSetup(texts, reader, Format);
    if (setup.Failed()) {
        state.SkipWithError(setup.failure.message.c_str());
        return;
    }
    std::string text;
    for (auto _ : state) {
        text.clear();
        const brixo::SpoolOutcome<brixo::SpoolAnswer> answer =
            brixo::TryEstimateCast(turns, "5.2", "5.5", setup.value, reader, Format);
        brixo::AppendSpoolAnswer(answer.value, Format, text);
        benchmark::DoNotOptimize(text);
    }
}

void SpoolEstimateCatalogue(benchmark::State& state)
{
    Estimate(state, {}, "155");
}
BENCHMARK(SpoolEstimateCatalogue);

void SpoolEstimateGeometry(benchmark::State& state)
{
    Estimate(state, {"", "4.3", "200", {}, "", "", "", ""}, "155");
}
BENCHMARK(SpoolEstimateGeometry);

void SpoolEstimateOneCast(benchmark::State& state)
{
    Estimate(state, {"", "", "", {"68.85:60"}, "", "", "", ""}, "155");
}
BENCHMARK(SpoolEstimateOneCast);

void SpoolEstimateThreeCasts(benchmark::State& state)
{
    Estimate(state, {"", "", "", {"40:35.1", "80:67.2", "120:95.3"}, "", "", "", ""}, "100");
}
BENCHMARK(SpoolEstimateThreeCasts);

}  // namespace

BENCHMARK_MAIN();
