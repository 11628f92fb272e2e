/*
 * Paints the logo in layers on a fixed grid of 311 × 161 units, which DrawLogo alone maps to
 * pixels through the painter's scale. The helpers share one painter and set the pen and brush they
 * need, so what matters between them is which covers which. The end of the fishing line and the
 * fish's nose are the same point, passed in twice by DrawLogo.
 */
#include "resources/logo_drawing.h"

#include <cmath>

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace brixo::resources {

namespace {

constexpr double Pi = 3.14159265358979;

// The lowest trough of the first wave is at 116 + 3 = 119, just inside the sky's 120, so no white
// background shows between sky and sea.
void DrawSkyAndSea(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, 120);
    sky.setColorAt(0, QColor(0xfd, 0xfe, 0xff));
    sky.setColorAt(1, QColor(0xd4, 0xe8, 0xf7));
    painter.fillRect(0, 0, LogoWidth, 120, sky);

    const QColor waves[] = {QColor(0x5d, 0xa9, 0xdc), QColor(0x2f, 0x7f, 0xc0), QColor(0x1b, 0x55, 0x8e)};
    // Each band is filled down to the bottom edge and the next one is painted over it, so the
    // order of the colours is the order from far to near.
    for (int band = 0; band < 3; ++band) {
        const double top = 116 + band * 14;
        QPainterPath path(QPointF(0, top));
        // Steps of 3 end at x = 312, past the right edge at 311; stopping at LogoWidth would end
        // at 309 and slant the last stretch. The wave repeats every 48 units, and 23 units of
        // shift per band keep the crests from lining up.
        for (int x = 0; x <= LogoWidth + 3; x += 3)
            path.lineTo(x, top + 3 * std::sin((x + band * 23) * 2 * Pi / 48));
        path.lineTo(LogoWidth + 3, LogoHeight);
        path.lineTo(0, LogoHeight);
        path.closeSubpath();
        painter.fillPath(path, waves[band]);
    }
}

// A side view of a round reel: frame, spool full of line, spokes and the crank.
void DrawReel(QPainter& painter, QPointF centre)
{
    QRadialGradient metal(centre - QPointF(10, 12), 52);
    metal.setColorAt(0, QColor(0xf2, 0xf2, 0xf2));
    metal.setColorAt(1, QColor(0x5c, 0x63, 0x6b));
    painter.setPen(QPen(QColor(0x2b, 0x2f, 0x35), 2));
    painter.setBrush(metal);
    painter.drawEllipse(centre, 40, 40);

    painter.setBrush(QColor(0xe8, 0x7a, 0x1e));
    painter.setPen(QPen(QColor(0x9c, 0x4a, 0x0c), 1));
    painter.drawEllipse(centre, 27, 27);
    painter.setBrush(Qt::NoBrush);
    // Draws rings of radius 24, 20 and 16, with no brush so that the orange stays visible.
    for (int ring = 24; ring > 12; ring -= 4)
        painter.drawEllipse(centre, ring, ring);

    painter.setPen(QPen(QColor(0x3a, 0x3f, 0x46), 4, Qt::SolidLine, Qt::RoundCap));
    for (int spoke = 0; spoke < 3; ++spoke) {
        // The spokes stand 120° apart, turned by 0.3 radians (about 17°). Their length of 25 plus
        // the round cap's 2 just reaches the spool's radius of 27.
        const double angle = spoke * 2 * Pi / 3 + 0.3;
        painter.drawLine(centre, centre + QPointF(25 * std::cos(angle), 25 * std::sin(angle)));
    }
    painter.setBrush(QColor(0x3a, 0x3f, 0x46));
    painter.drawEllipse(centre, 6, 6);

    const QPointF knob = centre + QPointF(30, 26);
    painter.setPen(QPen(QColor(0x2b, 0x2f, 0x35), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, knob);
    painter.setPen(QPen(QColor(0x2b, 0x2f, 0x35), 1));
    painter.setBrush(QColor(0xb8, 0x26, 0x1f));
    painter.drawEllipse(knob, 7, 7);
}

// The shape is laid out with the nose at the origin and the body towards negative x, so the
// rotation pivots on the nose. With y pointing down, −28° lifts the nose and drops the tail into
// the waves.
void DrawFish(QPainter& painter, QPointF nose, double angleDegrees)
{
    painter.save();
    painter.translate(nose);
    painter.rotate(angleDegrees);
    QPainterPath body;
    body.moveTo(0, 0);
    body.cubicTo(-10, -13, -34, -13, -44, 0);
    body.cubicTo(-34, 13, -10, 13, 0, 0);
    QPainterPath tail;
    tail.moveTo(-42, 0);
    tail.lineTo(-58, -11);
    tail.lineTo(-54, 0);
    tail.lineTo(-58, 11);
    tail.closeSubpath();
    QLinearGradient scales(0, -10, 0, 10);
    scales.setColorAt(0, QColor(0x3c, 0x6e, 0x4a));
    scales.setColorAt(1, QColor(0xd9, 0xe6, 0xc8));
    painter.setPen(QPen(QColor(0x23, 0x40, 0x2b), 1.2));
    painter.setBrush(scales);
    // The tail starts at −42, inside the body that ends at −44, so the body has to be painted
    // second to hide the joint.
    painter.drawPath(tail);
    painter.drawPath(body);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(-9, -2), 3, 3);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(-8.5, -2), 1.4, 1.4);
    // Without this, the name would be drawn moved and rotated with the fish.
    painter.restore();
}

void DrawLine(QPainter& painter, QPointF from, QPointF to)
{
    QPainterPath line(from);
    // For the logo's points the control points fall at y = −27 and −9, above the picture, which
    // pulls the line into a high arc.
    line.cubicTo(from + QPointF(50, -60), to + QPointF(20, -110), to);
    painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
}

// Set in full: a font leaves what it does not set to the application's font,
// which the windows narrow on a scaled screen.
QFont LogoFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setStretch(QFont::Unstretched);
    return font;
}

void DrawName(QPainter& painter)
{
    QFont name = LogoFont(46);
    name.setBold(true);
    name.setItalic(true);
    painter.setFont(name);
    painter.setPen(QColor(0xa8, 0xc4, 0xdc));
    // The pale copy, 3 units right and down, is the shadow and must come before the dark one. The
    // points give the left end of the text's baseline.
    painter.drawText(QPointF(135, 66), QStringLiteral("Brixo"));
    painter.setPen(QColor(0x14, 0x3d, 0x6b));
    painter.drawText(QPointF(132, 63), QStringLiteral("Brixo"));

    painter.setFont(LogoFont(13));
    painter.setPen(QColor(0x33, 0x4d, 0x66));
    painter.drawText(QPointF(140, 86), QStringLiteral("metros lanzados"));
}

}  // namespace

QImage DrawLogo(qreal scale)
{
    // Three bytes per pixel in the order red, green, blue: make-logo hands these rows straight to
    // libjpeg as JCS_RGB.
    QImage picture(qRound(LogoWidth * scale), qRound(LogoHeight * scale), QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (scale != 1.0)
        painter.scale(scale, scale);
    // The reel follows the line to cover its start at the rim, and the fish follows it to cover
    // its end.
    DrawSkyAndSea(painter);
    DrawLine(painter, QPointF(70, 33), QPointF(284, 101));
    DrawReel(painter, QPointF(70, 72));
    DrawFish(painter, QPointF(284, 101), -28);
    DrawName(painter);
    return picture;
}

}  // namespace brixo::resources
