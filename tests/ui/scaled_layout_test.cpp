// Under QT_SCALE_FACTOR=1.5 the main window scales as one piece: its layout in
// logical pixels is the design's, and the picture is one and a half times larger.
// The text is drawn in a scalable face narrowed to the design's widths, and the
// labels measure themselves in it.
#include <QFontInfo>
#include <QTest>

#include "tests/support/window_test_support.h"
#include "ui/controls.h"

using namespace brixo;

class ScaledLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PrepareWindowTests(); }

    void layoutScalesAsOnePiece()
    {
        CountingLauncher launcher;
        MainWindow form(launcher);
        const MainWindowTestSeam seam(form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.devicePixelRatio(), 1.5);
        QCOMPARE(form.Client()->size(), QSize(857, 169));
        QCOMPARE(seam.turnsLabel->pos(), QPoint(8, 16));
        QCOMPARE(QFontInfo(seam.turnsLabel->font()).family(), QStringLiteral("Tahoma"));
        QVERIFY2(qAbs(seam.turnsLabel->width() - 95) <= 4, qPrintable(QString::number(seam.turnsLabel->width())));
        QCOMPARE(seam.resultField->geometry(), QRect(216, 96, 121, 21));
        QCOMPARE(seam.exampleResultButton->geometry(), QRect(440, 96, 75, 25));
        QCOMPARE(form.Client()->grab().toImage().size(), QSize(1286, 254));
    }
};

QTEST_MAIN(ScaledLayoutTest)
#include "scaled_layout_test.moc"
