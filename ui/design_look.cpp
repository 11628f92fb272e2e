#include "design_look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyleFactory>
#include <cstdio>

namespace {
constexpr const char* kDesignFontFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
}

QFont DesignFont()
{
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
        design.setPixelSize(11);
        design.setStyleStrategy(QFont::NoAntialias);
        return design;
    }();
    return font;
}

void UseDesignLook(QApplication& application)
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        application.setStyle(style);
    application.setFont(DesignFont());
}
