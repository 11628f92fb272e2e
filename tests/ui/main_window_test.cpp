// The main window against its design: controls, colours, size and place,
// focus and keys, the commands and the launches of the publisher's address.
#include <memory>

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
#include "lang/caption_set.h"
#include "tests/support/window_test_support.h"
#include "ui/controls.h"
#include "ui/menu_captions.h"
#include "ui/picture.h"
#include "ui/text_area.h"

namespace {
QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
// Counts the paint events a widget receives while it lives.
struct PaintCounter : QObject {
    explicit PaintCounter(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    ~PaintCounter() override { widget_->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    QWidget* widget_;
    int paints = 0;
};
}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ThreeWindows> windows;
    MainWindow* form = nullptr;

    void ShowActive()
    {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

private slots:
    void initTestCase() { PrepareWindowTests(); }
    void init()
    {
        windows = std::make_unique<ThreeWindows>();
        form = &windows->main;
    }
    void cleanup()
    {
        form = nullptr;
        windows.reset();
    }

    void controlsFollowTheDesign_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        const auto row = [](const char* name, const char* parent, int x, int y, int w, int h, const QString& caption) {
            // clang-format off
            QTest::newRow(name) << QString::fromLatin1(parent) << QRect(x, y, w, h) << caption;
            // clang-format on
        };
        row("GroupBox1", "ClientArea", 0, 0, 425, 137, "Vueltas");
        row("Label2", "GroupBox1", 8, 16, 95, 13, "Vueltas de manivela");
        row("Label3", "GroupBox1", 8, 40, 78, 13, "Ratio del carrete");
        row("Label5", "GroupBox1", 8, 64, 92, 13, "Diametro de tambor");
        row("Label15", "GroupBox1", 336, 104, 31, 13, "metros");
        row("Label6", "GroupBox1", 8, 80, 3, 13, "");
        row("Edit1", "GroupBox1", 248, 16, 57, 21, "0");
        row("Edit2", "GroupBox1", 248, 40, 57, 21, "0");
        row("Edit3", "GroupBox1", 248, 64, 57, 21, "0");
        row("Edit4", "GroupBox1", 216, 96, 121, 21, "0");
        row("Button2", "GroupBox1", 8, 96, 75, 25, "Resultado");
        row("Button1", "ClientArea", 0, 144, 857, 25, Utf8(brixo::PublisherSiteAddress));
        row("GroupBox3", "ClientArea", 432, 0, 425, 137, "Ejemplo");
        row("Label7", "GroupBox3", 8, 16, 95, 13, "Vueltas de manivela");
        row("Label8", "GroupBox3", 8, 40, 78, 13, "Ratio del carrete");
        row("Label9", "GroupBox3", 376, 16, 3, 13, "");
        row("Label10", "GroupBox3", 8, 64, 92, 13, "Diametro de tambor");
        row("Label1", "GroupBox3", 248, 16, 18, 13, "155");
        row("Label12", "GroupBox3", 248, 40, 15, 13, "3,8");
        row("Label13", "GroupBox3", 248, 64, 6, 13, "7");
        row("Label14", "GroupBox3", 232, 104, 18, 13, "132");
        row("Label4", "GroupBox3", 272, 104, 31, 13, "metros");
        row("Label11", "GroupBox3", 8, 80, 3, 13, "");
        row("Button3", "ClientArea", 440, 96, 75, 25, "Resultado");
    }
    // Label sizes are measured in the design font: they match only if the font
    // is the one the design was drawn with.
    void controlsFollowTheDesign()
    {
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        const QWidget* control = form->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), geometry);
        if (auto* field = qobject_cast<const EditField*>(control))
            QCOMPARE(field->text(), caption);
        else
            QCOMPARE(ControlCaption(control), caption);
    }

    // The code's name of each control and command against the design's.
    void membersAreTheNamedControls()
    {
        using brixo::Language;
        // clang-format off
        const std::pair<QObject*, const char*> members[] = {
            {form->turnsPanel, "GroupBox1"},
            {form->turnsLabel, "Label2"},
            {form->ratioLabel, "Label3"},
            {form->diameterLabel, "Label5"},
            {form->metresLabel, "Label15"},
            {form->turnsPanelBlank, "Label6"},
            {form->turnsField, "Edit1"},
            {form->ratioField, "Edit2"},
            {form->diameterField, "Edit3"},
            {form->resultField, "Edit4"},
            {form->resultButton, "Button2"},
            {form->webButton, "Button1"},
            {form->examplePanel, "GroupBox3"},
            {form->exampleTurnsLabel, "Label7"},
            {form->exampleRatioLabel, "Label8"},
            {form->exampleTopBlank, "Label9"},
            {form->exampleDiameterLabel, "Label10"},
            {form->exampleTurns, "Label1"},
            {form->exampleRatio, "Label12"},
            {form->exampleDiameter, "Label13"},
            {form->exampleResult, "Label14"},
            {form->exampleMetresLabel, "Label4"},
            {form->exampleBottomBlank, "Label11"},
            {form->exampleResultButton, "Button3"},
            {form->menuBar, "MainMenu1"},
            {form->newCommand, "Nuevo1"},
            {form->languageMenu, "Lenguaje1"},
            {LanguageCommand(*form, Language::Espanol), "Espaol1"},
            {LanguageCommand(*form, Language::English), "English1"},
            {LanguageCommand(*form, Language::Italiano), "Italiano1"},
            {LanguageCommand(*form, Language::Portugues), "Portugus1"},
            {LanguageCommand(*form, Language::Francais), "Franais1"},
            {LanguageCommand(*form, Language::Deutsch), "Deutsch1"},
            {LanguageCommand(*form, Language::Valencia), "Valencia1"},
            {form->helpMenu, "Ayuda1"},
            {form->helpCommand, "SobreBrixo1"},
            {form->helpSeparator, "N1"},
            {form->aboutCommand, "Acercade1"},
            {form->exitCommand, "Salir1"},
            {form, "Form1"},
            {&windows->help, "Form2"},
            {windows->help.helpText, "Memo1"},
            {&windows->about, "Form3"},
            {windows->about.aboutPanel, "Brixo"},
            {windows->about.logo, "Image1"},
            {windows->about.creditsText, "Memo1"},
        };
        // clang-format on
        for (const auto& [member, name] : members) {
            QVERIFY2(member, name);
            QCOMPARE(member->objectName(), QString::fromLatin1(name));
        }
    }

    // Each slot's target carries the design name the slot is keyed by, and a
    // language command changes each of the twenty as its row says.
    void everyCaptionSlotReachesALiveTarget()
    {
        const auto shown = [](const QObject* target) {
            if (auto* item = qobject_cast<const QAction*>(target))
                return MenuCaption(item);
            if (auto* window = qobject_cast<const FixedSizeWindow*>(target))
                return window->windowTitle();
            return ControlCaption(qobject_cast<const QWidget*>(target));
        };
        const auto writes = brixo::CaptionWrites(brixo::Captions(brixo::Language::English), brixo::PublisherSiteHost);
        QCOMPARE(writes.size(), std::size_t(20));
        for (const brixo::CaptionWrite& write : writes) {
            const QObject* target = form->CaptionTarget(write.slot);
            QVERIFY2(target, brixo::DesignName(write.slot).data());
            QCOMPARE(target->objectName(), Utf8(brixo::DesignName(write.slot)));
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
        RecordedBoxes boxes;
        CountingLauncher launcher;
        MainWindow alone(launcher);
        QVERIFY(!alone.CaptionTarget(brixo::CaptionSlot::HelpWindowTitle));
        LanguageCommand(alone, brixo::Language::English)->trigger();
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text, QStringLiteral("no target for the caption of Form2."));
        QCOMPARE(alone.newCommand->text(), QStringLiteral("&Nuevo"));
        QCOMPARE(alone.turnsLabel->text(), QStringLiteral("Vueltas de manivela"));

        alone.helpCommand->trigger();
        QCOMPARE(boxes.shown.size(), 2);
    }

    void colouredControlsFillWithTheirColour_data()
    {
        QTest::addColumn<QColor>("colour");
        const QColor yellow(255, 255, 0), green(0, 128, 0);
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
        const QImage picture = control->grab().toImage();
        // A corner pixel away from text and border shows the fill.
        const QPoint inside = qobject_cast<EditField*>(control) ? QPoint(control->width() - 4, 3) : QPoint(0, 0);
        QCOMPARE(picture.pixelColor(inside), colour);
        const QPalette::ColorRole text = qobject_cast<EditField*>(control) ? QPalette::Text : QPalette::WindowText;
        QCOMPARE(control->palette().color(text), QColor(Qt::black));
    }

    void clientAreaIsFixedUnderTheMenuBar()
    {
        ShowActive();
        QCOMPARE(form->Client()->geometry(), QRect(QPoint(0, form->menuBar->height()), QSize(857, 169)));
        const QSize size = form->size();
        QCOMPARE(size, QSize(857, 169 + form->menuBar->height()));
        QCOMPARE(form->minimumSize(), size);
        QCOMPARE(form->maximumSize(), size);
        form->resize(size + QSize(100, 100));
        QCOMPARE(form->size(), size);
        form->showMaximized();
        QCOMPARE(form->size(), size);
    }

    void firstShowingCentresLaterShowingsKeepThePlace()
    {
        form->show();
        // The offscreen screen is 800 x 800 with a 2-pixel frame; the window is
        // 857 x 169 plus an 18-pixel menu bar. Too wide: the left edge stays at 0.
        QCOMPARE(form->frameGeometry(), QRect(0, 304, 861, 191));
        form->move(30, 40);
        form->hide();
        form->show();
        QCOMPARE(form->pos(), QPoint(30, 40));
    }

    void firstFocusSelectsEdit1AndTypingReplacesIt()
    {
        ShowActive();
        QCOMPARE(QApplication::focusWidget(), form->turnsField);
        QCOMPARE(form->turnsField->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(form->turnsField, QStringLiteral("155"));
        QCOMPARE(form->turnsField->text(), QStringLiteral("155"));
    }

    void tabWalksTheCycleAndSelectsWholeFields()
    {
        ShowActive();
        form->ratioField->setText(QStringLiteral("3,8"));
        const QList<QWidget*> cycle = {form->ratioField,   form->diameterField, form->resultField,
                                       form->resultButton, form->webButton,     form->exampleResultButton,
                                       form->turnsField};
        for (QWidget* expected : cycle) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form->exampleResultButton);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form->ratioField);
        QCOMPARE(form->ratioField->selectedText(), QStringLiteral("3,8"));
    }

    void mouseClickPutsTheCaretWithoutSelecting()
    {
        ShowActive();
        form->ratioField->setText(QStringLiteral("12345"));
        QTest::mouseClick(form->ratioField, Qt::LeftButton, {}, QPoint(form->ratioField->width() - 4, 10));
        QCOMPARE(QApplication::focusWidget(), form->ratioField);
        QVERIFY(!form->ratioField->hasSelectedText());
        QCOMPARE(form->ratioField->cursorPosition(), 5);
    }

    void selectionIsNotShownWhileTheWindowIsInactive()
    {
        ShowActive();
        QCOMPARE(form->turnsField->selectedText(), QStringLiteral("0"));
        const auto showsHighlight = [this] {
            const QImage picture = form->turnsField->grab().toImage();
            const QColor highlight = form->turnsField->palette().color(QPalette::Active, QPalette::Highlight);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (picture.pixelColor(x, y) == highlight)
                        return true;
            return false;
        };
        QVERIFY(showsHighlight());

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
        form->ratioField->setText(QStringLiteral("12345"));
        QCoreApplication::processEvents();
        QVERIFY(!form->ratioField->hasFocus());
        PaintCounter edit2(form->ratioField);

        QWidget other;
        other.setGeometry(form->geometry().translated(form->frameGeometry().width() + 20, 0));
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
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
        QTest::newRow("5 MB pasted") << QString() << 5 * 1024 * 1024 << bound;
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
        for (EditField* field : {form->turnsField, form->resultField}) {
            field->setFocus(Qt::TabFocusReason);
            field->setText(before);
            field->end(false);
            QApplication::clipboard()->setText(QString(pasted, u'9'));
            field->paste();
            QCOMPARE(field->text().size(), kept);
            QVERIFY(field->text().startsWith(before));
        }
        QVERIFY(!form->resultField->isReadOnly());
    }

    void enterInAFieldPressesNothing()
    {
        ShowActive();
        form->turnsField->setText(QStringLiteral("155"));
        form->ratioField->setText(QStringLiteral("3.8"));
        form->diameterField->setText(QStringLiteral("7"));
        for (auto key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(form->turnsField, key);
        QCOMPARE(form->resultField->text(), QStringLiteral("0"));
        QVERIFY(windows->launcher.opened.isEmpty());
    }

    void focusedButtonIsPressedBySpaceAndEnter()
    {
        ShowActive();
        form->webButton->setFocus(Qt::TabFocusReason);
        for (auto key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(form->webButton, key);
        QCOMPARE(windows->launcher.opened.size(), 3);
    }

    void newSetsTheFourFieldsToZeroAndNothingElse()
    {
        ShowActive();
        LanguageCommand(*form, brixo::Language::English)->trigger();
        for (EditField* field : {form->turnsField, form->ratioField, form->diameterField, form->resultField})
            field->setText(QStringLiteral("12"));
        form->diameterField->setFocus(Qt::TabFocusReason);
        form->newCommand->trigger();
        for (EditField* field : {form->turnsField, form->ratioField, form->diameterField, form->resultField})
            QCOMPARE(field->text(), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), form->diameterField);
        QCOMPARE(form->turnsLabel->text(), QStringLiteral("Laps from crank"));
        QCOMPARE(form->exampleTurns->text(), QStringLiteral("155"));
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
        form->ratioField->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(form->ratioField, QStringLiteral("38"));
        if (byAccessKey)
            QTest::keyClick(form, Qt::Key_N, Qt::AltModifier);
        else
            form->newCommand->trigger();
        QTRY_COMPARE(QApplication::focusWidget(), form->ratioField);
        QTest::keyClicks(form->ratioField, QStringLiteral("7"));
        QCOMPARE(form->ratioField->text(), QStringLiteral("7"));
        QVERIFY(!form->turnsField->hasSelectedText());
    }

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
        RecordedBoxes boxes;
        form->turnsField->setText(turns);
        form->ratioField->setText(ratio);
        form->diameterField->setText(diameter);
        form->resultButton->click();
        QCOMPARE(form->resultField->text(), result);
        if (report.isEmpty()) {
            QVERIFY(boxes.shown.isEmpty());
        } else {
            QCOMPARE(boxes.shown.size(), 1);
            QCOMPARE(boxes.shown[0].caption, QStringLiteral("Tool"));
            QCOMPARE(boxes.shown[0].text, report);
        }
        QCOMPARE(form->exampleResult->text(), QStringLiteral("132"));
    }

    void exampleResultButtonDoesNothing()
    {
        form->exampleResultButton->click();
        QCOMPARE(form->resultField->text(), QStringLiteral("0"));
        QVERIFY(windows->launcher.opened.isEmpty());
    }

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
        form->RunCreateHandler();
        QCOMPARE(windows->launcher.opened, QList<QUrl>{QUrl(Utf8(brixo::PublisherSiteAddress))});
        ShowActive();
        form->webButton->click();
        QCOMPARE(windows->launcher.opened.size(), 2);

        QSignalSpy closed(form, &MainWindow::Closed);
        if (how == 0) {
            form->exitCommand->trigger();
        } else if (how == 1) {
            form->close();
        } else {
            QCloseEvent request;
            QCoreApplication::sendEvent(form->windowHandle(), &request);
        }
        QCOMPARE(windows->launcher.opened.size(), 3);
        QCOMPARE(closed.size(), 1);
        QVERIFY(!form->isVisible());
    }

    void menuTreeFollowsTheDesign()
    {
        const auto names = [](const QWidget* level) {
            QStringList result;
            for (const QAction* item : level->actions())
                result.append(item->objectName());
            return result;
        };
        QCOMPARE(names(form->menuBar), QStringList({"Nuevo1", "Lenguaje1", "Ayuda1", "Salir1"}));
        QCOMPARE(names(form->languageMenu->menu()),
                 QStringList({"Espaol1", "English1", "Italiano1", "Portugus1", "Franais1", "Deutsch1", "Valencia1"}));
        QCOMPARE(names(form->helpMenu->menu()), QStringList({"SobreBrixo1", "N1", "Acercade1"}));
        QVERIFY(form->helpSeparator->isSeparator());
        QVERIFY(!form->newCommand->menu());
        QVERIFY(!form->exitCommand->menu());
        for (const QAction* item : form->findChildren<QAction*>())
            QVERIFY2(item->shortcut().isEmpty() && !item->isCheckable(), qPrintable(item->objectName()));
    }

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
        QVERIFY(!MenuCaption(item).contains(u'&'));
    }

    void languageCommandAppliesItsRowEverywhere()
    {
        const HelpWindow& help = windows->help;
        const AboutWindow& about = windows->about;
        form->resultField->setText(QStringLiteral("129.4622"));
        const QString title = QStringLiteral("BRIXO v1.1 Program to measure the sent meters by ONDAVERA (%1)")
                                  .arg(Utf8(brixo::PublisherSiteHost));

        LanguageCommand(*form, brixo::Language::English)->trigger();

        for (const QWidget* window : {static_cast<const QWidget*>(form), static_cast<const QWidget*>(&help),
                                      static_cast<const QWidget*>(&about)})
            QCOMPARE(window->windowTitle(), title);
        QCOMPARE(form->newCommand->text(), QStringLiteral("&New"));
        QCOMPARE(form->helpMenu->text(), QStringLiteral("&Help"));
        QCOMPARE(form->exitCommand->text(), QStringLiteral("&Exit"));
        QCOMPARE(form->aboutCommand->text(), QStringLiteral("&About Brixo..."));
        QCOMPARE(form->languageMenu->text(), QStringLiteral("&Lenguaje/Language/Lingua/Sprache/Langue"));
        QCOMPARE(form->diameterLabel->geometry(), QRect(8, 64, 98, 13));
        QCOMPARE(form->turnsField->accessibleName(), QStringLiteral("Laps from crank"));
        QCOMPARE(form->exampleResultButton->text(), QStringLiteral("Result"));
        QCOMPARE(form->examplePanel->title(), QStringLiteral("Example"));
        QCOMPARE(form->resultField->text(), QStringLiteral("129.4622"));
        QCOMPARE(form->turnsPanel->size(), QSize(425, 137));
    }

    void fieldsAreNamedByTheirLabelsAndTextsByTheirCommands()
    {
        QCOMPARE(windows->help.helpText->accessibleName(), QStringLiteral("Sobre Brixo"));
        QCOMPARE(windows->about.creditsText->accessibleName(), QStringLiteral("Acerca de..."));
        QCOMPARE(form->turnsField->accessibleName(), QStringLiteral("Vueltas de manivela"));
        QCOMPARE(form->ratioField->accessibleName(), QStringLiteral("Ratio del carrete"));
        QCOMPARE(form->diameterField->accessibleName(), QStringLiteral("Diametro de tambor"));
        QCOMPARE(form->resultField->accessibleName(), QStringLiteral("Resultado"));
        QCOMPARE(form->resultField->accessibleDescription(), QStringLiteral("metros"));
    }

    void designTitle()
    {
        QCOMPARE(form->windowTitle(),
                 QStringLiteral("BRIXO v1.1 Programa para medir los metros lanzados by ONDAVERA (%1)")
                     .arg(Utf8(brixo::PublisherSiteHost)));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
