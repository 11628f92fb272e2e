#include "site_launcher.h"

#include <QUrl>

#include "brixo/config.h"

namespace brixo {

QUrl PublisherSiteUrl()
{
    return QUrl(QString::fromUtf8(PublisherSiteAddress.data(), qsizetype(PublisherSiteAddress.size())),
                QUrl::StrictMode);
}

}  // namespace brixo
