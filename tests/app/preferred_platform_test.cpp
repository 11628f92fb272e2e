// The platform the program asks Qt for: X11 wherever X is there, XWayland in a
// Wayland session included, unless the user chose one; Qt's own choice (native
// Wayland) only without X.
#include <QTest>

#include "app/graphical_display.h"

using namespace brixo;

class PreferredPlatformTest : public QObject {
    Q_OBJECT
private slots:
    void x11WhereThereIsXUnlessTheUserChose_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("preferred");
        // An empty value stands for a variable that is not set; "-" for no preference.
        QTest::newRow("an X11 session") << QByteArray() << QByteArray(":0") << QByteArray("xcb");
        QTest::newRow("a Wayland session with XWayland") << QByteArray() << QByteArray(":1") << QByteArray("xcb");
        QTest::newRow("a Wayland session without X") << QByteArray() << QByteArray() << QByteArray("-");
        QTest::newRow("the user chose Wayland") << QByteArray("wayland") << QByteArray(":1") << QByteArray("-");
        QTest::newRow("the user chose offscreen") << QByteArray("offscreen") << QByteArray() << QByteArray("-");
    }
    void x11WhereThereIsXUnlessTheUserChose()
    {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, preferred);
        for (const char* empty : {static_cast<const char*>(nullptr), ""}) {
            const char* chosen = PreferredPlatform(
                {platform.isEmpty() ? empty : platform.constData(), display.isEmpty() ? empty : display.constData()});
            QCOMPARE(QByteArray(chosen ? chosen : "-"), preferred);
        }
    }
};

QTEST_MAIN(PreferredPlatformTest)
#include "preferred_platform_test.moc"
