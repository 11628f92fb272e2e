/*
 * Routes error boxes through replaceable handlers and shows modal windows under two timers.
 * PrepareWindowTests installs a box that aborts; a RecordedBoxes swaps in one that collects, and
 * its destructor puts the aborting one back. ShowModalAndInspect starts both timers before the
 * modal call, since that call returns only when the showing has ended.
 */
#include "tests/support/window_test_support.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "app/application_title.h"
#include "app/design_look.h"
#include "app/report_error.h"
#include "ui/handler_failures.h"

namespace brixo {

namespace {
void FailOnBox(const QString& caption, const QString& text)
{
    std::fprintf(stderr, "unexpected error box \"%s\": %s\n", qPrintable(caption), qPrintable(text));
    std::abort();
}
}  // namespace

RecordedBoxes::RecordedBoxes()
{
    // The handler captures this, so it must be replaced before the object is gone, as the
    // destructor does.
    brixo::SetErrorBox([this](const QString& caption, const QString& text) { shown.append({caption, text}); });
}

RecordedBoxes::~RecordedBoxes()
{
    brixo::SetErrorBox(FailOnBox);
}

void PrepareWindowTests()
{
    brixo::SetFailureReporter(brixo::ReportError);
    brixo::SetErrorBox(FailOnBox);
    brixo::SetApplicationTitle(QStringLiteral("Tool"));
    UseDesignLook(*qApp);
}

bool ShowModalAndInspect(FixedSizeWindow& window, const std::function<void()>& inspect)
{
    bool ran = false;
    bool active = false;
    // A timer of this call's own, so that a showing that ends before it fires
    // leaves nothing behind to run later.
    QTimer inspection;
    inspection.setSingleShot(true);
    QObject::connect(&inspection, &QTimer::timeout, &window, [&] {
        ran = true;
        active = QTest::qWaitForWindowActive(&window);
        if (active)
            inspect();
        if (window.ModalResult() == 0)
            window.close();
    });
    // A zero timer fires only once events are processed, so the inspection runs while ShowModal is
    // showing the window.
    inspection.start(0);
    bool outlived = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &window, [&] {
        outlived = true;
        window.SetModalResult(-1);
    });
    watchdog.start(10000);
    window.ShowModal();
    const QString name = window.objectName().isEmpty() ? QStringLiteral("the window") : window.objectName();
    if (!ran)
        qWarning("the inspection of %s never ran", qPrintable(name));
    else if (!active)
        qWarning("%s never became active", qPrintable(name));
    if (outlived)
        qWarning("the modal showing of %s outlived its time", qPrintable(name));
    // All three flags count: a window may be inspected and still outlive its time.
    return ran && active && !outlived;
}

}  // namespace brixo
