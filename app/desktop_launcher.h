#pragma once
// The launcher start-up gives the main window: the desktop opens the address.
namespace brixo {

class SiteLauncher;

// QDesktopServices::openUrl: on X11 and Wayland desktops this runs xdg-open with
// the address as one argument, never through a shell.
SiteLauncher& DesktopLauncher();

}  // namespace brixo
