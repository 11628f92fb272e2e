// The scale the windows are drawn at on a screen too small for the desktop's:
// the largest, up to the desktop's, at which each frame fits the screen's
// available area with a step of Qt's placement grid to spare; never below 1.
#include <array>
#include <cmath>

#include <QTest>

#include "app/desktop_scaling.h"

using namespace brixo;

namespace {
// The main window with its menu bar and the about window, at scale 1.
constexpr std::array WindowSizes = {QSize(857, 189), QSize(329, 289)};
const QMargins Frame(1, 20, 1, 1);

bool Fits(qreal scale, QSize area)
{
    const int step = int(std::ceil(scale)) - 1;
    for (const QSize& size : WindowSizes) {
        if (qRound(size.width() * scale) + Frame.left() + Frame.right() + step > area.width() ||
            qRound(size.height() * scale) + Frame.top() + Frame.bottom() + step > area.height())
            return false;
    }
    return true;
}
}  // namespace

class FittingScaleTest : public QObject {
    Q_OBJECT
private slots:
    void largestThatFitsNeverAboveTheDesktopsNorBelowOne_data()
    {
        QTest::addColumn<qreal>("desktop");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<qreal>("least");
        QTest::addColumn<qreal>("most");
        QTest::newRow("fits at the desktop's scale") << 2.0 << QSize(1920, 1080) << 2.0 << 2.0;
        QTest::newRow("192 dpi on 1366x768: the width binds") << 2.0 << QSize(1366, 768) << 1.58 << 1.5905;
        QTest::newRow("192 dpi on 1280x720") << 2.0 << QSize(1280, 720) << 1.48 << 1.4913;
        QTest::newRow("144 dpi on 1280x720: 8 pixels too wide") << 1.5 << QSize(1280, 720) << 1.48 << 1.4913;
        QTest::newRow("scale 3, 2700 wide but 800 high: the about window binds")
            << 3.0 << QSize(2700, 800) << 2.6 << 2.6886;
        QTest::newRow("too small even at 1") << 2.0 << QSize(800, 600) << 1.0 << 1.0;
        QTest::newRow("scale 1 stays 1") << 1.0 << QSize(640, 480) << 1.0 << 1.0;
    }
    void largestThatFitsNeverAboveTheDesktopsNorBelowOne()
    {
        QFETCH(qreal, desktop);
        QFETCH(QSize, area);
        QFETCH(qreal, least);
        QFETCH(qreal, most);
        const qreal scale = FittingScale(desktop, area, Frame, WindowSizes);
        QVERIFY2(scale >= least && scale <= most, qPrintable(QString::number(scale)));
        if (scale > 1) {
            QVERIFY(Fits(scale, area));
            // The largest, to a hundredth.
            QVERIFY(scale == desktop || !Fits(scale + 0.01, area));
        }
    }
};

QTEST_GUILESS_MAIN(FittingScaleTest)
#include "fitting_scale_test.moc"
