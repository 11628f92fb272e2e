#pragma once
// The owner of the program's three windows: it creates the main, the help and
// the about window in this order, hands the main window the other two, and
// destroys them in the reverse order, about, help, main, without running any
// of their handlers.
#include <memory>

namespace brixo {

class AboutWindow;
class HelpWindow;
class MainWindow;
class SiteLauncher;

class Windows {
public:
    Windows();
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    // False when a window could not be constructed: the failure has been
    // reported, and the windows created before it are destroyed again.
    [[nodiscard]] bool Create(SiteLauncher& launcher);
    void Destroy();

    // Valid after a successful Create, until Destroy.
    MainWindow& Main() const { return *main_; }
    HelpWindow& Help() const { return *help_; }
    AboutWindow& About() const { return *about_; }

private:
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<HelpWindow> help_;
    std::unique_ptr<AboutWindow> about_;
};

}  // namespace brixo
