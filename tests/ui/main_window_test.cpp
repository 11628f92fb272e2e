// The main window against its design: controls, colours, size and place,
// focus and keys, the commands and the launches of the publisher's address.
#include <memory>
#include <optional>
#include <tuple>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "brixo/config.h"
#include "design/main_window_design.h"
#include "lang/caption_set.h"
#include "tests/support/main_window_test_seam.h"
#include "tests/support/window_test_support.h"
#include "ui/controls.h"
#include "ui/menu_captions.h"
#include "ui/picture.h"
#include "ui/text_area.h"

using namespace brixo;

namespace {
// Passes the length explicitly, because a string_view need not end in a null character.
QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
// Counts the paint events a widget receives while it lives.
struct PaintCounter : QObject {
    // Watches the widget as an event filter. The destructor uses the widget again, so the widget
    // must outlive the counter.
    explicit PaintCounter(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    ~PaintCounter() override { widget_->removeEventFilter(this); }
    // Adds one for a paint event and zero for any other. Returning false lets the event go on to
    // the widget, so counting does not change what is drawn.
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    QWidget* widget_;
    int paints = 0;
};
}  // namespace

// Checks the main window from outside, through a fresh set of windows for each test and each data
// row. init() builds the windows, points `form` at the main one and opens a seam onto its controls
// and commands; the tests then act by keys, clicks and command triggers, and look at the widgets,
// the recorded message boxes and the addresses held by the launcher. Tests about focus, keys or
// activation call ShowActive() first, while others work on a window that was never shown.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Owns the main, help and about windows and the launcher that records opened addresses. `form`
    // and `seam` refer into it, so they are valid between init() and cleanup().
    std::unique_ptr<ThreeWindows> windows;
    MainWindow* form = nullptr;
    // Optional because the seam is built from a reference to a window that does not exist before
    // init().
    std::optional<MainWindowTestSeam> seam;

