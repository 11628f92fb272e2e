/*
 * Opens addresses with the desktop's handler and builds the publisher's QUrl from a configured
 * constant.
 */
#include "publisher_site.h"

#include <QDesktopServices>
#include <QUrl>

#include "brixo/config.h"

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

QUrl PublisherSiteUrl()
{
    // Strict mode makes a malformed address an invalid QUrl instead of a silently corrected one.
    return QUrl(QString::fromUtf8(PublisherSiteAddress.data(), qsizetype(PublisherSiteAddress.size())),
                QUrl::StrictMode);
}

}  // namespace brixo
