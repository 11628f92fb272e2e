#pragma once
// What the window and application tests share: a launcher that counts instead
// of opening a browser, error boxes that are recorded instead of shown, and a
// modal showing that is looked at and then closed.
#include <functional>

#include <QList>
#include <QString>
#include <QUrl>

#include "tests/support/main_window_test_seam.h"
#include "ui/about_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/site_launcher.h"

namespace brixo {

struct CountingLauncher final : brixo::SiteLauncher {
    QList<QUrl> opened;
    void Open(const QUrl& address) override { opened.append(address); }
};

// The three windows as start-up leaves them: the main window given the help
// and about windows, its launches counted. Destroyed about, help, main.
struct ThreeWindows {
    ThreeWindows() { main.ConnectWindows(help, about); }

    CountingLauncher launcher;
    MainWindow main{launcher};
    MainWindowTestSeam seam{main};
    HelpWindow help;
    AboutWindow about;
};

inline QAction* LanguageCommand(const MainWindow& window, brixo::Language language)
{
    return MainWindowTestSeam(window).languageCommands[static_cast<std::size_t>(language)];
}

struct ShownBox {
    QString caption;
    QString text;
};

// Records every error box while it lives; afterwards a box fails the test run
// at once instead of waiting for a click that never comes.
class RecordedBoxes {
public:
    RecordedBoxes();
    ~RecordedBoxes();
    RecordedBoxes(const RecordedBoxes&) = delete;
    RecordedBoxes& operator=(const RecordedBoxes&) = delete;

    QList<ShownBox> shown;
};

// Runs window.ShowModal(); once the window is active, `inspect` looks at it and
// then the window is closed as by its close box, unless `inspect` ended the
// showing itself. False, with the reason logged, when the inspection never ran,
// the window never became active or the showing outlived ten seconds: the caller's QVERIFY then fails
// the test within seconds instead of passing with nothing checked or hanging.
[[nodiscard]] bool ShowModalAndInspect(FixedSizeWindow& window, const std::function<void()>& inspect);

// Makes ReportError the windows' failure reporter, as start-up does, installs
// the failing box, the title "Tool" and the design look; call in initTestCase.
void PrepareWindowTests();

}  // namespace brixo
