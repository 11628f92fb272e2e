// The calculation against a baseline of the bare conversions it cannot avoid:
// reading the three texts with std::from_chars and writing one result with
// snprintf.
#include <charconv>
#include <cstdio>
#include <string_view>

#include <benchmark/benchmark.h>

#include "calc/calculate_meters.h"
#include "calc/currency_to_text.h"
#include "calc/number_format.h"
#include "calc/text_to_number.h"

namespace {

const brixo::NumberFormat Format{".", ","};
constexpr std::string_view Texts[] = {"155", "3.8", "7"};

void Baseline(benchmark::State& state)
{
    for (auto _ : state) {
        double sum = 0;
        for (const std::string_view text : Texts) {
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            sum += value;
        }
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.4f", sum);
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(Baseline);

// As the windows calculate: the format read per call, the result as text.
void CalculateMeters(benchmark::State& state)
{
    for (auto _ : state) {
        const brixo::Outcome<brixo::Currency> meters = brixo::TryCalculateMeters(Texts[0], Texts[1], Texts[2], Format);
        benchmark::DoNotOptimize(brixo::CurrencyToText(meters.value, Format));
    }
}
BENCHMARK(CalculateMeters);

// As the batch mode calculates: one reader for every line.
void CalculateMetersWithOneReader(benchmark::State& state)
{
    const brixo::NumberReader reader(Format);
    for (auto _ : state)
        benchmark::DoNotOptimize(brixo::TryCalculateMeters(Texts[0], Texts[1], Texts[2], reader));
}
BENCHMARK(CalculateMetersWithOneReader);

void TextToNumber(benchmark::State& state)
{
    const brixo::NumberReader reader(Format);
    for (auto _ : state)
        for (const std::string_view text : Texts)
            benchmark::DoNotOptimize(reader.Read(text));
}
BENCHMARK(TextToNumber);

void CurrencyToText(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(brixo::CurrencyToText(brixo::Currency{1294622}, Format));
}
BENCHMARK(CurrencyToText);

}  // namespace

BENCHMARK_MAIN();
