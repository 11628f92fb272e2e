#pragma once
// The main of the window benchmarks: one offscreen application with the
// design look, then the registered benchmarks.
#include <cstdio>

#include <QApplication>

#include <benchmark/benchmark.h>

#include "app/design_look.h"

namespace brixo::bench {

// The offscreen platform says so at every show of a window with a fixed size.
inline void DropSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

template <class SetUp>
int RunOffscreenBenchmarks(int argc, char** argv, SetUp setUp)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropSizeHintNotes);
    // Qt sees only the program's name; the rest are the benchmark's flags.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    UseDesignLook(application);
    setUp();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace brixo::bench
