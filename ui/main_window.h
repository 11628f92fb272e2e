#pragma once
// The main window: the three input fields and the result, the worked example,
// the menu and the web button, built from the design table. It opens the help
// and the about windows it is given, and titles them in the language chosen.
#include <array>
#include <cstddef>
#include <variant>

#include <QPointer>

#include "lang/caption_catalogue.h"
#include "lang/caption_set.h"
#include "ui/controls.h"
#include "ui/fixed_size_window.h"

class QAction;
class QMenuBar;

namespace brixo {

class AboutWindow;
class Announcement;
class HelpWindow;
class SiteLauncher;

class MainWindow : public FixedSizeWindow {
    Q_OBJECT
public:
    // Every launch of the publisher's address goes through `launcher`.
    explicit MainWindow(brixo::SiteLauncher& launcher, QWidget* parent = nullptr);

    // The help and about windows that the help commands open and the language
    // commands title; their texts are announced by the commands' captions.
    void ConnectWindows(HelpWindow& help, AboutWindow& about);

    // The window's create event: runs OnCreate once its construction is done.
    void RunCreateHandler();

    // What a language command writes to, by slot: a window, a menu item or a
    // control; none while it is missing (the help and about windows before
    // ConnectWindows, or after they are gone).
    QObject* CaptionTarget(brixo::CaptionSlot slot) const;

signals:
    // The window has closed: the application ends.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The design table's controls are built into the members MainWindowMembers
    // names; the tests reach controls and commands through MainWindowTestSeam.
    friend struct MainWindowMembers;
    friend struct MainWindowTestSeam;

    GroupBox* turnsPanel = nullptr;
    AutoSizeLabel* turnsLabel = nullptr;
    AutoSizeLabel* ratioLabel = nullptr;
    AutoSizeLabel* diameterLabel = nullptr;
    AutoSizeLabel* metresLabel = nullptr;
    AutoSizeLabel* turnsPanelBlank = nullptr;
    EditField* turnsField = nullptr;
    EditField* ratioField = nullptr;
    EditField* diameterField = nullptr;
    EditField* resultField = nullptr;
    PushButton* resultButton = nullptr;
    PushButton* webButton = nullptr;
    GroupBox* examplePanel = nullptr;
    AutoSizeLabel* exampleTurnsLabel = nullptr;
    AutoSizeLabel* exampleRatioLabel = nullptr;
    AutoSizeLabel* exampleTopBlank = nullptr;
    AutoSizeLabel* exampleDiameterLabel = nullptr;
    AutoSizeLabel* exampleTurns = nullptr;
    AutoSizeLabel* exampleRatio = nullptr;
    AutoSizeLabel* exampleDiameter = nullptr;
    AutoSizeLabel* exampleResult = nullptr;
    AutoSizeLabel* exampleMetresLabel = nullptr;
    AutoSizeLabel* exampleBottomBlank = nullptr;
    PushButton* exampleResultButton = nullptr;

    QMenuBar* menuBar = nullptr;
    QAction* newCommand = nullptr;
    QAction* languageMenu = nullptr;
    // Indexed by brixo::Language, in the order of the language submenu.
    std::array<QAction*, brixo::LanguageCount> languageCommands{};
    QAction* helpMenu = nullptr;
    QAction* helpCommand = nullptr;
    QAction* helpSeparator = nullptr;
    QAction* aboutCommand = nullptr;
    QAction* exitCommand = nullptr;

    void New();
    void ShowResult();
    void OpenPublisherSite();
    void Exit();
    void ShowHelp();
    void ShowAbout();
    // The twenty caption writes of the language's row, in their order.
    void ApplyLanguage(brixo::Language language);
    void OnCreate();
    void OnClose();

    using Target = std::variant<QPointer<FixedSizeWindow>, QPointer<QAction>, QPointer<AutoSizeLabel>,
                                QPointer<PushButton>, QPointer<GroupBox>>;

    void BuildMenu();
    void BuildControls();

    brixo::SiteLauncher& launcher_;
    QPointer<HelpWindow> helpWindow_;
    QPointer<AboutWindow> aboutWindow_;
    // Each result, spoken to a screen reader while the focus stays on the button.
    Announcement* resultAnnouncement_;
    std::array<Target, brixo::CaptionSlotCount> captionTargets_{};
};

}  // namespace brixo
