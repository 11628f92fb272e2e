// The group boxes as drawn in the design font: the etched frame with its top
// line at row 5, and the caption at x = 8 over that line on the box's colour.
#include <QImage>
#include <QTest>

#include "tests/support/window_test_support.h"
#include "ui/controls.h"

using namespace brixo;

namespace {

// The design palette: face, the etch's shadow and highlight, the text.
const QRgb Face = qRgb(240, 240, 240);
const QRgb Shadow = qRgb(160, 160, 160);
const QRgb Highlight = qRgb(255, 255, 255);
const QRgb Ink = qRgb(0, 0, 0);

QImage Drawn(QWidget* box)
{
    return box->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The main window's input panel and the about window's box, as the windows
// build them.
QImage DrawnFaceBox()
{
    GroupBox box(nullptr);
    box.setGeometry(0, 0, 425, 137);
    box.SetCaption(QStringLiteral("Vueltas"));
    return Drawn(&box);
}

QImage DrawnWhiteBox()
{
    GroupBox box(nullptr);
    box.setGeometry(0, 0, 329, 289);
    box.SetCaption(QStringLiteral("Brixo"));
    box.setBackgroundRole(QPalette::Light);
    box.setAutoFillBackground(true);
    return Drawn(&box);
}

// Columns of the caption's text rows (0 to 12) that hold ink.
QPair<int, int> InkColumns(const QImage& image)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < 80; ++x) {
        for (int y = 0; y < 13; ++y) {
            if (image.pixel(x, y) == Ink) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
    }
    return {first, last};
}

}  // namespace

class GroupBoxTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PrepareWindowTests(); }

    void frame_data()
    {
        QTest::addColumn<bool>("white");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QRgb>("colour");
        // 425 x 137: the etch's shadow runs on x 0 and 423, y 5 and 135, its
        // highlight on x 1 and 424, y 6 and 136.
        // clang-format off
        QTest::newRow("face: above the top line") << false << QPoint(100, 4) << Face;
        QTest::newRow("face: top shadow line") << false << QPoint(100, 5) << Shadow;
        QTest::newRow("face: top highlight line") << false << QPoint(100, 6) << Highlight;
        QTest::newRow("face: below the top line") << false << QPoint(100, 7) << Face;
        QTest::newRow("face: top line left of the caption") << false << QPoint(6, 5) << Shadow;
        QTest::newRow("face: padding before the caption") << false << QPoint(7, 5) << Face;
        QTest::newRow("face: top line's highlight before the caption") << false << QPoint(6, 6) << Highlight;
        QTest::newRow("face: top line ends at the right edge") << false << QPoint(423, 5) << Shadow;
        QTest::newRow("face: left shadow line") << false << QPoint(0, 70) << Shadow;
        QTest::newRow("face: left highlight line") << false << QPoint(1, 70) << Highlight;
        QTest::newRow("face: inside the left lines") << false << QPoint(2, 70) << Face;
        QTest::newRow("face: right shadow line") << false << QPoint(423, 70) << Shadow;
        QTest::newRow("face: right highlight line") << false << QPoint(424, 70) << Highlight;
        QTest::newRow("face: inside the right lines") << false << QPoint(422, 70) << Face;
        QTest::newRow("face: bottom shadow line") << false << QPoint(100, 135) << Shadow;
        QTest::newRow("face: bottom highlight line") << false << QPoint(100, 136) << Highlight;
        QTest::newRow("face: above the bottom lines") << false << QPoint(100, 134) << Face;
        QTest::newRow("face: nothing left of the frame line above it") << false << QPoint(0, 4) << Face;
        // clang-format on
        // 329 x 289, filled with the highlight colour, so only the shadow shows.
        // clang-format off
        QTest::newRow("white: above the top line") << true << QPoint(100, 2) << Highlight;
        QTest::newRow("white: top shadow line") << true << QPoint(100, 5) << Shadow;
        QTest::newRow("white: below the top line") << true << QPoint(100, 6) << Highlight;
        QTest::newRow("white: interior") << true << QPoint(160, 150) << Highlight;
        QTest::newRow("white: left shadow line") << true << QPoint(0, 150) << Shadow;
        QTest::newRow("white: right shadow line") << true << QPoint(327, 150) << Shadow;
        QTest::newRow("white: right highlight line") << true << QPoint(328, 150) << Highlight;
        QTest::newRow("white: bottom shadow line") << true << QPoint(160, 287) << Shadow;
        QTest::newRow("white: bottom highlight line") << true << QPoint(160, 288) << Highlight;
        QTest::newRow("white: padding before the caption") << true << QPoint(7, 5) << Highlight;
        // clang-format on
    }

    void frame()
    {
        QFETCH(bool, white);
        QFETCH(QPoint, pixel);
        QFETCH(QRgb, colour);
        static const QImage face = DrawnFaceBox();
        static const QImage highlight = DrawnWhiteBox();
        const QImage& image = white ? highlight : face;
        QCOMPARE(QColor(image.pixel(pixel)), QColor(colour));
    }

    // The caption's text starts at x = 8; its background, one pixel wider on
    // each side than the text, interrupts the frame line. "Vueltas" is 35
    // pixels wide in the design font, "Brixo" 23, and "B" has a blank column
    // in front of its stem.
    void caption_data()
    {
        QTest::addColumn<bool>("white");
        QTest::addColumn<int>("firstInk");
        QTest::addColumn<int>("lastInk");
        QTest::addColumn<int>("lineResumes");
        QTest::addColumn<QRgb>("background");
        // clang-format off
        QTest::newRow("Vueltas on the face") << false << 8 << 42 << 44 << Face;
        QTest::newRow("Brixo on white") << true << 9 << 30 << 32 << Highlight;
        // clang-format on
    }

    void caption()
    {
        QFETCH(bool, white);
        QFETCH(int, firstInk);
        QFETCH(int, lastInk);
        QFETCH(int, lineResumes);
        QFETCH(QRgb, background);
        const QImage image = white ? DrawnWhiteBox() : DrawnFaceBox();
        QCOMPARE(InkColumns(image), qMakePair(firstInk, lastInk));
        for (int row : {5, 6}) {
            for (int x = 7; x < lineResumes; ++x) {
                if (image.pixel(x, row) != Ink)
                    QCOMPARE(QColor(image.pixel(x, row)), QColor(background));
            }
        }
        QCOMPARE(QColor(image.pixel(lineResumes - 1, 5)), QColor(background));
        QCOMPARE(QColor(image.pixel(lineResumes, 5)), QColor(Shadow));
    }

    // A caption written later (a language command) is drawn at its own width,
    // and an "&" is shown as it is.
    void captionChangesRedrawTheGap()
    {
        GroupBox box(nullptr);
        box.setGeometry(0, 0, 425, 137);
        box.SetCaption(QStringLiteral("Vueltas"));
        box.SetCaption(QStringLiteral("Laps"));
        QCOMPARE(box.title(), QStringLiteral("Laps"));
        const QImage laps = Drawn(&box);
        // "Laps" is 23 pixels wide: the gap covers x 7 to 31.
        QCOMPARE(QColor(laps.pixel(31, 5)), QColor(Face));
        QCOMPARE(QColor(laps.pixel(32, 5)), QColor(Shadow));

        // "Laps & co" is 47 pixels wide; a doubled "&" (7 pixels) would show.
        box.SetCaption(QStringLiteral("Laps & co"));
        QCOMPARE(box.Caption(), QStringLiteral("Laps & co"));
        QCOMPARE(InkColumns(Drawn(&box)), qMakePair(9, 54));
    }

    void windowsDrawTheirBoxesThisWay()
    {
        CountingLauncher launcher;
        MainWindow main(launcher);
        const MainWindowTestSeam seam(main);
        AboutWindow about;
        for (GroupBox* box : {seam.turnsPanel, seam.examplePanel, about.aboutPanel}) {
            const QImage image = Drawn(box);
            QCOMPARE(QColor(image.pixel(100, 5)), QColor(Shadow));
            QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(QColor(Drawn(seam.examplePanel).pixel(100, 4)), QColor(Face));
        QCOMPARE(QColor(Drawn(about.aboutPanel).pixel(100, 4)), QColor(Highlight));
    }
};

QTEST_MAIN(GroupBoxTest)
#include "group_box_test.moc"
