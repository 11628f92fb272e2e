// Start-up as the program does it, under one offscreen application with the
// design look: the three windows created in order (the main window with a
// launcher that only counts), then the main window's first show and paint.
// StartUpCold runs once, first, and so also pays the one-time costs (font
// loading, style polish, first glyphs) that the later, warm runs do not.
#include <cstdlib>
#include <type_traits>

#include <QPixmap>
#include <QUrl>

#include <benchmark/benchmark.h>

#include "app/brixo.h"
#include "app/windows.h"
#include "bench/offscreen_benchmarks.h"
#include "lang/help_text.h"
#include "ui/about_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/site_launcher.h"

namespace {

using brixo::AboutWindow;
using brixo::HelpWindow;
using brixo::MainWindow;

struct CountingLauncher final : brixo::SiteLauncher {
    int launches = 0;
    void Open(const QUrl&) override { ++launches; }
};

CountingLauncher launcher;
brixo::Windows windows;

void CreateTheWindows()
{
    if (!windows.Create(launcher))
        std::abort();
}

void ShowAndPaintMainWindow()
{
    windows.Main().show();
    benchmark::DoNotOptimize(windows.Main().grab());
}

void StartUpCold(benchmark::State& state)
{
    for (auto _ : state) {
        CreateTheWindows();
        ShowAndPaintMainWindow();
        state.PauseTiming();
        windows.Destroy();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpCold)->Iterations(1)->Unit(benchmark::kMillisecond);

void CreateWindows(benchmark::State& state)
{
    for (auto _ : state) {
        CreateTheWindows();
        state.PauseTiming();
        windows.Destroy();
        state.ResumeTiming();
    }
}
BENCHMARK(CreateWindows)->Unit(benchmark::kMillisecond);

void FirstShowAndPaintOfTheMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        CreateTheWindows();
        state.ResumeTiming();
        ShowAndPaintMainWindow();
        state.PauseTiming();
        windows.Destroy();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstShowAndPaintOfTheMainWindow)->Unit(benchmark::kMillisecond);

// Where the creation time goes, window by window.
template <class Window>
void CreateOneWindow(benchmark::State& state)
{
    for (auto _ : state) {
        Window* window = nullptr;
        if constexpr (std::is_same_v<Window, MainWindow>)
            window = new MainWindow(launcher);
        else
            window = new Window;
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}
BENCHMARK_TEMPLATE(CreateOneWindow, MainWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(CreateOneWindow, HelpWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(CreateOneWindow, AboutWindow)->Unit(benchmark::kMicrosecond);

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
