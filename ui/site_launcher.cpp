/*
 * Parses the configured address strictly: a malformed one gives an invalid QUrl.
 */
#include "ui/site_launcher.h"

#include <QUrl>

#include "brixo/config.h"
#include "ui/utf8_text.h"

namespace brixo {

QUrl PublisherSiteUrl()
{
    return QUrl(FromUtf8(PublisherSiteAddress), QUrl::StrictMode);
}

}  // namespace brixo
