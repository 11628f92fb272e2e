/*
 * Drives the real help and about windows and checks their layout, text fields, modality and logo.
 * Each test builds its own windows, so nothing typed in one test reaches the next. Most tests hand
 * ShowModalAndInspect a lambda that works on the window while it is up, then check afterwards what
 * the showing left behind. Tests that run for both windows take a Shown value from their data rows
 * and pick the window through HelpAndAbout. Before every row a line edit is shown and made active,
 * so that activation and blocked keys can be checked against it.
 */
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include "app/design_look.h"
#include "brixo/config.h"
#include "resources/embedded.h"
#include "tests/support/window_test_support.h"
#include "ui/about_window.h"
#include "ui/controls.h"
#include "ui/help_window.h"
#include "ui/jpeg_decoder.h"
#include "ui/text_area.h"

using namespace brixo;

namespace {

enum class Shown {
    Help,
    About
};

// Both windows, built as start-up builds them; a test row picks the one it shows.
struct HelpAndAbout {
    HelpWindow help;
    AboutWindow about;

    // Returns the common base, so a test can treat both windows alike. The reference is good only
    // while this object lives.
    FixedSizeWindow& operator[](Shown shown)
    {
        if (shown == Shown::Help)
            return help;
        return about;
    }
};

// One row per window: help's text always shows a vertical scroll bar, about's none.
void AddEachWindow()
{
    // The column names must match the QFETCH names in the tests. A test that has no use for
    // verticalScrollBar simply does not fetch it.
    QTest::addColumn<Shown>("window");
    QTest::addColumn<bool>("verticalScrollBar");
    QTest::newRow("help") << Shown::Help << true;
    QTest::newRow("about") << Shown::About << false;
}

// Both windows call their text field Memo1. findChild searches all levels, so it does not matter
// that the field sits in ClientArea in one window and in Brixo in the other.
QPlainTextEdit* TextField(FixedSizeWindow& window)
{
    return window.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
}

QString DesignTitle()
{
    return QStringLiteral("BRIXO v1.0 Programa para medir los metros lanzados by ONDAVERA (") +
           QString::fromStdString(std::string(brixo::PublisherSiteHost)) + QLatin1Char(')');
}

}  // namespace

// Lets Shown be the type of a test data column. It has to stand at global scope, before the first
// use of the type in addColumn or QFETCH that is compiled.
Q_DECLARE_METATYPE(Shown)

class HelpAboutWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void memosWrapScrollAndTakeKeys_data();
    void memosWrapScrollAndTakeKeys();
    void pastesAreCutAtTheTextLength_data();
    void pastesAreCutAtTheTextLength();
    void helpFirstOpensAtTheSpanishHeading();
    void aboutFirstOpensWithTheCaretAfterTheCredits();
    void laterShowingsKeepTextCaretSelectionScrollAndPlace();
    void modalShowingBlocksTheMainWindowAndIgnoresEscapeAndEnter_data();
    void modalShowingBlocksTheMainWindowAndIgnoresEscapeAndEnter();
    void logoIsDrawnAtItsNaturalSizeOnTheHighlightColour();

private:
    // Stands in for the main window: shown and active before each showing.
    std::unique_ptr<QLineEdit> mainWindow_;
};

void HelpAboutWindowsTest::initTestCase()
{
    // Runs once, before any window of these tests is built, so all of them are built with the look
    // already applied.
    UseDesignLook(*qApp);
}

// Runs before each data row, not just before each test function. If the wait for activation fails,
// Qt Test does not run the row.
void HelpAboutWindowsTest::init()
{
    mainWindow_ = std::make_unique<QLineEdit>();
    mainWindow_->setObjectName(QStringLiteral("Form1"));
    mainWindow_->show();
    mainWindow_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow_.get()));
}

// Runs after a failed row too, so an old line edit never competes for activation with the one the
// next init makes.
void HelpAboutWindowsTest::cleanup()
{
    mainWindow_.reset();
}

