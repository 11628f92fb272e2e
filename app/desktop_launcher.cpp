#include "desktop_launcher.h"

#include <QDesktopServices>
#include <QUrl>

#include "ui/site_launcher.h"

namespace brixo {

namespace {
class DesktopSiteLauncher final : public SiteLauncher {
public:
    void Open(const QUrl& address) override { QDesktopServices::openUrl(address); }
};
}  // namespace

SiteLauncher& DesktopLauncher()
{
    static DesktopSiteLauncher launcher;
    return launcher;
}

}  // namespace brixo
