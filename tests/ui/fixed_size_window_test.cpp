// The shared window base: modal showing, placement and the states it refuses.
#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "tests/support/window_test_support.h"
#include "ui/fixed_size_window.h"

using namespace brixo;

// Shows a fixed-size window modally and plainly, and checks its result, its place and its window
// states. Each test builds its own form, so no result or position carries over between tests. The
// modal tests act on the form from code that runs during the showing, then check what remains
// after it; the last test is driven by rows of asked and kept states.
class FixedSizeWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once, before the first test.
    void initTestCase() { PrepareWindowTests(); }

    void modalShowingBlocksTheMainWindowUntilAClose()
    {
        QWidget main;
        auto* button = new QPushButton(QStringLiteral("press"), &main);
        QSignalSpy pressed(button, &QPushButton::clicked);
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));

        FixedSizeWindow form(QSize(200, 100));
        // A failed check inside the lambda returns from the lambda only, not from the test method.
        const bool inspected = ShowModalAndInspect(form, [&] {
            QCOMPARE(QApplication::activeModalWidget(), &form);
            // Through the window system, where modality is enforced.
            QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
            QTest::keyClick(&form, Qt::Key_Escape);
            QTest::keyClick(&form, Qt::Key_Return);
            QVERIFY(form.isVisible());
            // Neither key has ended the showing: the result is still 0.
            QCOMPARE(form.ModalResult(), 0);
            QCloseEvent request;
            // Sent to the native window handle, as a close from the window system would come;
            // sendEvent delivers at once, so the result can be read on the next line.
            QCoreApplication::sendEvent(form.windowHandle(), &request);
            QCOMPARE(form.ModalResult(), 2);
        });
        QVERIFY(inspected);
        QCOMPARE(form.ModalResult(), 2);
        QCOMPARE(pressed.size(), 0);
        QVERIFY(!form.isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &main);
    }

    void laterShowingsKeepThePlaceAndResultEndsTheShowing()
    {
        FixedSizeWindow form(QSize(200, 100));
        // Armed before ShowModal, which holds this method until a result is set; the timer fires
        // during the showing.
        QTimer::singleShot(0, &form, [&] { form.SetModalResult(1); });
        QCOMPARE(form.ShowModal(), 1);
        // The offscreen screen is 800 x 800 and draws a 2-pixel frame: the
        // outer size 204 x 104 is centred at the first showing.
        QCOMPARE(form.frameGeometry(), QRect(298, 348, 204, 104));
        // Away from the centred 298, 348, so centring again at the second showing would change the
        // position.
        form.move(25, 35);
        const QPoint place = form.pos();
        // Differs from the first result, so a leftover 1 would fail the comparison.
        QTimer::singleShot(0, &form, [&] { form.SetModalResult(7); });
        QCOMPARE(form.ShowModal(), 7);
        QCOMPARE(form.pos(), place);
    }

    // An empty set of states is the normal state.
    void stretchingStatesReturnToTheNormalStateInPlace_data()
    {
        QTest::addColumn<Qt::WindowStates>("asked");
        QTest::addColumn<Qt::WindowStates>("kept");
        // clang-format off
        QTest::newRow("fullscreen") << Qt::WindowStates(Qt::WindowFullScreen) << Qt::WindowStates();
        QTest::newRow("maximised") << Qt::WindowStates(Qt::WindowMaximized) << Qt::WindowStates();
        QTest::newRow("minimised stays") << Qt::WindowStates(Qt::WindowMinimized)
                                         << Qt::WindowStates(Qt::WindowMinimized);
        // clang-format on
    }
    void stretchingStatesReturnToTheNormalStateInPlace()
    {
        QFETCH(const Qt::WindowStates, asked);
        QFETCH(const Qt::WindowStates, kept);
        FixedSizeWindow form(QSize(200, 100));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect frame = form.frameGeometry();
        // Set on the window handle, not the widget, so the widget has to follow a change made
        // beneath it.
        form.windowHandle()->setWindowStates(asked);
        // The states may settle only after further events, hence the retries; widget and handle
        // must end up agreeing.
        QTRY_COMPARE(form.windowState(), kept);
        QTRY_COMPARE(form.windowHandle()->windowStates(), kept);
        QCOMPARE(form.frameGeometry(), frame);
    }
};

QTEST_MAIN(FixedSizeWindowTest)
#include "fixed_size_window_test.moc"
