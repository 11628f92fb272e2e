// Result after a 5 MB paste into a field (which keeps 32767 characters of it),
// in the shown main window under one offscreen application with the design
// look, as a mouse press does it: the focus moves to the button, the failure is
// reported in the real error box (accepted as soon as it shows, which
// deactivates and reactivates the main window), then the window repaints. The
// paste itself is not timed.
#include <cstdlib>

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <benchmark/benchmark.h>

#include "app/brixo.h"
#include "app/report_error.h"
#include "app/windows.h"
#include "bench/offscreen_benchmarks.h"
#include "tests/support/main_window_test_seam.h"
#include "ui/controls.h"
#include "ui/handler_failures.h"
#include "ui/main_window.h"
#include "ui/site_launcher.h"

using brixo::MainWindow;
using brixo::MainWindowTestSeam;

namespace {

struct NoLauncher final : brixo::SiteLauncher {
    void Open(const QUrl&) override {}
};

NoLauncher launcher;

// Clicks, and accepts the error box the click shows. The timer keeps looking
// until the box's own loop has made it the modal widget, so that a first
// look that comes too early cannot leave the box, and the benchmark, waiting.
void ClickAcceptingTheErrorBox(QPushButton& button)
{
    QTimer accepter;
    QObject::connect(&accepter, &QTimer::timeout, [&accepter] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            accepter.stop();
            box->accept();
        }
    });
    accepter.start(0);
    button.click();
}

// Digits overflow the calculation's range, letters are no number: both fail.
void ResultAfterLargePaste(benchmark::State& state, char content)
{
    brixo::Windows windows;
    if (!windows.Create(launcher))
        std::abort();
    MainWindow& window = windows.Main();
    const MainWindowTestSeam seam(window);
    window.show();
    window.activateWindow();
    seam.turnsField->setFocus();
    QApplication::clipboard()->setText(QString(5 * 1024 * 1024, QLatin1Char(content)));
    seam.turnsField->selectAll();
    seam.turnsField->paste();
    QApplication::processEvents();
    seam.resultButton->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    for (auto _ : state) {
        ClickAcceptingTheErrorBox(*seam.resultButton);
        QApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(ResultAfterLargePaste, digits, '1')->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ResultAfterLargePaste, letters, 'x')->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return brixo::bench::RunOffscreenBenchmarks(argc, argv, [] { brixo::SetFailureReporter(brixo::ReportError); });
}