void HelpAboutWindowsTest::controlsStandWhereDesigned_data()
{
    QTest::addColumn<Shown>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QSize>("clientArea");
    // clang-format off
    QTest::newRow("help: Memo1 is the client area")
        << Shown::Help << "Memo1" << "ClientArea" << QRect(0, 0, 450, 600) << QSize(450, 600);
    QTest::newRow("about: Brixo is the client area")
        << Shown::About << "Brixo" << "ClientArea" << QRect(0, 0, 329, 289) << QSize(329, 289);
    // Positions are relative to the parent. The control leaves 8 pixels on either side of the
    // panel: 8 + 313 + 8 = 329. It is two pixels wider than the 311 pixel logo, which the logo
    // test below relies on.
    QTest::newRow("about: Image1 in Brixo")
        << Shown::About << "Image1" << "Brixo" << QRect(8, 16, 313, 161) << QSize(329, 289);
    QTest::newRow("about: Memo1 in Brixo")
        << Shown::About << "Memo1" << "Brixo" << QRect(48, 192, 225, 89) << QSize(329, 289);
    // clang-format on
}

// The windows are never shown here, so sizes, title and positions must already be right after
// construction.
void HelpAboutWindowsTest::controlsStandWhereDesigned()
{
    QFETCH(Shown, window);
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QSize, clientArea);
    HelpAndAbout windows;
    FixedSizeWindow& form = windows[window];
    QCOMPARE(form.Client()->size(), clientArea);
    QCOMPARE(form.windowTitle(), DesignTitle());
    const auto* control = form.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
}

void HelpAboutWindowsTest::memosWrapScrollAndTakeKeys_data()
{
    AddEachWindow();
}

void HelpAboutWindowsTest::memosWrapScrollAndTakeKeys()
{
    QFETCH(Shown, window);
    QFETCH(bool, verticalScrollBar);
    HelpAndAbout windows;
    FixedSizeWindow& form = windows[window];
    QPlainTextEdit* memo = TextField(form);
    const bool inspected = ShowModalAndInspect(form, [&] {
        QCOMPARE(memo->verticalScrollBar()->isVisible(), verticalScrollBar);
        QVERIFY(!memo->horizontalScrollBar()->isVisible());

        // The two windows open with the caret in different places, help at the start and about at
        // the end, so it is set before typing.
        memo->moveCursor(QTextCursor::Start);
        const QString before = memo->toPlainText();
        // The expected text holds no tab character: Tab must leave the text alone, Return adds the
        // line break and the letters follow it. QTest hands each key to the memo itself, wherever
        // the focus is.
        QTest::keyClick(memo, Qt::Key_Tab);
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("zz"));
        QCOMPARE(memo->toPlainText(), QStringLiteral("\nzz") + before);

        // A line without blanks wider than the field still wraps rather than scrolling sideways.
        const QString longWord(400, QLatin1Char('w'));
        memo->setPlainText(QStringLiteral("a few words ") + longWord);
        QCoreApplication::processEvents();
        // If lines broke only at blanks, the short words would fill one line and the long word a
        // second. A third line shows that the word itself was broken.
        QVERIFY(memo->document()->firstBlock().layout()->lineCount() > 2);
    });
    QVERIFY(inspected);
}

void HelpAboutWindowsTest::pastesAreCutAtTheTextLength_data()
{
    AddEachWindow();
}

// A line of megabytes would take minutes to wrap.
void HelpAboutWindowsTest::pastesAreCutAtTheTextLength()
{
    QFETCH(Shown, window);
    HelpAndAbout windows;
    FixedSizeWindow& form = windows[window];
    QPlainTextEdit* memo = TextField(form);
    // Shown, so that the window's own text is there before the paste.
    const bool inspected = ShowModalAndInspect(form, [&] {
        const QString before = memo->toPlainText();
        QVERIFY(!before.isEmpty());
        const int bound = TextArea::TextLength;
        // Over five million characters, so that the paste is far longer than the room left in the
        // field.
        QApplication::clipboard()->setText(QString(5 * 1024 * 1024, u'9'));
        memo->moveCursor(QTextCursor::End);
        memo->paste();
        // The existing text stays whole and only the front of the paste that still fits is added.
        // With a bound of 1000 and 300 characters present, 700 nines would be expected.
        QCOMPARE(memo->toPlainText(), before + QString(bound - before.size(), u'9'));

        // Selected text is replaced, so it must not count against the bound: the whole length is
        // free for the paste.
        memo->selectAll();
        memo->paste();
        QCOMPARE(memo->toPlainText(), QString(bound, u'9'));

        // A full field must still accept a shorter replacement.
        QApplication::clipboard()->setText(QStringLiteral("short"));
        memo->selectAll();
        memo->paste();
        QCOMPARE(memo->toPlainText(), QStringLiteral("short"));
    });
    QVERIFY(inspected);
}

