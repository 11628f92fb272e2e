/*
 * Gives the application one fixed appearance, whatever the desktop's theme. UseDesignLook sets
 * Qt's Windows style, then the palette, then the font on the application object. The font is
 * loaded from a file at the first request and kept; without the file a sans-serif font takes its
 * place and stderr gets a message.
 */
#include "design_look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QStyleFactory>
#include <cstdio>

namespace {
constexpr const char* kDesignFontFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
}

QFont DesignFont()
{
    // Run at the first call only, so the file is registered once and the message printed at most
    // once.
    static const QFont font = [] {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kDesignFontFile));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty()) {
            std::fprintf(stderr,
                         "brixo: %s not found (Debian package fonts-wine); "
                         "using the nearest sans-serif font\n",
                         kDesignFontFile);
            QFont fallback(QStringLiteral("Sans Serif"));
            fallback.setStyleHint(QFont::SansSerif);
            fallback.setPointSize(8);
            return fallback;
        }
        QFont design(families.first());
        // Pixels, not points: the height does not follow the screen's DPI. The fallback's 8 points
        // come to about the same at 96 DPI: 8 * 96 / 72 = 10.7 pixels.
        design.setPixelSize(11);
        design.setStyleStrategy(QFont::NoAntialias);
        return design;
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
    // The constructor gives the disabled group the same black text as the others, so the grey has
    // to be set after it.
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
