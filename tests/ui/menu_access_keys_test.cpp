// Access keys of one menu level: the first ASCII letter or digit of each
// caption not yet taken at the level, without regard to case.
#include <QTest>

#include "ui/menu_access_keys.h"

using namespace brixo;

namespace {
// The key letters of a level, one per caption, "-" where none.
QString Keys(const QStringList& captions)
{
    // The whole level goes in at once, since a caption's key depends on those before it. A
    // negative position becomes "-", so the string keeps one character per caption and a failure
    // shows which one differs.
    QString keys;
    const QList<qsizetype> positions = AccessKeyPositions(captions);
    for (qsizetype i = 0; i < captions.size(); ++i)
        keys += positions[i] < 0 ? QChar(u'-') : captions[i][positions[i]];
    return keys;
}
}  // namespace

// Qt Test runs each test slot once per row of the slot with the same name plus "_data".
class MenuAccessKeysTest : public QObject {
    Q_OBJECT
private slots:
    void keysOfALevel_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("keys");
        // clang-format off
        QTest::newRow("design menu bar") << QStringList{"Nuevo", "Lenguaje/Language/Lingua/Sprache/Langue", "Ayuda", "Salir"}
                                         << "NLAS";
        // Español takes E, so English falls back to its second letter, n, shown in the caption's
        // own case.
        QTest::newRow("language submenu")
            << QStringList{"Español", "English", "Italiano", "Português", "Français", "Deutsch", "Valenciá"} << "EnIPFDV";
        QTest::newRow("design help submenu") << QStringList{"Sobre Brixo", "Acerca de..."} << "SA";
        QTest::newRow("English menu bar") << QStringList{"New", "Lenguaje/Language/Lingua/Sprache/Langue", "Help", "Exit"}
                                          << "NLHE";
        // Ü is a letter but not an ASCII one, so the search moves on to b.
        QTest::newRow("German help submenu skips the accented letter") << QStringList{"Hilfe Brixo", "Über Brixo..."}
                                                                       << "Hb";
        // "ab" takes a, "Ab" finds a taken and gets b, and "AB" finds both taken.
        QTest::newRow("case does not matter") << QStringList{"ab", "Ab", "AB"} << "ab-";
        // The dots are passed over to reach 9; "99" then has no other character to offer.
        QTest::newRow("digits count, signs do not") << QStringList{"...9 lives", "99"} << "9-";
        QTest::newRow("nothing left") << QStringList{"é", "", "x", "X"} << "--x-";
        // clang-format on
    }
    void keysOfALevel()
    {
        QFETCH(QStringList, captions);
        QFETCH(QString, keys);
        QCOMPARE(Keys(captions), keys);
    }

    void menuTextMarksTheKeyAndShowsAmpersandsAsThemselves_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("first letter") << "Nuevo" << 0 << "&Nuevo";
        QTest::newRow("second letter") << "English" << 1 << "E&nglish";
        // The key counts characters of the caption before any ampersand is doubled: m is at 2 in
        // "& more" but at 3 in "&& more".
        QTest::newRow("ampersand before the key") << "& more" << 2 << "&& &more";
        // Without a key the ampersand must still be doubled, or Qt would take the D as the access
        // key.
        QTest::newRow("no key") << "R&D" << -1 << "R&&D";
        // clang-format on
    }
    void menuTextMarksTheKeyAndShowsAmpersandsAsThemselves()
    {
        QFETCH(QString, caption);
        QFETCH(int, key);
        QFETCH(QString, text);
        QCOMPARE(MenuText(caption, key), text);
    }
};

QTEST_APPLESS_MAIN(MenuAccessKeysTest)
#include "menu_access_keys_test.moc"
