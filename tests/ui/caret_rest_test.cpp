// The caret at rest: after the delay without input a focused field, empty or
// full, is not repainted at all; a key, a click or a focus change sets the
// caret blinking again, which repaints the field.
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "ui/caret_rest.h"
#include "ui/controls.h"

using namespace brixo;

namespace {

// Longer than two blinks: a caret woken blinks before it rests again.
constexpr std::chrono::milliseconds Delay{1500};
// Two blinks and some.
constexpr int QuietMs = 1200;

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// A window with two fields, the first focused with the caret after its text.
// A field given the focus with its text selected does not blink: the focus
// comes as by a click, which selects nothing.
struct TwoFields {
    QWidget window;
    EditField* first = new EditField(&window);
    EditField* second = new EditField(&window);

    explicit TwoFields(const QString& text)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        first->setText(text);
        window.show();
        window.activateWindow();
    }

    bool Focused()
    {
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        // The window's first focus selects the whole text.
        second->setFocus(Qt::MouseFocusReason);
        first->setFocus(Qt::MouseFocusReason);
        return first->hasFocus() && !first->hasSelectedText();
    }
};

// Paints already asked for are done, so that what follows counts only new ones.
void SettlePaints()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

}  // namespace

class CaretRestTest : public QObject {
    Q_OBJECT
private slots:
    void aFieldAtRestIsNotRepaintedWhateverItHolds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one digit") << QStringLiteral("5");
        QTest::newRow("the most a field holds") << QString(EditField::FieldLength, QLatin1Char('1'));
    }
    void aFieldAtRestIsNotRepaintedWhateverItHolds()
    {
        QFETCH(QString, text);
        const CaretRest rest(Delay);
        TwoFields fields(text);
        QVERIFY(fields.Focused());
        QCOMPARE(fields.first->text().size(), text.size());
        const PaintCounter counter(fields.first);
        QTRY_VERIFY(counter.paints >= 2);
        QTRY_VERIFY(rest.Resting());
        SettlePaints();
        const int atRest = counter.paints;
        QTest::qWait(QuietMs);
        QCOMPARE(counter.paints, atRest);
    }

    void inputSetsTheCaretBlinkingAgain_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("a key that types nothing") << QStringLiteral("key");
        QTest::newRow("a click in the field") << QStringLiteral("click");
        QTest::newRow("the focus moved to another field") << QStringLiteral("focus");
    }
    void inputSetsTheCaretBlinkingAgain()
    {
        QFETCH(QString, input);
        const CaretRest rest(Delay);
        TwoFields fields(QStringLiteral("129.4622"));
        QVERIFY(fields.Focused());
        QTRY_VERIFY(rest.Resting());

        EditField* blinking = fields.first;
        if (input == QLatin1String("key")) {
            QTest::keyClick(fields.first, Qt::Key_Shift);
        } else if (input == QLatin1String("click")) {
            QTest::mouseClick(fields.first, Qt::LeftButton);
        } else {
            blinking = fields.second;
            fields.second->setFocus(Qt::MouseFocusReason);
        }
        QVERIFY(!rest.Resting());
        SettlePaints();
        const PaintCounter counter(blinking);
        QTRY_VERIFY(counter.paints >= 2);
        QTRY_VERIFY(rest.Resting());
    }
};

QTEST_MAIN(CaretRestTest)
#include "caret_rest_test.moc"