    // Waits until the window is really active: without an active window
    // QApplication::focusWidget() gives null, and the keyboard tests send their keys to that
    // widget.
    void ShowActive()
    {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

private slots:
    void initTestCase() { PrepareWindowTests(); }
    // QTest runs this before every test function and every data row, so text, language or focus
    // changed by one row does not reach the next.
    void init()
    {
        windows = std::make_unique<ThreeWindows>();
        form = &windows->main;
        seam.emplace(*form);
    }
    // Tears down in the reverse order of init(), so the seam is gone before the window it refers
    // to.
    void cleanup()
    {
        seam.reset();
        form = nullptr;
        windows.reset();
    }

    // Every row of the design table, and literal anchors for a few rows: the
    // table is what the window is built from, the anchors catch a wrong edit of it.
    void controlsFollowTheDesign_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        for (const brixo::design::ControlRow& row : brixo::design::MainWindowControls) {
            const auto& [left, top, width, height] = row.geometry;
            // A row without a parent sits directly on the client area, whose object name is
            // ClientArea.
            const QString parent =
                row.parent ? Utf8(brixo::design::Row(*row.parent).designName) : QStringLiteral("ClientArea");
            // clang-format off
            QTest::addRow("%s", row.designName.data())
                << Utf8(row.designName) << parent << QRect(left, top, width, height) << Utf8(row.caption);
            // clang-format on
        }
        // The prefix keeps an anchor's row name apart from the row the design table gives for the
        // same control.
        const auto anchor = [](const char* name, const char* parent, QRect geometry, const QString& caption) {
            // clang-format off
            QTest::addRow("anchor %s", name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << geometry
                                             << caption;
            // clang-format on
        };
        // Geometry is relative to the parent, so Edit1 lies 248 pixels from the left edge of
        // GroupBox1, not of the window.
        anchor("Edit1", "GroupBox1", QRect(248, 16, 57, 21), QStringLiteral("0"));
        anchor("Label5", "GroupBox1", QRect(8, 64, 92, 13), QStringLiteral("Diametro de tambor"));
        anchor("Button1", "ClientArea", QRect(0, 144, 857, 25), Utf8(brixo::PublisherSiteAddress));
        anchor("Label14", "GroupBox3", QRect(232, 104, 18, 13), QStringLiteral("132"));
        anchor("Button3", "ClientArea", QRect(440, 96, 75, 25), QStringLiteral("Resultado"));
    }
    // Label sizes are measured in the design font: they match only if the font
    // is the one the design was drawn with.
    void controlsFollowTheDesign()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        // The search by object name goes through all levels of children; the parent is therefore
        // checked separately below.
        const QWidget* control = form->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), geometry);
        // An edit field has no caption of its own: the design's caption is its starting text.
        if (auto* field = qobject_cast<const EditField*>(control))
            QCOMPARE(field->text(), caption);
        else
            QCOMPARE(ControlCaption(control), caption);
    }

    // The controls the handlers read and write, and the commands, are the
    // design's: the result is the same whichever of the first two fields holds
    // the turns, so only their names tell them apart.
    void membersAreTheNamedControls()
    {
        // clang-format off
        const std::pair<QObject*, const char*> members[] = {
            {seam->turnsField, "Edit1"},
            {seam->ratioField, "Edit2"},
            {seam->diameterField, "Edit3"},
            {seam->resultField, "Edit4"},
            {seam->resultButton, "Button2"},
            {seam->webButton, "Button1"},
            {seam->exampleResultButton, "Button3"},
            {seam->newCommand, "Nuevo1"},
            {seam->helpCommand, "SobreBrixo1"},
            {seam->aboutCommand, "Acercade1"},
            {seam->exitCommand, "Salir1"},
            {windows->help.helpText, "Memo1"},
            {windows->about.creditsText, "Memo1"},
        };
        // clang-format on
        for (const auto& [member, name] : members) {
            // The null check comes first, since the next line dereferences the member; the name
            // tells which entry failed.
            QVERIFY2(member, name);
            QCOMPARE(member->objectName(), QString::fromLatin1(name));
        }
    }

    // Each slot's target carries the design name the slot is keyed by, and a
    // language command changes each of the twenty as its row says.
    void everyCaptionSlotReachesALiveTarget()
    {
        // Reads back what the user sees for a target of any kind. The window test has to come
        // before the last return, because a window is a QWidget too and would otherwise be read as
        // a control.
        const auto shown = [](const QObject* target) {
            if (auto* item = qobject_cast<const QAction*>(target))
                return MenuCaption(item);
            if (auto* window = qobject_cast<const FixedSizeWindow*>(target))
                return window->windowTitle();
            return ControlCaption(qobject_cast<const QWidget*>(target));
        };
        // The same rows serve twice: before the command, to show that each target still has
        // another text, and after it, to show that the text has arrived.
        const auto writes = brixo::CaptionWrites(brixo::Captions(brixo::Language::English), brixo::PublisherSiteHost);
        static_assert(std::tuple_size_v<decltype(writes)> == 20);
        for (const brixo::CaptionWrite& write : writes) {
            const QObject* target = form->CaptionTarget(write.slot);
            QVERIFY2(target, brixo::DesignName(write.slot).data());
            QCOMPARE(target->objectName(), Utf8(brixo::DesignName(write.slot)));
            // Without this check a caption that already held the English text would pass the
            // second loop even if the command never wrote it.
            QVERIFY(shown(target) != Utf8(write.text));
        }
        LanguageCommand(*form, brixo::Language::English)->trigger();
        for (const brixo::CaptionWrite& write : writes)
            QCOMPARE(shown(form->CaptionTarget(write.slot)), Utf8(write.text));
    }

    // Without its help window the main window cannot title it: the language
    // command reports that and writes nothing, rather than nineteen captions.
    void languageCommandWithoutATargetIsReportedAndWritesNothing()
    {
        // Stands ready before the command runs, so that the report is recorded here and can be
        // counted.
        RecordedBoxes boxes;
        CountingLauncher launcher;
        // A main window with no help or about window connected to it. The launcher is declared
        // first because it has to outlive the window that is given it.
        MainWindow alone(launcher);
        QVERIFY(!alone.CaptionTarget(brixo::CaptionSlot::HelpWindowTitle));
        LanguageCommand(alone, brixo::Language::English)->trigger();
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text, QStringLiteral("no target for the caption of Form2."));
        // Spanish captions after the command show that the missing target was noticed before the
        // first write, not halfway through the rows.
        QCOMPARE(MainWindowTestSeam(alone).newCommand->text(), QStringLiteral("&Nuevo"));
        QCOMPARE(MainWindowTestSeam(alone).turnsLabel->text(), QStringLiteral("Vueltas de manivela"));

        // The help command has no window to open either, and adds a second box to the one already
        // counted.
        MainWindowTestSeam(alone).helpCommand->trigger();
        QCOMPARE(boxes.shown.size(), 2);
    }

    void colouredControlsFillWithTheirColour_data()
    {
        QTest::addColumn<QColor>("colour");
        const QColor yellow(255, 255, 0), green(0, 128, 0);
        // The row name doubles as the object name that the test looks up.
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Label1", "Label12", "Label13"})
            // clang-format off
            QTest::newRow(name) << yellow;
        // clang-format on
        for (const char* name : {"Edit4", "Label14"})
            // clang-format off
            QTest::newRow(name) << green;
        // clang-format on
    }
    void colouredControlsFillWithTheirColour()
    {
        QFETCH(QColor, colour);
        auto* control = form->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        // grab() renders the control into a pixmap, so the colour is read from what is really
        // painted and the window need not be shown.
        const QImage picture = control->grab().toImage();
        // A corner pixel away from text and border shows the fill.
        const QPoint inside = qobject_cast<EditField*>(control) ? QPoint(control->width() - 4, 3) : QPoint(0, 0);
        QCOMPARE(picture.pixelColor(inside), colour);
        // Qt draws the text of an edit field with the Text role and that of a label with
        // WindowText, so the role to check depends on the control.
        const QPalette::ColorRole text = qobject_cast<EditField*>(control) ? QPalette::Text : QPalette::WindowText;
        QCOMPARE(control->palette().color(text), QColor(Qt::black));
    }

    // The menu bar adds to the height and takes nothing from the client area: with an 18-pixel bar
    // the client area starts at y = 18 and the window is 169 + 18 = 187 pixels high.
    void clientAreaIsFixedUnderTheMenuBar()
    {
        ShowActive();
        QCOMPARE(form->Client()->geometry(), QRect(QPoint(0, seam->menuBar->height()), QSize(857, 169)));
        const QSize size = form->size();
        QCOMPARE(size, QSize(857, 169 + seam->menuBar->height()));
        // Equal minimum and maximum sizes are what make the resize and the maximise below leave
        // the size as it was.
        QCOMPARE(form->minimumSize(), size);
        QCOMPARE(form->maximumSize(), size);
        form->resize(size + QSize(100, 100));
        QCOMPARE(form->size(), size);
        form->showMaximized();
        QCOMPARE(form->size(), size);
    }

    // The expected frame adds 2 pixels on each side: 857 + 4 = 861 wide and 169 + 18 + 4 = 191
    // high. Its left edge is at 800 - 861 = -61, which puts the right edge at the screen's edge,
    // and its top is at (800 - 191) / 2 = 304, rounded down.
    void firstShowingCentresLaterShowingsKeepThePlace()
    {
        form->show();
        // The offscreen screen is 800 x 800 with a 2-pixel frame; the window is
        // 857 x 169 plus an 18-pixel menu bar. Too wide: the right edge, where
        // the title bar's close button is, stays on the screen.
        QCOMPARE(form->frameGeometry(), QRect(800 - 861, 304, 861, 191));
        // A place the window would not be given by centring, so that a second centring on show()
        // would be noticed.
        form->move(30, 40);
        form->hide();
        form->show();
        QCOMPARE(form->pos(), QPoint(30, 40));
    }

    void firstFocusSelectsEdit1AndTypingReplacesIt()
    {
        ShowActive();
        QCOMPARE(QApplication::focusWidget(), seam->turnsField);
        QCOMPARE(seam->turnsField->selectedText(), QStringLiteral("0"));
        // The digits replace the selected zero; had it not been selected, the zero would still be
        // in the text.
        QTest::keyClicks(seam->turnsField, QStringLiteral("155"));
        QCOMPARE(seam->turnsField->text(), QStringLiteral("155"));
    }

    void tabWalksTheCycleAndSelectsWholeFields()
    {
        ShowActive();
        seam->ratioField->setText(QStringLiteral("3,8"));
        // The cycle starts at the second field because the first already has the focus, and ends
        // with the first to show that Tab wraps round.
        const QList<QWidget*> cycle = {seam->ratioField,   seam->diameterField, seam->resultField,
                                       seam->resultButton, seam->webButton,     seam->exampleResultButton,
                                       seam->turnsField};
        for (QWidget* expected : cycle) {
            // The key goes to whichever widget has the focus now, as a real key press would, so
            // each step depends on the one before.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        // Going back from the first field wraps to the example button. Five more steps pass the
        // web button, the result button, the result field and the diameter field, and stop at the
        // ratio field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), seam->exampleResultButton);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), seam->ratioField);
        // The whole text is selected when the field is reached backwards as well.
        QCOMPARE(seam->ratioField->selectedText(), QStringLiteral("3,8"));
    }

    void mouseClickPutsTheCaretWithoutSelecting()
    {
        ShowActive();
        seam->ratioField->setText(QStringLiteral("12345"));
        // The click lands 4 pixels inside the right edge, beyond the end of the short text, so the
        // caret goes behind the fifth character.
        QTest::mouseClick(seam->ratioField, Qt::LeftButton, {}, QPoint(seam->ratioField->width() - 4, 10));
        QCOMPARE(QApplication::focusWidget(), seam->ratioField);
        QVERIFY(!seam->ratioField->hasSelectedText());
        QCOMPARE(seam->ratioField->cursorPosition(), 5);
    }

    void selectionIsNotShownWhileTheWindowIsInactive()
    {
        ShowActive();
        QCOMPARE(seam->turnsField->selectedText(), QStringLiteral("0"));
        // Looks for a pixel in the exact highlight colour. The colour is taken from the active
        // palette group even while the window is inactive, so both calls look for the same one.
        const auto showsHighlight = [this] {
            const QImage picture = seam->turnsField->grab().toImage();
            const QColor highlight = seam->turnsField->palette().color(QPalette::Active, QPalette::Highlight);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (picture.pixelColor(x, y) == highlight)
                        return true;
            return false;
        };
        // Shows that the scan does find a visible selection; without it the negative check below
        // would prove nothing.
        QVERIFY(showsHighlight());

        // Activating a second window is what deactivates the main one.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!showsHighlight());
    }

    // Painting a field costs a second per megabyte of text, and an error
    // report deactivates the window and activates it again at every Result.
    // (The focused field repaints its caret; that is Qt's.)
    void fieldWithoutFocusOrSelectionIsNotRepaintedWhenTheWindowIsDeactivated()
    {
        ShowActive();
        seam->ratioField->setText(QStringLiteral("12345"));
        // Lets the repaint caused by setText() happen now, before the counter is attached, so that
        // it is not counted.
        QCoreApplication::processEvents();
        QVERIFY(!seam->ratioField->hasFocus());
        PaintCounter edit2(seam->ratioField);

        QWidget other;
        // Places the other window 20 pixels to the right of the main one's frame. If they
        // overlapped, uncovering the field could repaint it for a reason this test is not about.
        other.setGeometry(form->geometry().translated(form->frameGeometry().width() + 20, 0));
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // Delivers paint events still waiting, so that a late repaint cannot be missed by the
        // comparison.
        QCoreApplication::processEvents();
        QCOMPARE(edit2.paints, 0);
    }

    void fieldsHoldUpToTheirBoundAndTheResultFieldIsEditable_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("pasted");
        QTest::addColumn<int>("kept");
        const int bound = EditField::FieldLength;
        // clang-format off
        QTest::newRow("a paste at the bound") << QString() << bound << bound;
        // 5 * 1024 * 1024 is 5,242,880 characters, of which the field keeps the first FieldLength.
        QTest::newRow("5 MB pasted") << QString() << 5 * 1024 * 1024 << bound;
        // The text already there counts towards the bound: after the two characters of \"12\"
        // there is room for bound - 2 of the pasted nines.
        QTest::newRow("pasted after text") << QStringLiteral("12") << bound << bound;
        // clang-format on
    }
    // A paste beyond the bound is cut there, as any bounded edit control cuts it.
    void fieldsHoldUpToTheirBoundAndTheResultFieldIsEditable()
    {
        QFETCH(QString, before);
        QFETCH(int, pasted);
        QFETCH(int, kept);
        ShowActive();
        for (EditField* field : {seam->turnsField, seam->resultField}) {
            field->setFocus(Qt::TabFocusReason);
            field->setText(before);
            // Puts the caret at the end with nothing selected, so the paste is added after the
            // earlier text and does not replace it.
            field->end(false);
            QApplication::clipboard()->setText(QString(pasted, u'9'));
            field->paste();
            QCOMPARE(field->text().size(), kept);
            // The cut must fall on the pasted end: what stood in the field before stays whole.
            QVERIFY(field->text().startsWith(before));
        }
        // A paste that works already needs an editable field; this states the property itself for
        // the result field.
        QVERIFY(!seam->resultField->isReadOnly());
    }

    void enterInAFieldPressesNothing()
    {
        ShowActive();
        // The three values are a valid example that gives 129.4622, so if Enter pressed the result
        // button the result field would no longer read 0. The web button is checked through the
        // launcher.
        seam->turnsField->setText(QStringLiteral("155"));
        seam->ratioField->setText(QStringLiteral("3.8"));
        seam->diameterField->setText(QStringLiteral("7"));
        for (auto key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(seam->turnsField, key);
        QCOMPARE(seam->resultField->text(), QStringLiteral("0"));
        QVERIFY(windows->launcher.opened.isEmpty());
    }

    void focusedButtonIsPressedBySpaceAndEnter()
    {
        ShowActive();
        seam->webButton->setFocus(Qt::TabFocusReason);
        // Each of the three keys must press the button once. The count starts from zero because
        // init() does not run the create handler, which also opens the address.
        for (auto key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(seam->webButton, key);
        QCOMPARE(windows->launcher.opened.size(), 3);
    }

    void newSetsTheFourFieldsToZeroAndNothingElse()
    {
        ShowActive();
        // Changes the language first, so that the label check at the end shows that New does not
        // bring the Spanish captions back.
        LanguageCommand(*form, brixo::Language::English)->trigger();
        for (EditField* field : {seam->turnsField, seam->ratioField, seam->diameterField, seam->resultField})
            field->setText(QStringLiteral("12"));
        // The focus is put on a field other than the first, so that New moving it to the start
        // would be noticed.
        seam->diameterField->setFocus(Qt::TabFocusReason);
        seam->newCommand->trigger();
        for (EditField* field : {seam->turnsField, seam->ratioField, seam->diameterField, seam->resultField})
            QCOMPARE(field->text(), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), seam->diameterField);
        QCOMPARE(seam->turnsLabel->text(), QStringLiteral("Laps from crank"));
        // The worked example on the window keeps its own value: New clears the four fields and not
        // the example.
        QCOMPARE(seam->exampleTurns->text(), QStringLiteral("155"));
    }

    void newThenADigitReplacesTheFocusedFieldsZero_data()
    {
        QTest::addColumn<bool>("byAccessKey");
        // clang-format off
        QTest::newRow("the command") << false;
        QTest::newRow("Alt+N") << true;
        // clang-format on
    }
    // The caret stood after the text typed; only the focused field is selected.
    void newThenADigitReplacesTheFocusedFieldsZero()
    {
        QFETCH(bool, byAccessKey);
        ShowActive();
        // Focus by mouse does not select the text, so the digits below are typed at a caret and
        // any selection seen later comes from New.
        seam->ratioField->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(seam->ratioField, QStringLiteral("38"));
        if (byAccessKey)
            QTest::keyClick(form, Qt::Key_N, Qt::AltModifier);
        else
            seam->newCommand->trigger();
        // Retries for a while, because the focus may come back from the menu bar later than the
        // key press returns.
        QTRY_COMPARE(QApplication::focusWidget(), seam->ratioField);
        QTest::keyClicks(seam->ratioField, QStringLiteral("7"));
        QCOMPARE(seam->ratioField->text(), QStringLiteral("7"));
        // Shows that New selects in the focused field and not in the first field, which is the one
        // selected when the window opens.
        QVERIFY(!seam->turnsField->hasSelectedText());
    }

    // The first row's figure equals 155 * 3.8 * 7 * 3.14 / 100 = 129.4622. In the other two rows
    // the result field must keep its starting 0, and the report ends in a full stop that the
    // exception's own message does not have.
    void resultWritesTheMetresOnlyOnSuccess_data()
    {
        QTest::addColumn<QString>("turns");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("report");
        // clang-format off
        QTest::newRow("example") << "155" << "3.8" << "7" << "129.4622" << "";
        QTest::newRow("not a number") << "155" << "tres" << "7" << "0" << "Invalid variant type conversion.";
        // 1e300 is a valid number, so this row gets past the conversion that stops \"tres\" and
        // fails later, as a floating point error.
        QTest::newRow("out of range") << "1e300" << "1" << "1" << "0" << "Invalid floating point operation.";
        // clang-format on
    }
    // The tests run under LC_ALL=C: a full stop is the decimal separator.
    void resultWritesTheMetresOnlyOnSuccess()
    {
        QFETCH(QString, turns);
        QFETCH(QString, ratio);
        QFETCH(QString, diameter);
        QFETCH(QString, result);
        QFETCH(QString, report);
        // Has to exist before the click, so that an error report is recorded here and can be
        // counted.
        RecordedBoxes boxes;
        seam->turnsField->setText(turns);
        seam->ratioField->setText(ratio);
        seam->diameterField->setText(diameter);
        seam->resultButton->click();
        QCOMPARE(seam->resultField->text(), result);
        // An empty report column stands for success, where no box may appear at all.
        if (report.isEmpty()) {
            QVERIFY(boxes.shown.isEmpty());
        } else {
            QCOMPARE(boxes.shown.size(), 1);
            QCOMPARE(boxes.shown[0].caption, QStringLiteral("Tool"));
            QCOMPARE(boxes.shown[0].text, report);
        }
        // The example's result is a fixed caption, and neither a success nor a failure writes to
        // it.
        QCOMPARE(seam->exampleResult->text(), QStringLiteral("132"));
    }

    void exampleResultButtonDoesNothing()
    {
        // Neither of the other two buttons' effects may show: no result is written and no address
        // is opened.
        seam->exampleResultButton->click();
        QCOMPARE(seam->resultField->text(), QStringLiteral("0"));
        QVERIFY(windows->launcher.opened.isEmpty());
    }

    // The number selects the way of closing in the test body: 0 triggers the menu command, 1 calls
    // close(), and 2 sends a close event to the native window.
    void addressOpensAtCreationWebButtonAndEveryClose_data()
    {
        QTest::addColumn<int>("how");
        // clang-format off
        QTest::newRow("Exit command") << 0;
        QTest::newRow("close()") << 1;
        QTest::newRow("close box") << 2;
        // clang-format on
    }
    void addressOpensAtCreationWebButtonAndEveryClose()
    {
        QFETCH(int, how);
        // Called by hand because building the windows in init() does not run it; the launcher is
        // still empty up to here.
        form->RunCreateHandler();
        QCOMPARE(windows->launcher.opened, QList<QUrl>{QUrl(Utf8(brixo::PublisherSiteAddress))});
        ShowActive();
        seam->webButton->click();
        QCOMPARE(windows->launcher.opened.size(), 2);

        // The spy must be connected before the window closes, or the signal would be missed.
        QSignalSpy closed(form, &MainWindow::Closed);
        if (how == 0) {
            seam->exitCommand->trigger();
        } else if (how == 1) {
            form->close();
        } else {
            // Takes the path of the title bar's close box, where the event reaches the QWindow
            // first and not the widget. windowHandle() is available because ShowActive() has
            // already created the native window.
            QCloseEvent request;
            QCoreApplication::sendEvent(form->windowHandle(), &request);
        }
        // One opening at creation, one by the web button and one by the close make three. A path
        // that ran the close handling twice would give four here and two signals below.
        QCOMPARE(windows->launcher.opened.size(), 3);
        QCOMPARE(closed.size(), 1);
        QVERIFY(!form->isVisible());
    }

    void menuTreeFollowsTheDesign()
    {
        // Lists the object names of one menu level in display order, so a comparison covers the
        // order as well as the set of items, separators included.
        const auto names = [](const QWidget* level) {
            QStringList result;
            for (const QAction* item : level->actions())
                result.append(item->objectName());
            return result;
        };
        QCOMPARE(names(seam->menuBar), QStringList({"Nuevo1", "Lenguaje1", "Ayuda1", "Salir1"}));
        QCOMPARE(names(seam->languageMenu->menu()),
                 QStringList({"Espaol1", "English1", "Italiano1", "Portugus1", "Franais1", "Deutsch1", "Valencia1"}));
        QCOMPARE(names(seam->helpMenu->menu()), QStringList({"SobreBrixo1", "N1", "Acercade1"}));
        QVERIFY(seam->helpSeparator->isSeparator());
        // Nuevo1 and Salir1 are commands placed directly on the menu bar, with no menu of their
        // own.
        QVERIFY(!seam->newCommand->menu());
        QVERIFY(!seam->exitCommand->menu());
        // The items are reached by access keys alone: none has a shortcut, and the language items
        // carry no check mark for the current choice.
        for (const QAction* item : form->findChildren<QAction*>())
            QVERIFY2(item->shortcut().isEmpty() && !item->isCheckable(), qPrintable(item->objectName()));
    }

    // Each row name is the object name of the menu item. The character after & is its access key,
    // as in \"E&nglish\", where it is n.
    void menuShowsTheDesignAccessKeys_data()
    {
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("Nuevo1") << "&Nuevo";
        QTest::newRow("Lenguaje1") << "&Lenguaje/Language/Lingua/Sprache/Langue";
        QTest::newRow("Ayuda1") << "&Ayuda";
        QTest::newRow("Salir1") << "&Salir";
        QTest::newRow("Espaol1") << "&Español";
        QTest::newRow("English1") << "E&nglish";
        QTest::newRow("Valencia1") << "&Valenciá";
        QTest::newRow("SobreBrixo1") << "&Sobre Brixo";
        QTest::newRow("Acercade1") << "&Acerca de...";
        // clang-format on
    }
    void menuShowsTheDesignAccessKeys()
    {
        QFETCH(QString, text);
        const auto* item = form->findChild<QAction*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(item);
        QCOMPARE(item->text(), text);
        // The caption without its access key mark is what other places use, such as the accessible
        // names of the help and about texts.
        QVERIFY(!MenuCaption(item).contains(u'&'));
    }

    void languageCommandAppliesItsRowEverywhere()
    {
        const HelpWindow& help = windows->help;
        const AboutWindow& about = windows->about;
        // A value other than the starting 0, so that the later check shows the language command
        // leaves the user's result alone.
        seam->resultField->setText(QStringLiteral("129.4622"));
        const QString title = QStringLiteral("BRIXO v1.1 Program to measure the sent meters by ONDAVERA (%1)")
                                  .arg(Utf8(brixo::PublisherSiteHost));

        LanguageCommand(*form, brixo::Language::English)->trigger();

        // All three windows take the same title, with the publisher's host put in for %1.
        for (const QWidget* window : {static_cast<const QWidget*>(form), static_cast<const QWidget*>(&help),
                                      static_cast<const QWidget*>(&about)})
            QCOMPARE(window->windowTitle(), title);
        QCOMPARE(seam->newCommand->text(), QStringLiteral("&New"));
        QCOMPARE(seam->helpMenu->text(), QStringLiteral("&Help"));
        QCOMPARE(seam->exitCommand->text(), QStringLiteral("&Exit"));
        QCOMPARE(seam->aboutCommand->text(), QStringLiteral("&About Brixo..."));
        // This item names the language menu in several languages at once and reads the same after
        // the command.
        QCOMPARE(seam->languageMenu->text(), QStringLiteral("&Lenguaje/Language/Lingua/Sprache/Langue"));
        // The label is measured again for its new caption: the width goes from the design's 92 to
        // 98 pixels, while the corner and the height stay.
        QCOMPARE(seam->diameterLabel->geometry(), QRect(8, 64, 98, 13));
        // A field's accessible name follows its label, so it has to change together with the
        // label's caption.
        QCOMPARE(seam->turnsField->accessibleName(), QStringLiteral("Laps from crank"));
        QCOMPARE(seam->exampleResultButton->text(), QStringLiteral("Result"));
        QCOMPARE(seam->examplePanel->title(), QStringLiteral("Example"));
        QCOMPARE(seam->resultField->text(), QStringLiteral("129.4622"));
        // The longer captions must not stretch the panel around them.
        QCOMPARE(seam->turnsPanel->size(), QSize(425, 137));
    }

    // The help and about windows share a title: each is described by the
    // command that opens it, and the help text is named as the help.
    void fieldsAreNamedByTheirLabelsAndTextsByTheirCommands()
    {
        QCOMPARE(windows->help.helpText->accessibleName(), QStringLiteral("Ayuda"));
        QCOMPARE(windows->about.creditsText->accessibleName(), QStringLiteral("Acerca de..."));
        QCOMPARE(windows->help.accessibleDescription(), QStringLiteral("Sobre Brixo"));
        QCOMPARE(windows->about.accessibleDescription(), QStringLiteral("Acerca de..."));
        QCOMPARE(seam->turnsField->accessibleName(), QStringLiteral("Vueltas de manivela"));
        QCOMPARE(seam->ratioField->accessibleName(), QStringLiteral("Ratio del carrete"));
        QCOMPARE(seam->diameterField->accessibleName(), QStringLiteral("Diametro de tambor"));
        QCOMPARE(seam->resultField->accessibleName(), QStringLiteral("Resultado"));
        // The unit is given as a description, so that the name stays the plain caption Resultado.
        QCOMPARE(seam->resultField->accessibleDescription(), QStringLiteral("metros"));
    }

    // The title before any language command, which is the design's Spanish one.
    void designTitle()
    {
        QCOMPARE(form->windowTitle(),
                 QStringLiteral("BRIXO v1.1 Programa para medir los metros lanzados by ONDAVERA (%1)")
                     .arg(Utf8(brixo::PublisherSiteHost)));
    }
};

// Unlike a test without an application object, this one needs the QApplication that QTEST_MAIN
// creates: widgets, focus and the clipboard depend on it.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
