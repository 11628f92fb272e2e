// The main window against its design: controls, colours, size and place,
// focus and keys, the commands and the launches of the publisher's address.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <memory>

#include "brixo/config.h"
#include "tests/support/window_test_support.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/controls.h"
#include "ui/menu_captions.h"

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
    CountingLauncher launcher;
    std::unique_ptr<TForm1> form;

    void ShowActive()
    {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

private slots:
    void initTestCase() { PrepareWindowTests(); }
    void init()
    {
        launcher.opened.clear();
        form = std::make_unique<TForm1>(launcher);
    }
    void cleanup() { form.reset(); }

    void controlsFollowTheDesign_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        const auto row = [](const char* name, const char* parent, int x, int y, int w, int h, const QString& caption) {
            QTest::newRow(name) << QString::fromLatin1(parent) << QRect(x, y, w, h) << caption;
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
        if (auto* field = qobject_cast<const TEdit*>(control))
            QCOMPARE(field->text(), caption);
        else
            QCOMPARE(ControlCaption(control), caption);
    }

    void membersAreTheNamedControls()
    {
        const std::pair<QObject*, const char*> members[] = {
            {form->MainMenu1, "MainMenu1"}, {form->Nuevo1, "Nuevo1"}, {form->Ayuda1, "Ayuda1"},
            {form->Edit4, "Edit4"},         {form->Label11, "Label11"}, {form->N1, "N1"},
            {form->Valencia1, "Valencia1"}, {form->Button3, "Button3"},
        };
        for (const auto& [member, name] : members) {
            QVERIFY(member);
            QCOMPARE(member->objectName(), QString::fromLatin1(name));
        }
    }

    void colouredControlsFillWithTheirColour_data()
    {
        QTest::addColumn<QColor>("colour");
        const QColor yellow(255, 255, 0), green(0, 128, 0);
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Label1", "Label12", "Label13"})
            QTest::newRow(name) << yellow;
        for (const char* name : {"Edit4", "Label14"})
            QTest::newRow(name) << green;
    }
    void colouredControlsFillWithTheirColour()
    {
        QFETCH(QColor, colour);
        auto* control = form->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        const QImage picture = control->grab().toImage();
        // A corner pixel away from text and border shows the fill.
        const QPoint inside = qobject_cast<TEdit*>(control) ? QPoint(control->width() - 4, 3) : QPoint(0, 0);
        QCOMPARE(picture.pixelColor(inside), colour);
        const QPalette::ColorRole text = qobject_cast<TEdit*>(control) ? QPalette::Text : QPalette::WindowText;
        QCOMPARE(control->palette().color(text), QColor(Qt::black));
    }

    void clientAreaIsFixedUnderTheMenuBar()
    {
        ShowActive();
        QCOMPARE(form->Client()->geometry(), QRect(QPoint(0, form->MainMenu1->height()), QSize(857, 169)));
        const QSize size = form->size();
        QCOMPARE(size, QSize(857, 169 + form->MainMenu1->height()));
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
        QCOMPARE(QApplication::focusWidget(), form->Edit1);
        QCOMPARE(form->Edit1->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(form->Edit1, QStringLiteral("155"));
        QCOMPARE(form->Edit1->text(), QStringLiteral("155"));
    }

    void tabWalksTheCycleAndSelectsWholeFields()
    {
        ShowActive();
        form->Edit2->setText(QStringLiteral("3,8"));
        const QList<QWidget*> cycle = {form->Edit2, form->Edit3, form->Edit4, form->Button2,
                                       form->Button1, form->Button3, form->Edit1};
        for (QWidget* expected : cycle) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form->Button3);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form->Edit2);
        QCOMPARE(form->Edit2->selectedText(), QStringLiteral("3,8"));
    }

    void mouseClickPutsTheCaretWithoutSelecting()
    {
        ShowActive();
        form->Edit2->setText(QStringLiteral("12345"));
        QTest::mouseClick(form->Edit2, Qt::LeftButton, {}, QPoint(form->Edit2->width() - 4, 10));
        QCOMPARE(QApplication::focusWidget(), form->Edit2);
        QVERIFY(!form->Edit2->hasSelectedText());
        QCOMPARE(form->Edit2->cursorPosition(), 5);
    }

    void selectionIsNotShownWhileTheWindowIsInactive()
    {
        ShowActive();
        QCOMPARE(form->Edit1->selectedText(), QStringLiteral("0"));
        const auto showsHighlight = [this] {
            const QImage picture = form->Edit1->grab().toImage();
            const QColor highlight = form->Edit1->palette().color(QPalette::Active, QPalette::Highlight);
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
        form->Edit2->setText(QStringLiteral("12345"));
        QCoreApplication::processEvents();
        QVERIFY(!form->Edit2->hasFocus());
        PaintCounter edit2(form->Edit2);

        QWidget other;
        other.setGeometry(form->geometry().translated(form->frameGeometry().width() + 20, 0));
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCoreApplication::processEvents();
        QCOMPARE(edit2.paints, 0);
    }

    void fieldsTakeAnyLengthAndTheResultFieldIsEditable()
    {
        const QString longText(40000, u'9');
        form->Edit1->setText(longText);
        QCOMPARE(form->Edit1->text(), longText);
        QVERIFY(!form->Edit4->isReadOnly());
    }

    void enterInAFieldPressesNothing()
    {
        ShowActive();
        form->Edit1->setText(QStringLiteral("155"));
        form->Edit2->setText(QStringLiteral("3.8"));
        form->Edit3->setText(QStringLiteral("7"));
        for (auto key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(form->Edit1, key);
        QCOMPARE(form->Edit4->text(), QStringLiteral("0"));
        QVERIFY(launcher.opened.isEmpty());
    }

    void focusedButtonIsPressedBySpaceAndEnter()
    {
        ShowActive();
        form->Button1->setFocus(Qt::TabFocusReason);
        for (auto key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(form->Button1, key);
        QCOMPARE(launcher.opened.size(), 3);
    }

    void newSetsTheFourFieldsToZeroAndNothingElse()
    {
        ShowActive();
        form->English1->trigger();
        for (TEdit* field : {form->Edit1, form->Edit2, form->Edit3, form->Edit4})
            field->setText(QStringLiteral("12"));
        form->Edit3->setFocus(Qt::TabFocusReason);
        form->Nuevo1->trigger();
        for (TEdit* field : {form->Edit1, form->Edit2, form->Edit3, form->Edit4})
            QCOMPARE(field->text(), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), form->Edit3);
        QCOMPARE(form->Label2->text(), QStringLiteral("Laps from crank"));
        QCOMPARE(form->Label1->text(), QStringLiteral("155"));
    }

    void resultWritesTheMetresOnlyOnSuccess_data()
    {
        QTest::addColumn<QString>("turns");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("report");
        QTest::newRow("example") << "155" << "3.8" << "7" << "129.4622" << "";
        QTest::newRow("not a number") << "155" << "tres" << "7" << "0" << "Invalid variant type conversion.";
        QTest::newRow("out of range") << "1e300" << "1" << "1" << "0" << "Invalid floating point operation.";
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
        form->Edit1->setText(turns);
        form->Edit2->setText(ratio);
        form->Edit3->setText(diameter);
        form->Button2->click();
        QCOMPARE(form->Edit4->text(), result);
        if (report.isEmpty()) {
            QVERIFY(boxes.shown.isEmpty());
        } else {
            QCOMPARE(boxes.shown.size(), 1);
            QCOMPARE(boxes.shown[0].caption, QStringLiteral("Tool"));
            QCOMPARE(boxes.shown[0].text, report);
        }
        QCOMPARE(form->Label14->text(), QStringLiteral("132"));
    }

    void exampleResultButtonDoesNothing()
    {
        form->Button3->click();
        QCOMPARE(form->Edit4->text(), QStringLiteral("0"));
        QVERIFY(launcher.opened.isEmpty());
    }

    void addressOpensAtCreationWebButtonAndEveryClose_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Exit command") << 0;
        QTest::newRow("close()") << 1;
        QTest::newRow("close box") << 2;
    }
    void addressOpensAtCreationWebButtonAndEveryClose()
    {
        QFETCH(int, how);
        form->DoCreate();
        QCOMPARE(launcher.opened, QList<QUrl>{QUrl(Utf8(brixo::PublisherSiteAddress))});
        ShowActive();
        form->Button1->click();
        QCOMPARE(launcher.opened.size(), 2);

        QSignalSpy closed(form.get(), &TForm1::Closed);
        if (how == 0) {
            form->Salir1->trigger();
        } else if (how == 1) {
            form->close();
        } else {
            QCloseEvent request;
            QCoreApplication::sendEvent(form->windowHandle(), &request);
        }
        QCOMPARE(launcher.opened.size(), 3);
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
        QCOMPARE(names(form->MainMenu1), QStringList({"Nuevo1", "Lenguaje1", "Ayuda1", "Salir1"}));
        QCOMPARE(names(form->Lenguaje1->menu()), QStringList({"Espaol1", "English1", "Italiano1", "Portugus1",
                                                                "Franais1", "Deutsch1", "Valencia1"}));
        QCOMPARE(names(form->Ayuda1->menu()), QStringList({"SobreBrixo1", "N1", "Acercade1"}));
        QVERIFY(form->N1->isSeparator());
        QVERIFY(!form->Nuevo1->menu());
        QVERIFY(!form->Salir1->menu());
        for (const QAction* item : form->findChildren<QAction*>())
            QVERIFY2(item->shortcut().isEmpty() && !item->isCheckable(), qPrintable(item->objectName()));
    }

    void menuShowsTheDesignAccessKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("Nuevo1") << "&Nuevo";
        QTest::newRow("Lenguaje1") << "&Lenguaje/Language/Lingua/Sprache/Langue";
        QTest::newRow("Ayuda1") << "&Ayuda";
        QTest::newRow("Salir1") << "&Salir";
        QTest::newRow("Espaol1") << "&Español";
        QTest::newRow("English1") << "E&nglish";
        QTest::newRow("Valencia1") << "&Valenciá";
        QTest::newRow("SobreBrixo1") << "&Sobre Brixo";
        QTest::newRow("Acercade1") << "&Acerca de...";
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
        TForm2 help;
        TForm3 about;
        Form2 = &help;
        Form3 = &about;
        form->Edit4->setText(QStringLiteral("129.4622"));
        const QString title = QStringLiteral("BRIXO v1.1 Program to measure the sent meters by ONDAVERA (%1)").arg(Utf8(brixo::PublisherSiteHost));

        form->English1->trigger();
        Form2 = nullptr;
        Form3 = nullptr;

        for (const QWidget* window : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(&help),
                                      static_cast<QWidget*>(&about)})
            QCOMPARE(window->windowTitle(), title);
        QCOMPARE(form->Nuevo1->text(), QStringLiteral("&New"));
        QCOMPARE(form->Ayuda1->text(), QStringLiteral("&Help"));
        QCOMPARE(form->Salir1->text(), QStringLiteral("&Exit"));
        QCOMPARE(form->Acercade1->text(), QStringLiteral("&About Brixo..."));
        QCOMPARE(form->Lenguaje1->text(), QStringLiteral("&Lenguaje/Language/Lingua/Sprache/Langue"));
        QCOMPARE(form->Label5->geometry(), QRect(8, 64, 98, 13));
        QCOMPARE(form->Edit1->accessibleName(), QStringLiteral("Laps from crank"));
        QCOMPARE(form->Button3->text(), QStringLiteral("Result"));
        QCOMPARE(form->GroupBox3->title(), QStringLiteral("Example"));
        QCOMPARE(form->Edit4->text(), QStringLiteral("129.4622"));
        QCOMPARE(form->GroupBox1->size(), QSize(425, 137));
    }

    void fieldsAreNamedByTheirLabels()
    {
        QCOMPARE(form->Edit1->accessibleName(), QStringLiteral("Vueltas de manivela"));
        QCOMPARE(form->Edit2->accessibleName(), QStringLiteral("Ratio del carrete"));
        QCOMPARE(form->Edit3->accessibleName(), QStringLiteral("Diametro de tambor"));
        QCOMPARE(form->Edit4->accessibleName(), QStringLiteral("Resultado"));
        QCOMPARE(form->Edit4->accessibleDescription(), QStringLiteral("metros"));
    }

    void designTitle()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("BRIXO v1.1 Programa para medir los metros lanzados by ONDAVERA (%1)")
                                          .arg(Utf8(brixo::PublisherSiteHost)));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
