#include "app/desktop_launcher.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

#include "ui/site_launcher.h"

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

}  // namespace brixo
