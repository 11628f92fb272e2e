#include "app/design_look.h"

#include <cstdio>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPalette>
#include <QScreen>
#include <QStyleFactory>

namespace brixo {

namespace {
constexpr const char* DesignFontFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
// Scalable, from the same package as the design font, and close to it in shape.
constexpr const char* ScalableFontFile = "/usr/share/wine/fonts/tahoma.ttf";
constexpr int DesignPixelSize = 11;
// The design face's capitals stand 9 pixels high.
constexpr qreal DesignCapHeight = 9;
// Text whose width in the design face a scalable face is narrowed to.
constexpr const char* WidthSample =
    "Vueltas de manivela ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789";

QString RegisteredFamily(const char* file)
{
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return id < 0 || families.isEmpty() ? QString() : families.first();
}

qreal ScreenScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

QFont BitmapDesignFont(const QString& family)
{
    QFont design(family);
    design.setPixelSize(DesignPixelSize);
    design.setStyleStrategy(QFont::NoAntialias);
    return design;
}

// The design face holds bitmap strikes only. Qt draws a strike at its own size
// in device pixels and only moves the glyphs apart at another scale, so a
// scaled screen gets a scalable face, which Qt draws at the scaled size. It is
// sized to the design face's capitals and narrowed to its widths, so captions
// take the room they were designed for.
QFont ScalableFont(const QString& designFamily)
{
    const QString family = RegisteredFamily(ScalableFontFile);
    if (family.isEmpty())
        std::fprintf(stderr, "brixo: %s not found (Debian package fonts-wine); using the system sans-serif font\n",
                     ScalableFontFile);
    QFont font(family.isEmpty() ? QStringLiteral("Sans Serif") : family);
    font.setStyleHint(QFont::SansSerif);
    constexpr int MeasuringSize = 100;
    font.setPixelSize(MeasuringSize);
    const qreal capHeight = QFontMetricsF(font).capHeight() / MeasuringSize;
    const qreal pixelSize = capHeight > 0 ? DesignCapHeight / capHeight : DesignPixelSize;
    font.setPointSizeF(pixelSize * 72 / 96);
    if (!designFamily.isEmpty()) {
        const QString sample = QString::fromLatin1(WidthSample);
        const qreal designWidth = QFontMetricsF(BitmapDesignFont(designFamily)).horizontalAdvance(sample);
        const qreal width = QFontMetricsF(font).horizontalAdvance(sample);
        if (designWidth > 0 && width > designWidth)
            font.setStretch(qRound(100 * designWidth / width));
    }
    return font;
}
}  // namespace

QFont DesignFont()
{
    static const QFont font = [] {
        const QString family = RegisteredFamily(DesignFontFile);
        if (ScreenScale() != 1.0)
            return ScalableFont(family);
        if (family.isEmpty()) {
            std::fprintf(stderr,
                         "brixo: %s not found (Debian package fonts-wine); "
                         "using the nearest sans-serif font\n",
                         DesignFontFile);
            QFont fallback(QStringLiteral("Sans Serif"));
            fallback.setStyleHint(QFont::SansSerif);
            fallback.setPointSize(8);
            return fallback;
        }
        return BitmapDesignFont(family);
    }();
    return font;
}

QPalette DesignPalette()
{
    // The desktop's colour scheme is not followed: the design draws black text
    // on yellow and green fields, and that must stay readable.
    const QColor face(240, 240, 240);
    QPalette colours(Qt::black, face, Qt::white, QColor(160, 160, 160), QColor(160, 160, 160), Qt::black, Qt::white);
    colours.setColor(QPalette::Highlight, QColor(0, 120, 215));
    colours.setColor(QPalette::HighlightedText, Qt::white);
    colours.setColor(QPalette::Disabled, QPalette::WindowText, QColor(109, 109, 109));
    colours.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(109, 109, 109));
    colours.setColor(QPalette::Disabled, QPalette::Text, QColor(109, 109, 109));
    return colours;
}

void UseDesignLook(QApplication& application)
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        application.setStyle(style);
    application.setPalette(DesignPalette());
    application.setFont(DesignFont());
}

}  // namespace brixo