void HelpAboutWindowsTest::helpFirstOpensAtTheSpanishHeading()
{
    HelpWindow help;
    QPlainTextEdit* memo = TextField(help);
    const bool inspected = ShowModalAndInspect(help, [&] {
        QCOMPARE(QApplication::focusWidget(), memo);
        QVERIFY(memo->toPlainText().startsWith(QStringLiteral("ESPAÑOL\n\nBienvenidos")));
        QCOMPARE(memo->textCursor().position(), 0);
        QVERIFY(!memo->textCursor().hasSelection());
        QCOMPARE(memo->verticalScrollBar()->value(), 0);
        // Shows that the text is longer than the view, without which the scroll value of 0 would
        // prove nothing.
        QVERIFY(memo->verticalScrollBar()->maximum() > 0);
    });
    QVERIFY(inspected);
    // The modal test sees 0 while a window is up; 2 is the result once the showing has ended.
    QCOMPARE(help.ModalResult(), 2);
    QVERIFY(!help.isVisible());
}

void HelpAboutWindowsTest::aboutFirstOpensWithTheCaretAfterTheCredits()
{
    AboutWindow about;
    QPlainTextEdit* memo = TextField(about);
    // Six line breaks make seven blocks, the last one empty. The caret after the last break is
    // therefore in block 6, counted from 0.
    const QString credits = QStringLiteral("      Brixo v1.0 diseñado por Ramón Vidal\n\n webmaster de ") +
                            QString::fromStdString(std::string(brixo::PublisherSiteHost)) +
                            QStringLiteral("\n\n           Realizado en Enero del 2006\n\n");
    const bool inspected = ShowModalAndInspect(about, [&] {
        QCOMPARE(QApplication::focusWidget(), memo);
        QCOMPARE(memo->toPlainText(), credits);
        QCOMPARE(memo->textCursor().position(), credits.size());
        QCOMPARE(memo->textCursor().blockNumber(), 6);  // the empty seventh row
        QVERIFY(!memo->textCursor().hasSelection());
        // The six credit lines are all in sight, the first one included.
        for (int row = 0; row < 6; ++row) {
            // cursorRect is in viewport coordinates, so a row scrolled out above has a negative
            // top. On failure the message names the row.
            const QRect rect = memo->cursorRect(QTextCursor(memo->document()->findBlockByNumber(row)));
            QVERIFY2(rect.top() >= 0 && rect.bottom() < memo->viewport()->height(), qPrintable(QString::number(row)));
        }

        // Typing comes after the checks above because it changes the text and moves the caret.
        QTest::keyClicks(memo, QStringLiteral("ok"));
        QVERIFY(memo->toPlainText().endsWith(QStringLiteral("2006\n\nok")));
        QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(memo->textCursor().position(), 0);
    });
    QVERIFY(inspected);
}

