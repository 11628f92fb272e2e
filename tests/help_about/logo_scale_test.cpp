// The about window's logo as shown at the scale the test runs at
// (QT_SCALE_FACTOR): at 1 the design's picture pixel for pixel; at any other
// scale the logo drawn at that scale, as sharp as the picture at 1, where the
// picture enlarged is soft.
#include <QTest>

#include "resources/embedded.h"
#include "resources/logo_drawing.h"
#include "ui/about_window.h"
#include "ui/jpeg_decoder.h"
#include "ui/picture.h"

using namespace brixo;

namespace {

QImage Rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB888);
}

// The mean square of the change of brightness from each pixel to its right
// neighbour, times the scale: the same for a picture drawn sharp at any scale,
// while an enlarged picture spreads each edge over several smaller steps, whose
// squares add up to less.
double EdgeSharpness(const QImage& image, qreal scale)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 1; x < grey.width(); ++x)
            sum += (row[x] - row[x - 1]) * (row[x] - row[x - 1]);
    }
    return sum * scale / (double(grey.width()) * grey.height());
}

}  // namespace

class LogoScaleTest : public QObject {
    Q_OBJECT
private slots:
    void theLogoIsShownAtTheWindowsScale()
    {
        AboutWindow about;
        const qreal scale = about.devicePixelRatioF();
        const QImage picture = Rgb(DecodeJpeg(resources::LogoJpeg()));
        // The control is a little wider than the picture, which it draws at its top-left corner.
        const QSize size(qRound(resources::LogoWidth * scale), qRound(resources::LogoHeight * scale));
        const QImage grabbed = about.logo->grab().toImage();
        QVERIFY(grabbed.width() >= size.width() && grabbed.height() >= size.height());
        QImage shown = Rgb(grabbed.copy(QRect(QPoint(0, 0), size)));
        shown.setDevicePixelRatio(1.0);
        if (scale == 1.0) {
            QCOMPARE(shown, picture);
            return;
        }
        QCOMPARE(shown, resources::DrawLogo(scale));

        const QImage enlarged = picture.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double atOne = EdgeSharpness(picture, 1.0);
        QVERIFY2(
            EdgeSharpness(shown, scale) > 0.8 * atOne,
            qPrintable(QStringLiteral("shown %1, the picture at 1 %2").arg(EdgeSharpness(shown, scale)).arg(atOne)));
        QVERIFY2(
            EdgeSharpness(enlarged, scale) < 0.5 * atOne,
            qPrintable(
                QStringLiteral("enlarged %1, the picture at 1 %2").arg(EdgeSharpness(enlarged, scale)).arg(atOne)));
    }
};

QTEST_MAIN(LogoScaleTest)
#include "logo_scale_test.moc"
