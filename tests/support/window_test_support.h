#pragma once
// What the window and application tests share: a launcher that counts instead
// of opening a browser, and error boxes that are recorded instead of shown.
#include <QList>
#include <QString>
#include <QUrl>

#include "ui/about_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/site_launcher.h"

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
    HelpWindow help;
    AboutWindow about;
};

inline QAction* LanguageCommand(const MainWindow& window, brixo::Language language)
{
    return window.languageCommands[static_cast<std::size_t>(language)];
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

// Makes ReportError the windows' failure reporter, as start-up does, installs
// the failing box, the title "Tool" and the design look; call in initTestCase.
void PrepareWindowTests();
