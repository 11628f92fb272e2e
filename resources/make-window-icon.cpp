// Draws the window icon: a round reel with orange line and its crank, 48 × 48 or
// the same drawing at another size, 32-bit RGBA with a transparent background.
// Usage: QT_QPA_PLATFORM=offscreen make-window-icon OUTPUT.png [SIZE]
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

namespace {

constexpr double Pi = 3.14159265358979;

// The coordinates in DrawIcon are on this 48-unit grid; another size changes only the painter's
// scale, so 96 doubles everything, pen widths included.
constexpr int DesignSize = 48;

QImage DrawIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the transparent background has to be written first.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(size) / DesignSize, double(size) / DesignSize);
    const QPointF centre(22, 22);

    QRadialGradient metal(centre - QPointF(6, 7), 26);
    metal.setColorAt(0, QColor(0xf4, 0xf4, 0xf4));
    metal.setColorAt(1, QColor(0x4f, 0x57, 0x60));
    painter.setPen(QPen(QColor(0x22, 0x26, 0x2b), 1.5));
    painter.setBrush(metal);
    painter.drawEllipse(centre, 20, 20);

    painter.setPen(QPen(QColor(0x9c, 0x4a, 0x0c), 1));
    painter.setBrush(QColor(0xe8, 0x7a, 0x1e));
    painter.drawEllipse(centre, 13.5, 13.5);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 10, 10);

    painter.setPen(QPen(QColor(0x33, 0x38, 0x3f), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int spoke = 0; spoke < 3; ++spoke) {
        const double angle = spoke * 2 * Pi / 3 + 0.3;
        // A length of 12 plus the cap's 1.25 keeps each spoke inside the orange disc of radius
        // 13.5.
        painter.drawLine(centre, centre + QPointF(12 * std::cos(angle), 12 * std::sin(angle)));
    }

    // The knob lies about 24 units from the centre, outside the frame's radius of 20, and its
    // outline ends at 45, within the grid.
    const QPointF knob(39, 39);
    painter.setPen(QPen(QColor(0x22, 0x26, 0x2b), 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, knob);
    painter.setPen(QPen(QColor(0x22, 0x26, 0x2b), 1));
    painter.setBrush(QColor(0xb8, 0x26, 0x1f));
    painter.drawEllipse(knob, 5.5, 5.5);
    // The hub goes last to cover the point where the spokes and the crank's arm meet.
    painter.setBrush(QColor(0x33, 0x38, 0x3f));
    painter.drawEllipse(centre, 3.5, 3.5);
    return icon;
}

}  // namespace

int main(int argc, char** argv)
{
    // The second argument is read only when it is there. Text that is not a number gives 0 from
    // atoi, which the lower limit of 16 below turns into the usage message.
    const int size = argc == 3 ? std::atoi(argv[2]) : DesignSize;
    if (argc < 2 || argc > 3 || size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: make-window-icon OUTPUT.png [SIZE, 16 to 1024]\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    // The format is named, so the file is a PNG whatever its extension. A failed write exits with
    // 1, a wrong call with 2.
    if (!DrawIcon(size).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "make-window-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