// Shows the same HelpWindow object twice. The first showing changes everything a user can change,
// the second expects to find it all unchanged.
void HelpAboutWindowsTest::laterShowingsKeepTextCaretSelectionScrollAndPlace()
{
    HelpWindow help;
    QPlainTextEdit* memo = TextField(help);
    QPoint place;
    int scroll = 0;
    const bool firstInspected = ShowModalAndInspect(help, [&] {
        // The first showing starts with the caret at 0, so the letters land before the heading and
        // the later text begins with both.
        QTest::keyClicks(memo, QStringLiteral("nota "));
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(2000);
        cursor.setPosition(2010, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        // Must follow setTextCursor, which scrolls to bring the caret into view and would undo
        // this position.
        memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum() / 2);
        // Reads back what the bar really took, which is what the second showing is compared with.
        scroll = memo->verticalScrollBar()->value();
        help.move(help.pos() + QPoint(17, 9));
        place = help.pos();
    });
    QVERIFY(firstInspected);
    QVERIFY(scroll > 0);
    // Activation returns asynchronously; the second showing starts only once the main window is
    // active again, as it was before the first.
    QTRY_COMPARE(QApplication::activeWindow(), mainWindow_.get());
    const bool laterInspected = ShowModalAndInspect(help, [&] {
        QVERIFY(memo->toPlainText().startsWith(QStringLiteral("nota ESPAÑOL")));
        QCOMPARE(memo->textCursor().anchor(), 2000);
        QCOMPARE(memo->textCursor().position(), 2010);
        QCOMPARE(memo->verticalScrollBar()->value(), scroll);
        QCOMPARE(help.pos(), place);
        QCOMPARE(QApplication::focusWidget(), memo);
    });
    QVERIFY(laterInspected);
}

void HelpAboutWindowsTest::modalShowingBlocksTheMainWindowAndIgnoresEscapeAndEnter_data()
{
    AddEachWindow();
}

void HelpAboutWindowsTest::modalShowingBlocksTheMainWindowAndIgnoresEscapeAndEnter()
{
    QFETCH(Shown, window);
    QLineEdit& mainWindow = *mainWindow_;
    HelpAndAbout windows;
    FixedSizeWindow& form = windows[window];

    const bool inspected = ShowModalAndInspect(form, [&] {
        QCOMPARE(QApplication::activeModalWidget(), &form);
        QTRY_COMPARE(QApplication::activeWindow(), &form);
        // The key goes to the QWindow, so it passes through Qt's own routing, where a modal window
        // blocks it. Sent to the widget it would arrive regardless.
        QTest::keyClick(mainWindow.windowHandle(), Qt::Key_A);
        QCOMPARE(mainWindow.text(), QString());
        QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
        QTest::keyClick(form.windowHandle(), Qt::Key_Return);
        QTest::keyClick(form.windowHandle(), Qt::Key_Enter);
        // Lets anything the three keys may have queued, such as a close, happen before the window
        // is checked.
        QCoreApplication::processEvents();
        QVERIFY(form.isVisible());
        QCOMPARE(form.ModalResult(), 0);
    });
    QVERIFY(inspected);
    QVERIFY(!form.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &mainWindow);
    // The same key now arrives, which shows that the earlier empty text came from the blocking and
    // not from a key that never works.
    QTest::keyClick(mainWindow.windowHandle(), Qt::Key_A);
    QCOMPARE(mainWindow.text(), QStringLiteral("a"));
}

void HelpAboutWindowsTest::logoIsDrawnAtItsNaturalSizeOnTheHighlightColour()
{
    AboutWindow about;
    const QImage logo = DecodeJpeg(brixo::resources::LogoJpeg()).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(logo.size(), QSize(311, 161));
    const bool inspected = ShowModalAndInspect(about, [&] {
        const QImage box = about.aboutPanel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // 8, 16 is where Image1 stands in Brixo. These coordinates fit the grabbed pixels only at
        // a device pixel ratio of 1. Both images are RGB32, so only their pixels can differ.
        QCOMPARE(box.copy(8, 16, 311, 161), logo);
        const QRgb white = qRgb(255, 255, 255);
        for (int y = 16; y < 16 + 161; ++y) {
            // The logo covers columns 8 to 318 and the control reaches to 320, so 319 and 320 are
            // the two columns the picture leaves free.
            QCOMPARE(box.pixel(319, y), white);
            QCOMPARE(box.pixel(320, y), white);
        }
        QCOMPARE(box.pixel(2, 2), white);      // above the frame line
        // The logo ends at row 176 and the memo starts at 192, so row 185 lies in the gap.
        QCOMPARE(box.pixel(100, 185), white);  // the interior between logo and credits
    });
    QVERIFY(inspected);
}

QTEST_MAIN(HelpAboutWindowsTest)
#include "help_about_windows_test.moc"
