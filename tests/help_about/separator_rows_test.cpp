// The help text's separator lines each on one row, at the scale the test runs
// at (QT_SCALE_FACTOR, one CTest entry per scale).
#include <optional>

#include <QApplication>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include "app/design_look.h"
#include "app/desktop_scaling.h"
#include "ui/help_window.h"
#include "ui/text_area.h"

using namespace brixo;

namespace {

// A separator has at least 100 dashes and nothing else but white space at its ends: once trimmed,
// the dash count must equal the length, so a ruled line with a word in it does not count.
bool IsSeparator(const QString& line)
{
    return line.count(QLatin1Char('-')) >= 100 && line.trimmed().count(QLatin1Char('-')) == line.trimmed().size();
}

}  // namespace

class SeparatorRowsTest : public QObject {
    Q_OBJECT
private slots:
    void EachSeparatorOnOneRow();
};

void SeparatorRowsTest::EachSeparatorOnOneRow()
{
    HelpWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TextArea* text = window.helpText;
    int separators = 0;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        if (!IsSeparator(block.text()))
            continue;
        ++separators;
        // Laid out once it is shown.
        text->setTextCursor(QTextCursor(block));
        text->ensureCursorVisible();
        QCoreApplication::processEvents();
        // One text block is one line of the help text, so a lineCount() above 1 means it wrapped.
        // Block numbers start at 0, hence the + 1 in the message.
        QVERIFY2(block.layout()->lineCount() == 1,
                 qPrintable(QStringLiteral("separator at line %1 takes %2 rows at scale %3")
                                .arg(block.blockNumber() + 1)
                                .arg(block.layout()->lineCount())
                                .arg(window.devicePixelRatioF())));
    }
    // Without this count the test would also pass on a text where no line matched.
    QCOMPARE(separators, 5);
}

int main(int argc, char** argv)
{
    // Spans just the QApplication constructor: the optional lets it be destroyed at once, before
    // the look is applied and the window built.
    std::optional<brixo::DesktopScaling> oneScale(std::in_place);
    QApplication application(argc, argv);
    oneScale.reset();
    UseDesignLook(application);
    SeparatorRowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "separator_rows_test.moc"
