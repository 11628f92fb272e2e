/*
 * Builds the main window from the design tables and answers its commands. The constructor creates
 * the menu and the controls and registers those with a caption slot in captionTargets_;
 * ConnectWindows later adds the help and about windows. ApplyLanguage writes its captions through
 * that array, so the targets must be in place first. Menu and button signals pass through
 * Reporting, which sends a handler's failures to the error report. The static_asserts check the
 * tables while compiling, and the building code relies on them.
 */
#include "ui/main_window.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

#include "brixo/config.h"
#include "calc/calculate_meters.h"
#include "design/main_window_design.h"
#include "lang/system_number_format.h"
#include "ui/about_window.h"
#include "ui/accessible_texts.h"
#include "ui/announcement.h"
#include "ui/design_geometry.h"
#include "ui/handler_failures.h"
#include "ui/help_window.h"
#include "ui/menu_captions.h"
#include "ui/site_launcher.h"
#include "ui/text_area.h"
#include "ui/utf8_text.h"

namespace brixo {

namespace {

using design::Control;
using design::ControlKind;
using design::ControlRow;
using design::MenuItem;

// The alternatives in the order of design::ControlKind.
// clang-format off
using ControlMember = std::variant<GroupBox* MainWindow::*, AutoSizeLabel* MainWindow::*, EditField* MainWindow::*,
                                   PushButton* MainWindow::*>;
// clang-format on

}  // namespace

// The member that holds each control of the design table.
struct MainWindowMembers {
    static constexpr ControlMember Of(Control control);
};

// There is no default case, so a control left out falls to the throw. A throw cannot be part of a
// constant expression: if such a control has a row in the design table, the static_assert on
// EveryMemberHoldsItsRowsKind stops the build.
constexpr ControlMember MainWindowMembers::Of(Control control)
{
    switch (control) {
    case Control::TurnsPanel: return &MainWindow::turnsPanel;
    case Control::TurnsLabel: return &MainWindow::turnsLabel;
    case Control::RatioLabel: return &MainWindow::ratioLabel;
    case Control::DiameterLabel: return &MainWindow::diameterLabel;
    case Control::MetresLabel: return &MainWindow::metresLabel;
    case Control::TurnsPanelBlank: return &MainWindow::turnsPanelBlank;
    case Control::TurnsField: return &MainWindow::turnsField;
    case Control::RatioField: return &MainWindow::ratioField;
    case Control::DiameterField: return &MainWindow::diameterField;
    case Control::ResultField: return &MainWindow::resultField;
    case Control::ResultButton: return &MainWindow::resultButton;
    case Control::WebButton: return &MainWindow::webButton;
    case Control::ExamplePanel: return &MainWindow::examplePanel;
    case Control::ExampleTurnsLabel: return &MainWindow::exampleTurnsLabel;
    case Control::ExampleRatioLabel: return &MainWindow::exampleRatioLabel;
    case Control::ExampleTopBlank: return &MainWindow::exampleTopBlank;
    case Control::ExampleDiameterLabel: return &MainWindow::exampleDiameterLabel;
    case Control::ExampleTurns: return &MainWindow::exampleTurns;
    case Control::ExampleRatio: return &MainWindow::exampleRatio;
    case Control::ExampleDiameter: return &MainWindow::exampleDiameter;
    case Control::ExampleResult: return &MainWindow::exampleResult;
    case Control::ExampleMetresLabel: return &MainWindow::exampleMetresLabel;
    case Control::ExampleBottomBlank: return &MainWindow::exampleBottomBlank;
    case Control::ExampleResultButton: return &MainWindow::exampleResultButton;
    }
    throw std::logic_error("a control without a member");
}

namespace {

// The control members are private to MainWindow. MainWindowMembers is its friend and these free
// functions are not, so they reach the members through it.
constexpr ControlMember MemberOf(Control control)
{
    return MainWindowMembers::Of(control);
}

// A variant's index is the place of the held type in ControlMember. turnsField is an EditField,
// the third alternative, so its index is 2 and its row's kind must also have the value 2.
constexpr bool EveryMemberHoldsItsRowsKind()
{
    return std::ranges::all_of(design::MainWindowControls, [](const ControlRow& row) {
        return MemberOf(row.control).index() == static_cast<std::size_t>(row.kind);
    });
}
static_assert(EveryMemberHoldsItsRowsKind(), "a control would be built as another kind than its row says");

constexpr bool HasCaption(ControlKind kind)
{
    return kind != ControlKind::EditField;
}

// BuildControls passes over an edit field in silence when it registers caption slots and lends
// captions. A table row that asked for either would simply have no effect, so it is refused here.
constexpr bool CaptionsOnlyWhereControlsHaveThem()
{
    return std::ranges::all_of(design::MainWindowControls,
                               [](const ControlRow& row) { return HasCaption(row.kind) || !row.captionSlot; }) &&
           std::ranges::all_of(design::MainWindowCaptionLoans, [](const design::CaptionLoan& loan) {
               return HasCaption(design::Row(loan.lender).kind);
           });
}
static_assert(CaptionsOnlyWhereControlsHaveThem(), "an edit field has no caption to write or to lend");

// BuildControls casts the value's widget to AutoSizeLabel with a static_cast, which checks nothing
// at run time. This condition is what makes the cast valid.
constexpr bool TiesLabelLabels()
{
    return std::ranges::all_of(design::ExampleCaptionTies, [](const design::CaptionTie& tie) {
        return HasCaption(design::Row(tie.caption).kind) && design::Row(tie.value).kind == ControlKind::Label;
    });
}
static_assert(TiesLabelLabels(), "a caption tie labels a label by a control with a caption");

// The result is used as an array position without a bounds check, so enumerators must count up
// from 0 and stay below the array's size.
constexpr std::size_t Index(auto enumerator)
{
    return static_cast<std::size_t>(enumerator);
}

// A handler's failures go to the error report, never into Qt.
std::function<void()> Reporting(std::function<void()> handler)
{
    return [handler = std::move(handler)] { brixo::RunReportingFailures(handler); };
}

void Paint(QWidget* control, design::Fill fill)
{
    if (fill != design::Fill::Yellow && fill != design::Fill::Green)
        return;
    const design::Colour colour = fill == design::Fill::Yellow ? design::Yellow : design::Green;
    const QColor painted(colour.red, colour.green, colour.blue);
    if (auto* field = qobject_cast<EditField*>(control)) {
        field->SetColour(painted);
        return;
    }
    QPalette colours = control->palette();
    colours.setColor(QPalette::Window, painted);
    colours.setColor(QPalette::WindowText, Qt::black);
    control->setPalette(colours);
}

using Built = std::array<QWidget*, design::ControlCount>;

// Siblings in tab order; a group box passes the focus through its children.
void AppendTabStops(std::optional<Control> parent, const Built& built, QList<QWidget*>& chain)
{
    // A group box is not a stop itself: its children take its place. With a box at 0 holding
    // fields a and b, and a button at 1, the chain becomes a, b, button. The sort is not stable,
    // so siblings need different tabOrder values for a fixed order.
    std::vector<const ControlRow*> siblings;
    for (const ControlRow& row : design::MainWindowControls) {
        if (row.parent == parent && row.tabOrder != design::NoTabStop)
            siblings.push_back(&row);
    }
    std::ranges::sort(siblings, {}, &ControlRow::tabOrder);
    for (const ControlRow* row : siblings) {
        if (row->kind == ControlKind::GroupBox)
            AppendTabStops(row->control, built, chain);
        else
            chain.append(built[Index(row->control)]);
    }
}

AccessibleText Announced(design::Lent as)
{
    return as == design::Lent::Name ? AccessibleText::Name : AccessibleText::Description;
}

// Shown once the command has returned to its caller: a command activated by
// assistive technology would otherwise not answer while the window is open.
void ShowModalLater(FixedSizeWindow& window)
{
    // The window is also the call's context object: if it is destroyed before the event loop gets
    // to the call, Qt drops the call and the captured reference is not used.
    QMetaObject::invokeMethod(
        &window,
        [&window] {
            // A command triggered twice queues two calls; one that finds the window open does
            // nothing. Failures are caught again here because the command's Reporting wrapper has
            // returned by then.
            if (!window.isVisible())
                brixo::RunReportingFailures([&window] { window.ShowModal(); });
        },
        Qt::QueuedConnection);
}

// The QPointer is null before ConnectWindows and again once the window is destroyed, so both cases
// end in the throw.
template <class Window>
Window& Connected(const QPointer<Window>& window)
{
    if (!window)
        throw std::logic_error("the main window was not given the window this command opens");
    return *window;
}

}  // namespace

// The launcher is kept by reference and must outlive the window.
MainWindow::MainWindow(brixo::SiteLauncher& launcher, QWidget* parent)
    : FixedSizeWindow(design::Row(design::Window::Main), parent),
      launcher_(launcher),
      resultAnnouncement_(new Announcement(this))
{
    captionTargets_[Index(design::Row(design::Window::Main).titleSlot)] = QPointer<FixedSizeWindow>(this);
    BuildMenu();
    BuildControls();
    // Given when the window first becomes active, with its text selected.
    turnsField->setFocus(Qt::OtherFocusReason);
}

void MainWindow::BuildControls()
{
    Built built{};
    for (const ControlRow& row : design::MainWindowControls) {
        // A parent's row must come before its children's rows. Otherwise built still holds null
        // for it and the control, made without a parent, would be a window of its own.
        QWidget* parent = row.parent ? built[Index(*row.parent)] : Client();
        const QString caption = FromUtf8(row.caption);
        // The type of the member pointer decides what is built: for turnsField, Kind is EditField.
        // The new control goes into the member for the handlers and into built for the
        // table-driven steps below.
        built[Index(row.control)] = std::visit(
            [&]<class Kind>(Kind* MainWindow::*member) -> QWidget* {
                Kind* control = this->*member = new Kind(parent);
                control->setObjectName(FromUtf8(row.designName));
                control->setGeometry(ToQRect(row.geometry));
                // An edit field takes the row's caption as its starting text and gets no caption
                // target, so a change of language leaves its contents alone.
                if constexpr (std::is_same_v<Kind, EditField>) {
                    control->setText(caption);
                } else {
                    control->SetCaption(caption);
                    if (row.captionSlot)
                        captionTargets_[Index(*row.captionSlot)] = QPointer<Kind>(control);
                }
                return control;
            },
            MemberOf(row.control));
        Paint(built[Index(row.control)], row.fill);
    }
    connect(resultButton, &QAbstractButton::clicked, this, Reporting([this] { ShowResult(); }));
    connect(webButton, &QAbstractButton::clicked, this, Reporting([this] { OpenPublisherSite(); }));

    for (const design::CaptionLoan& loan : design::MainWindowCaptionLoans) {
        QWidget* field = built[Index(loan.field)];
        std::visit(
            [&]<class Kind>(Kind* MainWindow::*member) {
                if constexpr (!std::is_same_v<Kind, EditField>)
                    LendCaption(this->*member, field, Announced(loan.as));
            },
            MemberOf(loan.lender));
    }
    for (const design::CaptionTie& tie : design::ExampleCaptionTies)
        static_cast<AutoSizeLabel*>(built[Index(tie.value)])->AddLabel(built[Index(tie.caption)]);

    // setTabOrder places its second widget directly after its first, so the pairs must run from
    // front to back: for a, b, c first a with b, then b with c. A chain of fewer than two needs no
    // call.
    QList<QWidget*> chain;
    AppendTabStops(std::nullopt, built, chain);
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void MainWindow::BuildMenu()
{
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(FromUtf8(design::MenuBarDesignName));
    std::array<QWidget*, design::MenuItemCount> submenus{};
    for (const design::MenuRow& row : design::MainMenu) {
        // A submenu's row must come before the rows of its items: until then its place in submenus
        // is null and there is no level to add them to.
        QWidget* level = row.submenu ? submenus[Index(*row.submenu)] : menuBar;
        QAction* item = nullptr;
        if (row.kind == design::MenuItemKind::Submenu) {
            auto* submenu = new QMenu(level);
            submenu->setObjectName(FromUtf8(row.designName) + QStringLiteral("Menu"));
            submenus[Index(row.item)] = submenu;
            item = submenu->menuAction();
        } else {
            item = new QAction(this);
            item->setSeparator(row.kind == design::MenuItemKind::Separator);
        }
        item->setObjectName(FromUtf8(row.designName));
        level->addAction(item);
        // This follows addAction because SetMenuCaption recomputes the access keys of the levels
        // the item already belongs to; the other way round this item would be left out.
        SetMenuCaption(item, FromUtf8(row.caption));
        if (row.captionSlot)
            captionTargets_[Index(*row.captionSlot)] = QPointer<QAction>(item);

        // Stays empty for submenus and separators, which then get no connection.
        std::function<void()> command;
        switch (row.item) {
        case MenuItem::New:
            newCommand = item;
            command = [this] { New(); };
            break;
        case MenuItem::LanguageMenu: languageMenu = item; break;
        case MenuItem::LanguageCommand:
            languageCommands[Index(row.language.value())] = item;
            command = [this, language = row.language.value()] { ApplyLanguage(language); };
            break;
        case MenuItem::HelpMenu: helpMenu = item; break;
        case MenuItem::Help:
            helpCommand = item;
            command = [this] { ShowHelp(); };
            break;
        case MenuItem::HelpSeparator: helpSeparator = item; break;
        case MenuItem::About:
            aboutCommand = item;
            command = [this] { ShowAbout(); };
            break;
        case MenuItem::Exit:
            exitCommand = item;
            command = [this] { Exit(); };
            break;
        }
        if (command)
            connect(item, &QAction::triggered, this, Reporting(std::move(command)));
    }
    SetMenuBar(menuBar);
}

// Call it before a language is applied or a help command runs. The windows are not owned: the
// QPointers turn null when they are destroyed.
void MainWindow::ConnectWindows(HelpWindow& help, AboutWindow& about)
{
    helpWindow_ = &help;
    aboutWindow_ = &about;
    captionTargets_[Index(design::Row(design::Window::Help).titleSlot)] = QPointer<FixedSizeWindow>(&help);
    captionTargets_[Index(design::Row(design::Window::About).titleSlot)] = QPointer<FixedSizeWindow>(&about);
    LendCaption(helpMenu, help.helpText, AccessibleText::Name);
    LendCaption(aboutCommand, about.creditsText, AccessibleText::Name);
    LendCaption(helpCommand, &help, AccessibleText::Description);
    LendCaption(aboutCommand, &about, AccessibleText::Description);
}

QObject* MainWindow::CaptionTarget(brixo::CaptionSlot slot) const
{
    // A slot not yet filled holds the variant's first alternative, a null QPointer, so it gives
    // null just as a destroyed target does.
    return std::visit([](const auto& target) -> QObject* { return target.data(); }, captionTargets_[Index(slot)]);
}

void MainWindow::RunCreateHandler()
{
    brixo::RunReportingFailures([this] { OnCreate(); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // OnClose runs before the base class decides on the event, so it runs even if the close is
    // then refused; Closed is emitted only for an accepted one.
    brixo::RunReportingFailures([this] { OnClose(); });
    FixedSizeWindow::closeEvent(event);
    if (event->isAccepted())
        emit Closed();
}

void MainWindow::ApplyLanguage(brixo::Language language)
{
    const auto writes = brixo::CaptionWrites(brixo::Captions(language), brixo::PublisherSiteHost);
    // All or nothing: a write without its target is a wiring fault, reported.
    for (const brixo::CaptionWrite& write : writes) {
        if (!CaptionTarget(write.slot))
            throw std::logic_error("no target for the caption of " + std::string(brixo::DesignName(write.slot)));
    }
    for (const brixo::CaptionWrite& write : writes) {
        const QString text = FromUtf8(write.text);
        std::visit(
            [&text]<class Target>(const QPointer<Target>& target) {
                // A menu caption goes through SetMenuCaption, which also renews the access keys of
                // its level. Keys are worked out from a mix of old and new captions until the
                // level's last caption is written.
                if constexpr (std::is_same_v<Target, FixedSizeWindow>)
                    target->setWindowTitle(text);
                else if constexpr (std::is_same_v<Target, QAction>)
                    SetMenuCaption(target, text);
                else
                    target->SetCaption(text);
            },
            captionTargets_[Index(write.slot)]);
    }
}

// The focus does not move, so when it is on a button no text gets selected.
void MainWindow::New()
{
    const std::array fields{turnsField, ratioField, diameterField, resultField};
    for (EditField* field : fields)
        field->setText(QStringLiteral("0"));
    // As at the first focus: the next digit typed replaces the 0.
    for (EditField* field : fields) {
        if (field->hasFocus())
            field->selectAll();
    }
}

void MainWindow::ShowResult()
{
    // The texts go in as typed, in the order turns, ratio, diameter, with the system's number
    // format asked for at each press.
    const std::string metres =
        brixo::CalculateMeters(turnsField->text().toStdString(), ratioField->text().toStdString(),
                               diameterField->text().toStdString(), brixo::SystemNumberFormat());
    resultField->setText(FromUtf8(metres));
    // The result is read back from the field, so this has to follow setText. With the captions
    // Result and metres and a result of 12.5 the message is "Result: 12.5 metres". The
    // three-argument arg fills all places in one pass, so a "%1" inside a caption stays as it is.
    resultAnnouncement_->Announce(
        QStringLiteral("%1: %2 %3").arg(resultButton->Caption(), resultField->text(), metresLabel->Caption()));
}

void MainWindow::OpenPublisherSite()
{
    launcher_.Open(brixo::PublisherSiteUrl());
}

void MainWindow::Exit()
{
    // Goes through closeEvent like the window's own close button, so OnClose runs here too.
    close();
}

void MainWindow::ShowHelp()
{
    ShowModalLater(Connected(helpWindow_));
}

void MainWindow::ShowAbout()
{
    ShowModalLater(Connected(aboutWindow_));
}

void MainWindow::OnCreate()
{
    // Runs from RunCreateHandler, not from the constructor, so building a window alone launches
    // nothing.
    OpenPublisherSite();
}

void MainWindow::OnClose()
{
    OpenPublisherSite();
}

}  // namespace brixo
