// A failure leaving an event handler: its message reaches the installed
// reporter and the rest of the handler does not run; with no reporter, or one
// that fails itself, the message goes to stderr. Nothing escapes.
#include <cstdio>
#include <stdexcept>
#include <string>

#include <QTest>

#include <unistd.h>

#include "calc/exceptions.h"
#include "ui/handler_failures.h"

namespace {
using Thrower = void (*)();

// Sends stderr to a temporary file while it lives; Text() reads what came.
class CapturedStderr {
public:
    // Members are initialised in declaration order: the temporary file first, then a duplicate of
    // the current stderr descriptor, which the destructor needs to undo the redirection.
    CapturedStderr() : file_(std::tmpfile()), saved_(::dup(STDERR_FILENO))
    {
        // Flushing before the switch keeps text buffered earlier out of the capture.
        std::fflush(stderr);
        ::dup2(::fileno(file_), STDERR_FILENO);
    }
    // Descriptor 2 goes back to its old target before the temporary file is closed, so text
    // flushed here still lands in the file and later output reaches the real stderr.
    ~CapturedStderr()
    {
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        std::fclose(file_);
    }
    CapturedStderr(const CapturedStderr&) = delete;
    CapturedStderr& operator=(const CapturedStderr&) = delete;

    // Descriptor 2 and `file_` share one file offset, so the rewind moves both. Reading on to the
    // end puts the offset back after the last byte, where further stderr output continues.
    QString Text()
    {
        std::fflush(stderr);
        std::rewind(file_);
        std::string text;
        // `c` is an int so that EOF stays distinct from a byte of value 0xFF.
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_))
            text += char(c);
        return QString::fromStdString(text);
    }

private:
    std::FILE* file_;
    int saved_;
};

// Installs `reporter` while it lives, then puts back the one it replaced.
class InstalledReporter {
public:
    explicit InstalledReporter(brixo::FailureReporter reporter)
        : previous_(brixo::SetFailureReporter(std::move(reporter)))
    {}
    ~InstalledReporter() { brixo::SetFailureReporter(std::move(previous_)); }
    // A copy would put the previous reporter back a second time, so copying is deleted.
    InstalledReporter(const InstalledReporter&) = delete;
    InstalledReporter& operator=(const InstalledReporter&) = delete;

private:
    brixo::FailureReporter previous_;
};
}  // namespace

// Lets a QTest data column carry the function pointer. The macro has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Thrower)

class HandlerFailuresTest : public QObject {
    Q_OBJECT
private slots:
    void failures_data()
    {
        QTest::addColumn<Thrower>("fail");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("conversion failure") << Thrower([] { throw brixo::EVariantError(); })
                                            << "Invalid variant type conversion";
        // Converting the captureless lambda to Thrower gives the row exactly the type its column
        // was declared with.
        QTest::newRow("range failure") << Thrower([] { throw brixo::EInvalidOp(); })
                                       << "Invalid floating point operation";
        QTest::newRow("standard exception") << Thrower([] { throw std::runtime_error("no native window"); })
                                            << "no native window";
        // An int carries no message, so a fixed text is expected.
        QTest::newRow("anything else") << Thrower([] { throw 42; }) << "Unknown exception";
        // clang-format on
    }
    void failures()
    {
        QFETCH(Thrower, fail);
        QFETCH(QString, message);
        QStringList reported;
        InstalledReporter installed(
            [&](std::string_view text) { reported << QString::fromUtf8(text.data(), qsizetype(text.size())); });
        bool finished = false;
        brixo::RunReportingFailures([&] {
            fail();
            finished = true;
        });
        // Comparing the whole list also proves that the failure was reported exactly once.
        QCOMPARE(reported, QStringList{message});
        QVERIFY(!finished);
    }

    void handlerThatSucceedsReportsNothing()
    {
        int reports = 0;
        InstalledReporter installed([&](std::string_view) { ++reports; });
        bool finished = false;
        brixo::RunReportingFailures([&] { finished = true; });
        QVERIFY(finished);
        QCOMPARE(reports, 0);
    }

    void withoutAReporterTheMessageGoesToStderr()
    {
        // An empty reporter stands for none installed. It is declared before the capture, so
        // stderr is restored first and the reporter afterwards.
        InstalledReporter none{brixo::FailureReporter()};
        CapturedStderr captured;
        brixo::RunReportingFailures([] { throw brixo::EVariantError(); });
        QCOMPARE(captured.Text(), QStringLiteral("Unreported failure: Invalid variant type conversion\n"));
    }

    void aReporterThatFailsFallsBackToStderr()
    {
        // The reporter's own bad_alloc must not replace the handler's message: the expected text
        // below names the EInvalidOp failure.
        InstalledReporter failing([](std::string_view) { throw std::bad_alloc(); });
        CapturedStderr captured;
        brixo::RunReportingFailures([] { throw brixo::EInvalidOp(); });
        QCOMPARE(captured.Text(), QStringLiteral("Unreported failure: Invalid floating point operation\n"));
    }
};

QTEST_APPLESS_MAIN(HandlerFailuresTest)
#include "handler_failures_test.moc"
