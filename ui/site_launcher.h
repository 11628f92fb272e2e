#pragma once
// Handing the publisher's web address to the desktop. The main window opens it
// through a SiteLauncher that the application gives it, so tests can count
// launches instead of opening a browser.
class QUrl;

namespace brixo {

class SiteLauncher {
public:
    virtual ~SiteLauncher() = default;
    // The outcome is not looked at: a failed launch changes nothing.
    virtual void Open(const QUrl& address) = 0;
};

QUrl PublisherSiteUrl();

}  // namespace brixo
