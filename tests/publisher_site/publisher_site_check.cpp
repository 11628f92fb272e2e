// Prints the compiled-in address and host as the program holds them; exits 1
// when QUrl does not hold the address valid or finds another host in it.
#include <cstdio>

#include <QUrl>

#include "brixo/config.h"

int main()
{
    const QString address = QString::fromUtf8(brixo::PublisherSiteAddress.data(), brixo::PublisherSiteAddress.size());
    const QString host = QString::fromUtf8(brixo::PublisherSiteHost.data(), brixo::PublisherSiteHost.size());
    std::printf("%s\n%s\n", qPrintable(address), qPrintable(host));
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid()) {
        std::fprintf(stderr, "QUrl holds the address invalid: %s\n", qPrintable(url.errorString()));
        return 1;
    }
    if (url.host() != host.toLower()) {
        std::fprintf(stderr, "QUrl finds the host %s\n", qPrintable(url.host()));
        return 1;
    }
    return 0;
}
