#pragma once
// The launcher start-up gives the main window: the desktop opens the address.
#include <vector>

#include <QObject>
#include <QUrl>

#include "ui/site_launcher.h"

namespace brixo {

// QDesktopServices::openUrl: on X11 and Wayland desktops this runs xdg-open with
// the address as one argument, never through a shell. Without xdg-open on PATH
// nothing is opened, and the first launch says so on standard error.
SiteLauncher& DesktopLauncher();

// Holds what the main window asks to open until just after the application's
// first paint, then passes it on to `launcher`, in order: starting the opener would
// otherwise take the processors from the first frame. Whatever is still held
// when Release() is called (the program ending before its first frame) is
// passed on then, so that no launch is lost.
class LaunchAfterFirstFrame final : public QObject, public SiteLauncher {
public:
    explicit LaunchAfterFirstFrame(SiteLauncher& launcher);
    void Open(const QUrl& address) override;
    void Release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SiteLauncher& launcher_;
    std::vector<QUrl> held_;
    bool released_ = false;
};

}  // namespace brixo
