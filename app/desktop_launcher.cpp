/*
 * Opens web addresses through the desktop, and can hold them back until the first paint.
 * LaunchAfterFirstFrame filters the application's events: the first paint queues Release(), which
 * hands the held addresses to the wrapped launcher. From then on Open() passes straight through.
 */
#include "app/desktop_launcher.h"

#include <cstdio>
#include <utility>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QStandardPaths>
#include <QTimer>

#include "ui/handler_failures.h"

namespace brixo {

namespace {
class DesktopSiteLauncher final : public SiteLauncher {
public:
    void Open(const QUrl& address) override
    {
        // Without xdg-open Qt hunts for a browser by name and, finding none, complains
        // in its own words at every launch.
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) {
            if (!toldNoOpener_) {
                std::fprintf(stderr,
                             "%s: cannot open %s: xdg-open, which opens web addresses in the "
                             "desktop's browser, is not installed (it comes with the xdg-utils package)\n",
                             qUtf8Printable(QCoreApplication::applicationName()), qUtf8Printable(address.toString()));
                std::fflush(stderr);
                toldNoOpener_ = true;
            }
            return;
        }
        QDesktopServices::openUrl(address);
    }

private:
    bool toldNoOpener_ = false;
};
}  // namespace

SiteLauncher& DesktopLauncher()
{
    static DesktopSiteLauncher launcher;
    return launcher;
}

LaunchAfterFirstFrame::LaunchAfterFirstFrame(SiteLauncher& launcher) : launcher_(launcher)
{
    // A filter on the application object sees the events of its widgets, so the application must
    // exist before this object is made.
    QCoreApplication::instance()->installEventFilter(this);
}

void LaunchAfterFirstFrame::Open(const QUrl& address)
{
    if (released_)
        launcher_.Open(address);
    else
        held_.push_back(address);
}

void LaunchAfterFirstFrame::Release()
{
    // Set before the loop, so an Open() made during a launch goes straight on instead of into the
    // emptied list.
    released_ = true;
    // The exchange empties held_ first: a second Release(), as at the program's end, launches
    // nothing twice.
    for (const QUrl& address : std::exchange(held_, {}))
        launcher_.Open(address);
}

bool LaunchAfterFirstFrame::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint && !released_) {
        // One paint is enough; left in place, the filter would queue another release at each paint
        // before the timer fires.
        QCoreApplication::instance()->removeEventFilter(this);
        // Once the painting has reached the screen.
        QTimer::singleShot(0, this, [this] { RunReportingFailures([this] { Release(); }); });
    }
    return false;
}

}  // namespace brixo
