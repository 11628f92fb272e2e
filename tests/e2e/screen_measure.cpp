// Measures a window picture taken from the X server (any format QImage reads):
//   screen_measure ink PICTURE LEFT TOP WIDTH HEIGHT
//     prints "WIDTH HEIGHT COLUMNS FIRST" of the dark text pixels in the
//     rectangle: the ink's bounding box, how many of its columns hold ink, and
//     the height of the first letter (the ink up to the first blank column);
//   screen_measure logo PICTURE SCALE LEFT TOP
//     prints "LEFT TOP WIDTH HEIGHT" of the place within two pixels of LEFT,
//     TOP where the logo appears at its natural size times SCALE: the decoded
//     picture pixel for pixel at scale 1, at any other scale the logo drawn at
//     that scale (a mean difference of at most one level per colour), or fails.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <QGuiApplication>
#include <QImage>

#include "resources/embedded.h"
#include "resources/logo_drawing.h"
#include "ui/jpeg_decoder.h"

namespace {

bool IsInk(QRgb pixel)
{
    return qGray(pixel) < 96;
}

int Ink(const QImage& picture, const QRect& area)
{
    const QRect inside = area.intersected(picture.rect());
    QRect box;
    QRect firstLetter;
    bool inFirstLetter = true;
    int columns = 0;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        bool column = false;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (IsInk(picture.pixel(x, y))) {
                box |= QRect(x, y, 1, 1);
                if (inFirstLetter)
                    firstLetter |= QRect(x, y, 1, 1);
                column = true;
            }
        }
        columns += column ? 1 : 0;
        if (!column && !firstLetter.isEmpty())
            inFirstLetter = false;
    }
    std::printf("%d %d %d %d\n", box.width(), box.height(), columns, firstLetter.height());
    return box.isEmpty() ? 1 : 0;
}

bool MatchesAt(const QImage& picture, const QImage& logo, int left, int top)
{
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            if ((picture.pixel(left + x, top + y) & 0xffffff) != (logo.pixel(x, y) & 0xffffff))
                return false;
    return true;
}

// Per colour channel, averaged over the logo's area.
double MeanDifferenceAt(const QImage& picture, const QImage& logo, int left, int top)
{
    double sum = 0;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            const QRgb shown = picture.pixel(left + x, top + y);
            const QRgb wanted = logo.pixel(x, y);
            sum += std::abs(qRed(shown) - qRed(wanted)) + std::abs(qGreen(shown) - qGreen(wanted)) +
                   std::abs(qBlue(shown) - qBlue(wanted));
        }
    }
    return sum / (3.0 * logo.width() * logo.height());
}

int Logo(const QImage& picture, double scale, QPoint near)
{
    constexpr int Reach = 2;
    const QImage logo =
        (scale == 1.0 ? brixo::DecodeJpeg(brixo::resources::LogoJpeg()) : brixo::resources::DrawLogo(scale))
            .convertToFormat(QImage::Format_RGB32);
    for (int top = std::max(0, near.y() - Reach); top <= near.y() + Reach && top + logo.height() <= picture.height();
         ++top) {
        for (int left = std::max(0, near.x() - Reach);
             left <= near.x() + Reach && left + logo.width() <= picture.width(); ++left) {
            const bool found =
                scale == 1.0 ? MatchesAt(picture, logo, left, top) : MeanDifferenceAt(picture, logo, left, top) <= 1.0;
            if (found) {
                std::printf("%d %d %d %d\n", left, top, logo.width(), logo.height());
                return 0;
            }
        }
    }
    std::fprintf(stderr, "screen_measure: the logo is not at %d,%d at %g times its natural size\n", near.x(), near.y(),
                 scale);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: screen_measure ink PICTURE L T W H | logo PICTURE SCALE L T\n");
        return 2;
    }
    const QImage picture = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (picture.isNull()) {
        std::fprintf(stderr, "screen_measure: cannot read %s\n", argv[2]);
        return 2;
    }
    const QString command = QString::fromLatin1(argv[1]);
    if (command == QLatin1String("ink") && argc == 7)
        return Ink(picture, QRect(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])));
    if (command == QLatin1String("logo") && argc == 6)
        return Logo(picture, std::atof(argv[3]), QPoint(std::atoi(argv[4]), std::atoi(argv[5])));
    std::fprintf(stderr, "usage: screen_measure ink PICTURE L T W H | logo PICTURE SCALE L T\n");
    return 2;
}
