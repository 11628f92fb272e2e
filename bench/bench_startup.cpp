// Start-up as the program does it, under one offscreen application with the
// design look: the three windows created in order (the main window with a
// launcher that only counts), then the main window's first show and paint.
// StartUpCold runs once, first, and so also pays the one-time costs (font
// loading, style polish, first glyphs) that the later, warm runs do not.
#include <benchmark/benchmark.h>

#include <QPixmap>
#include <QUrl>
#include <cstdlib>
#include <type_traits>

#include "app/brixo.h"
#include "app/create_form.h"
#include "bench/offscreen_benchmarks.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "lang/help_text.h"
#include "ui/site_launcher.h"

namespace {

struct CountingLauncher final : brixo::SiteLauncher {
    int launches = 0;
    void Open(const QUrl&) override { ++launches; }
};

CountingLauncher launcher;

void CreateForms()
{
    if (!brixo::CreateForm(Form1, launcher) || !brixo::CreateForm(Form2) || !brixo::CreateForm(Form3))
        std::abort();
}

void ShowAndPaintMainWindow()
{
    Form1->show();
    benchmark::DoNotOptimize(Form1->grab());
}

void StartUpCold(benchmark::State& state)
{
    for (auto _ : state) {
        CreateForms();
        ShowAndPaintMainWindow();
        state.PauseTiming();
        brixo::DestroyForms();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpCold)->Iterations(1)->Unit(benchmark::kMillisecond);

void CreateWindows(benchmark::State& state)
{
    for (auto _ : state) {
        CreateForms();
        state.PauseTiming();
        brixo::DestroyForms();
        state.ResumeTiming();
    }
}
BENCHMARK(CreateWindows)->Unit(benchmark::kMillisecond);

void FirstShowAndPaintOfTheMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        CreateForms();
        state.ResumeTiming();
        ShowAndPaintMainWindow();
        state.PauseTiming();
        brixo::DestroyForms();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstShowAndPaintOfTheMainWindow)->Unit(benchmark::kMillisecond);

// Where the creation time goes, window by window.
template <class Form>
void CreateOneWindow(benchmark::State& state)
{
    for (auto _ : state) {
        Form* form = nullptr;
        if constexpr (std::is_same_v<Form, TForm1>)
            form = new TForm1(launcher);
        else
            form = new Form;
        state.PauseTiming();
        delete form;
        state.ResumeTiming();
    }
}
BENCHMARK_TEMPLATE(CreateOneWindow, TForm1)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(CreateOneWindow, TForm2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(CreateOneWindow, TForm3)->Unit(benchmark::kMicrosecond);

void ComposeHelpText(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(brixo::HelpText());
}
BENCHMARK(ComposeHelpText)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return brixo::bench::RunOffscreenBenchmarks(argc, argv, [] {});
}
