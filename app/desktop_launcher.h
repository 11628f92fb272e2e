#pragma once
// The launcher start-up gives the main window: the desktop opens the address.
namespace brixo {

class SiteLauncher;

// QDesktopServices::openUrl: on X11 and Wayland desktops this runs xdg-open with
// the address as one argument, never through a shell. Without xdg-open on PATH
// nothing is opened, and the first launch says so on standard error.
SiteLauncher& DesktopLauncher();

}  // namespace brixo
