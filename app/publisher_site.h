#pragma once
// Handing the publisher's web address to the desktop. Every launch goes through
// a SiteLauncher so tests can count launches instead of opening a browser.
class QUrl;

namespace brixo {

class SiteLauncher {
public:
    virtual ~SiteLauncher() = default;
    // The outcome is not looked at: a failed launch changes nothing.
    virtual void Open(const QUrl& address) = 0;
};

// QDesktopServices::openUrl: on X11 and Wayland desktops this runs xdg-open with
// the address as one argument, never through a shell.
SiteLauncher& DesktopLauncher();

QUrl PublisherSiteUrl();

}  // namespace brixo
