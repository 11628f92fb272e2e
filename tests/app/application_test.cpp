// The application: its title, its error reports and the creation and
// destruction of the windows at start-up and at the end.
#include <stdexcept>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/application_title.h"
#include "app/brixo.h"
#include "app/create_window.h"
#include "app/desktop_launcher.h"
#include "app/desktop_scaling.h"
#include "app/report_error.h"
#include "app/windows.h"
#include "tests/support/window_test_support.h"
#include "ui/handler_failures.h"
#include "ui/main_window.h"

using namespace brixo;

namespace {
// Throws from its constructor, so no object ever exists and the caller's pointer has to stay null.
struct WindowThatCannotBeBuilt : QWidget {
    WindowThatCannotBeBuilt() { throw brixo::EInvalidOp(); }
};

// Builds without trouble and fails afterwards: RunReportingFailures takes the exception inside
// RunCreateHandler, so it becomes a report and does not reach the caller.
struct WindowWhoseCreateHandlerFails : QWidget {
    void RunCreateHandler()
    {
        brixo::RunReportingFailures([] { throw std::runtime_error("no native window"); });
    }
};
}  // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase before the others,
// and calls a slot once per row of its _data twin. Several tests expect the caption "Tool", so a
// test that changes the application's title has to put it back.
class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PrepareWindowTests(); }

    // The rows fix the order of the steps: drop the folders, cut at the first full stop, keep the
    // first character, lower the rest. "/opt/TOOL.EXE" gives "TOOL.EXE", then "TOOL", then "Tool".
    void titleComesFromTheExecutableName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // clang-format off
        QTest::newRow("plain") << "/usr/bin/brixo" << "brixo";
        QTest::newRow("upper case") << "/opt/TOOL.EXE" << "Tool";
        QTest::newRow("cut at the first full stop") << "/opt/my.tool.exe" << "my";
        // The first full stop is also the first character, so nothing is left before it and the
        // title is empty.
        QTest::newRow("leading full stop") << "/opt/.hidden" << "";
        // Cutting the whole path at its first full stop would leave "/opt/v1"; the folders have to
        // go first.
        QTest::newRow("full stop in a folder") << "/opt/v1.1/BRIXO" << "Brixo";
        QTest::newRow("first character keeps its case") << "/opt/bRIXO" << "brixo";
        // Lowering ASCII letters alone would leave the final Ú as it is and give "ÑandÚ".
        QTest::newRow("letters beyond ASCII") << "/opt/ÑANDÚ.bin" << "Ñandú";
        // clang-format on
    }
    void titleComesFromTheExecutableName()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(brixo::ApplicationTitleOf(path), title);
    }

    // The last character is compared with the full stop by its code, 46, and one is added only
    // above it: "/" is 47 and gets one, "-" is 45 and does not. Letters, digits, ":" and "?" lie
    // above; ")", "!", the blank and the tab lie below.
    void reportAddsAFullStopAfterAHigherCharacter_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("letter") << "Invalid variant type conversion" << "Invalid variant type conversion.";
        QTest::newRow("question mark") << "Why?" << "Why?.";
        QTest::newRow("colon") << "Value:" << "Value:.";
        QTest::newRow("digit") << "Code 7" << "Code 7.";
        QTest::newRow("slash, just above the full stop") << "a/b/" << "a/b/.";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("closing parenthesis") << "(oops)" << "(oops)";
        QTest::newRow("exclamation mark") << "Stop!" << "Stop!";
        QTest::newRow("hyphen") << "half-" << "half-";
        QTest::newRow("blank") << "trailing " << "trailing ";
        QTest::newRow("control character") << "tab\t" << "tab\t";
        // There is no last character to compare, and the text stays empty.
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }
    void reportAddsAFullStopAfterAHigherCharacter()
    {
        QFETCH(QString, message);
        QFETCH(QString, text);
        // Has to exist before the report is made, as it gathers the boxes that the checks below
        // count and read.
        RecordedBoxes boxes;
        brixo::ReportError(message.toStdString());
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].caption, QStringLiteral("Tool"));
        QCOMPARE(boxes.shown[0].text, text);
    }

    // ShowErrorMessageBox returns only when its box is closed, so the box is looked at and closed
    // from timers that fire while the call is still waiting.
    void reportBoxIsCriticalWithOneOkAndGivesTheFocusBack()
    {
        QWidget window;
        auto* field = new QLineEdit(&window);
        // Gives the focus a second place to land, so that the last check tells the right field
        // from just any field.
        new QLineEdit(&window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus(Qt::TabFocusReason);

        // Looked for until it shows; closed by its Ok button, or by the
        // watchdog when it has none, so that a fault fails rather than hangs.
        bool found = false;
        // The properties are copied out while the box is up, to be compared after the call. Each
        // starts at a value the checks reject, so a property that was never read cannot pass.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString caption;
        QString text;
        int buttons = 0;
        Qt::WindowModality modality = Qt::NonModal;
        QTimer inspection;
        connect(&inspection, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Ticks come every 10 ms: those before the box shows find nothing, and those after the
            // first find must not read or click again.
            if (!box || found)
                return;
            found = true;
            icon = box->icon();
            caption = box->windowTitle();
            text = box->text();
            buttons = int(box->buttons().size());
            modality = box->windowModality();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
        });
        inspection.start(10);
        bool outlived = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, this, [&] {
            outlived = true;
            // Goes through all top-level widgets, not just the active modal one, so that a box
            // wrongly shown without modality is closed too.
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                    box->reject();
        });
        watchdog.start(5000);
        brixo::ShowErrorMessageBox(QStringLiteral("Tool"), QStringLiteral("Invalid floating point operation."));
        // QTRY_COMPARE below runs the event loop again, where a timer still running would fire.
        inspection.stop();
        watchdog.stop();

        QVERIFY2(found, "no message box was shown");
        QVERIFY2(!outlived, "the box was not closed by its Ok button");
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(caption, QStringLiteral("Tool"));
        QCOMPARE(text, QStringLiteral("Invalid floating point operation."));
        QCOMPARE(buttons, 1);
        QCOMPARE(modality, Qt::ApplicationModal);
        // The window system hands the activation back in its own time, hence the polling. The
        // focus is compared only afterwards, since there is no focus widget while none of the
        // application's windows is active.
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QCOMPARE(QApplication::focusWidget(), field);
    }

    // Set for the application's construction only: the browser started later
    // inherits the desktop's own settings.
    void scalingSettingsHoldWhileTheGuardLivesAndAreGivenBackAfter_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("before");  // null: unset
        QTest::addColumn<QByteArray>("during");  // null: unset
        // clang-format off
        QTest::newRow("scaling switched off") << QByteArray("QT_ENABLE_HIGHDPI_SCALING") << QByteArray("0")
                                              << QByteArray();
        QTest::newRow("rounding policy unset") << QByteArray("QT_SCALE_FACTOR_ROUNDING_POLICY") << QByteArray()
                                               << QByteArray("PassThrough");
        QTest::newRow("rounding policy Round") << QByteArray("QT_SCALE_FACTOR_ROUNDING_POLICY") << QByteArray("Round")
                                               << QByteArray("PassThrough");
        QTest::newRow("DPI adjusted") << QByteArray("QT_DPI_ADJUSTMENT_POLICY") << QByteArray("AdjustDpi")
                                      << QByteArray("DontAdjustDpi");
        // A variable set to nothing is not the same as an unset one: QByteArray("") is empty but
        // not null, and must come back as set.
        QTest::newRow("set empty") << QByteArray("QT_DPI_ADJUSTMENT_POLICY") << QByteArray("")
                                   << QByteArray("DontAdjustDpi");
        // clang-format on
    }
    void scalingSettingsHoldWhileTheGuardLivesAndAreGivenBackAfter()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, during);
        // Gives null for an unset variable, the convention of the columns.
        const auto value = [&] {
            return qEnvironmentVariableIsSet(variable.constData()) ? qgetenv(variable.constData()) : QByteArray();
        };
        if (before.isNull())
            qunsetenv(variable.constData());
        else
            qputenv(variable.constData(), before);
        {
            // The inner block bounds the guard's life: its settings are read inside, and the
            // checks after the brace see what its destructor put back.
            const brixo::DesktopScaling oneScale;
            QCOMPARE(value(), during);
            // QByteArray compares null and empty as equal, so the line above would take an unset
            // variable for an empty one; isNull tells them apart.
            QCOMPARE(value().isNull(), during.isNull());
        }
        QCOMPARE(value(), before);
        QCOMPARE(value().isNull(), before.isNull());
        // Keeps a row's value from reaching the following rows and tests, which share the
        // process's environment.
        qunsetenv(variable.constData());
    }

    void applicationErrorText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("adds the full stop")
            << "Invalid floating point operation"
            << "Exception EInvalidOp in module brixo at 00000000004A1B2C.\nInvalid floating point operation.";
        QTest::newRow("keeps the full stop") << "Out of memory."
                                             << "Exception EInvalidOp in module brixo at 00000000004A1B2C.\nOut of memory.";
        // The rule differs from ReportError's, which leaves a text ending in ")" alone: here
        // anything but a full stop gets one.
        QTest::newRow("only a full stop counts") << "Bad (1)"
                                                 << "Exception EInvalidOp in module brixo at 00000000004A1B2C.\nBad (1).";
        // clang-format on
    }
    void applicationErrorText()
    {
        QFETCH(QString, message);
        QFETCH(QString, text);
        // A made-up address gives a fixed text to compare: 0x4A1B2C is written in capitals and
        // padded with zeros to 16 digits.
        QCOMPARE(brixo::ApplicationErrorText("EInvalidOp", u"brixo", reinterpret_cast<const void*>(0x4A1B2C),
                                             message.toStdString()),
                 text);
    }

    void failedConstructionStopsStartUpWithTheApplicationErrorBox()
    {
        RecordedBoxes boxes;
        std::unique_ptr<WindowThatCannotBeBuilt> window;
        QVERIFY(!brixo::CreateWindow(window));
        QVERIFY(!window);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].caption, QStringLiteral("Application Error"));
        const QString expected = QStringLiteral("Exception EInvalidOp in module application_test at ");
        // The address changes from build to build and run to run, so only the text before and
        // after it is compared. The module is this test's own executable.
        QVERIFY2(boxes.shown[0].text.startsWith(expected), qPrintable(boxes.shown[0].text));
        QVERIFY(boxes.shown[0].text.endsWith(QStringLiteral(".\nInvalid floating point operation.")));
    }

    void failedCreateHandlerIsReportedAndStartUpGoesOn()
    {
        RecordedBoxes boxes;
        std::unique_ptr<WindowWhoseCreateHandlerFails> window;
        QVERIFY(brixo::CreateWindow(window));
        QVERIFY(window);
        // Destroyed before the count, while the boxes are still recorded, so that a second report
        // made on the way out would show up.
        window.reset();
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].caption, QStringLiteral("Tool"));
        QCOMPARE(boxes.shown[0].text, QStringLiteral("no native window."));
    }

    void startUpOpensTheAddressOnceBeforeShowingAndTheEndDestroysInReverse()
    {
        CountingLauncher launcher;
        brixo::Windows windows;
        QVERIFY(windows.Create(launcher));
        QCOMPARE(launcher.opened.size(), 1);
        // The address has been opened by now, yet the window is still hidden: showing it is left
        // to the caller.
        QVERIFY(!windows.Main().isVisible());
        QCOMPARE(windows.Main().CaptionTarget(brixo::CaptionSlot::HelpWindowTitle), &windows.Help());
        QCOMPARE(windows.Main().CaptionTarget(brixo::CaptionSlot::AboutWindowTitle), &windows.About());

        QStringList destroyed;
        // The names are copied into the handlers while the windows are whole, as destroyed is
        // emitted during destruction. The list is declared after the windows and dies before them,
        // so Destroy() has to run within the test.
        for (QObject* window : {static_cast<QObject*>(&windows.Main()), static_cast<QObject*>(&windows.Help()),
                                static_cast<QObject*>(&windows.About())})
            connect(window, &QObject::destroyed, this,
                    [&destroyed, name = window->objectName()] { destroyed << name; });
        windows.Main().show();
        windows.Destroy();
        QCOMPARE(destroyed, QStringList({"Form3", "Form2", "Form1"}));
        QCOMPARE(launcher.opened.size(), 1);
    }

    // The opener starts once the main window's first frame is painted, or at the
    // end if that never came; never twice.
    void theAddressIsOpenedAfterTheFirstFrameOrAtTheEnd()
    {
        // Shown, the window's first frame opens the address and Release() must not open it again;
        // never shown, Release() is what opens it. Both ways the count ends at 1.
        for (const bool shown : {true, false}) {
            CountingLauncher counting;
            brixo::LaunchAfterFirstFrame launcher(counting);
            brixo::Windows windows;
            QVERIFY(windows.Create(launcher));
            // Create() has already handed the address over, but the wrapper holds it back from the
            // counting launcher.
            QCOMPARE(counting.opened.size(), 0);
            if (shown) {
                windows.Main().show();
                // Painting needs the event loop, which QTRY_COMPARE runs while it waits.
                QTRY_COMPARE(counting.opened.size(), 1);
            }
            windows.Destroy();
            launcher.Release();
            QCOMPARE(counting.opened.size(), 1);
        }
    }

    // Last: it also installs the session-end signal handlers on the test.
    void startUpTitlesTheReportOfEveryHandlerFailure()
    {
        // Empties the reporter, so that the box below can only come from the one SetUpApplication
        // installs, and keeps the former one to put back.
        const brixo::FailureReporter before = brixo::SetFailureReporter({});
        brixo::SetUpApplication(*qApp);
        RecordedBoxes boxes;
        brixo::RunReportingFailures([] { throw brixo::EVariantError(); });
        // Title and reporter are restored before the checks, because a failing QCOMPARE returns
        // from the test at once and would skip them.
        brixo::SetApplicationTitle(QStringLiteral("Tool"));
        brixo::SetFailureReporter(before);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].caption, QStringLiteral("application_test"));
        QCOMPARE(boxes.shown[0].text, QStringLiteral("Invalid variant type conversion."));
    }
};

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
