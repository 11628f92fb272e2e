// The seven language commands: what each writes, and everything they must leave alone.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "brixo/config.h"
#include "tests/support/window_test_support.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/controls.h"
#include "ui/menu_captions.h"

namespace {

using Handler = void (TForm1::*)();

struct Row {
    const char* name;
    Handler handler;
    // TitleText, NewItem, HelpMenu, ExitItem, HelpItem, AboutItem, TurnsGroup,
    // TurnsLabel, RatioLabel, DiameterLabel, ResultButton, MetresLabel, ExampleGroup
    std::array<const char*, 13> texts;
};

const Row kRows[] = {
    {"Español", &TForm1::Espaol1Click,
     {"BRIXO v1.1 Programa para medir los metros lanzados by ONDAVERA", "Nuevo", "Ayuda", "Salir",
      "Ayuda Brixo", "Acerca de Brixo...", "Vueltas", "Vueltas de manivela", "Ratio del carrete",
      "Diametro del tambor", "Resultado", "Metros", "Ejemplo"}},
    {"English", &TForm1::English1Click,
     {"BRIXO v1.1 Program to measure the sent meters by ONDAVERA", "New", "Help", "Exit", "Help Brixo",
      "About Brixo...", "Laps", "Laps from crank", "Ratio of spool", "Diameter of the drum", "Result",
      "Meters", "Example"}},
    {"Italiano", &TForm1::Italiano1Click,
     {"BRIXO v1.1 Programmisi per misurare i tester transmessi by ONDAVERA", "Nuovo", "Auito", "Uscita",
      "Auito Brixo", "circa Brixo...", "Giris", "Giris dalla manovella", "Ratio della bobina",
      "Diametro del tamburo", "Risultato", "Tester", "Esempio"}},
    {"Português", &TForm1::Portugus1Click,
     {"BRIXO v1.1 Programe para medir os medidores emitidos by ONDAVERA", "Novo", "Ajuda", "Saida",
      "Ajuda Brixo", "Sobre Brixo...", "Regaços", "Regaços da manivela", "Ratio do carretel",
      "Diâmetro do cilindro", "Resultado", "medidores", "Exemplo"}},
    {"Français", &TForm1::Franais1Click,
     {"BRIXO v1.1 Programmez pour mesurer les mètres envoyes by ONDAVERA", "Nouveau", "Aide", "Sortie",
      "Aide Brixo", "Au sujet de Brixo...", "Recouvrements", "Recouvrements de manivelle",
      "Ratio de bobine", "Diamètre du tambour", "Résultat", "mètres", "Exemple"}},
    {"Deutsch", &TForm1::Deutsch1Click,
     {"BRIXO v1.1 Programmieren sie um die gesendeten meBinstrumente zu messen by ONDAVERA", "Neu",
      "Hilfe", "AusgansschöBe", "Hilfe Brixo", "Über Brixo...", "SchöBe", "SchöBe von der kurbel",
      "Ratio der Spule", "Durchmesser der Trommel", "Resultat", "MeBinstrumente", "Beispiel"}},
    {"Valenciá", &TForm1::Valencia1Click,
     {"BRIXO v1.1 Programa per medir els metres llançats by ONDAVERA", "Nou", "Ajuda", "Eixir",
      "Ajuda Brixo", "Acerca de Brixo...", "Voltes", "Voltes de manivella", "Ratio del carret",
      "Diametre del tambor", "Resultat", "Metres", "Exemple"}},
};

// Which field of a row each of the twenty targets shows (0 is the composed title).
const QMap<QString, int> kTargetField = {
    {"Form1", 0}, {"Form2", 0}, {"Form3", 0},
    {"Nuevo1", 1}, {"Ayuda1", 2}, {"Salir1", 3}, {"SobreBrixo1", 4}, {"Acercade1", 5},
    {"GroupBox1", 6}, {"Label2", 7}, {"Label3", 8}, {"Label5", 9}, {"Button2", 10},
    {"Label15", 11}, {"GroupBox3", 12}, {"Label7", 7}, {"Label8", 8}, {"Label10", 9},
    {"Button3", 10}, {"Label4", 11},
};

QString Host()
{
    return QString::fromUtf8(brixo::PublisherSiteHost.data(), qsizetype(brixo::PublisherSiteHost.size()));
}

QString Expected(const Row& row, const QString& target)
{
    const int field = kTargetField.value(target);
    const QString text = QString::fromUtf8(row.texts[std::size_t(field)]);
    return field == 0 ? text + " (" + Host() + ")" : text;
}

// The three windows as start-up leaves them.
struct Windows {
    CountingLauncher launcher;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm3> form3;

    Windows()
    {
        form1 = std::make_unique<TForm1>(launcher);
        Form1 = form1.get();
        form2 = std::make_unique<TForm2>();
        Form2 = form2.get();
        form3 = std::make_unique<TForm3>();
        Form3 = form3.get();
    }
    ~Windows()
    {
        Form3 = nullptr;
        Form2 = nullptr;
        Form1 = nullptr;
    }
};

// Everything with a design name that shows a text: titles, menu captions,
// control captions, field contents, the help text and the credits.
QMap<QString, QString> Snapshot(const Windows& w)
{
    QMap<QString, QString> texts;
    for (const QWidget* window : {static_cast<QWidget*>(w.form1.get()), static_cast<QWidget*>(w.form2.get()),
                                  static_cast<QWidget*>(w.form3.get())}) {
        texts[window->objectName()] = window->windowTitle();
        for (const QObject* child : window->findChildren<QObject*>()) {
            const QString name = child->objectName();
            if (name.isEmpty() || name.startsWith("qt_"))
                continue;
            const QString key = window == w.form1.get() ? name : window->objectName() + "." + name;
            if (auto* action = qobject_cast<const QAction*>(child))
                texts[key] = action->isSeparator() ? QStringLiteral("<separator>") : MenuCaption(action);
            else if (auto* box = qobject_cast<const QGroupBox*>(child))
                texts[key] = box->title();
            else if (auto* label = qobject_cast<const QLabel*>(child))
                texts[key] = label->text();
            else if (auto* button = qobject_cast<const QPushButton*>(child))
                texts[key] = button->text();
            else if (auto* edit = qobject_cast<const QLineEdit*>(child))
                texts[key] = edit->text();
            else if (child->property("plainText").isValid())
                texts[key] = child->property("plainText").toString();
        }
    }
    return texts;
}

QStringList Changed(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
{
    QStringList changed;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key()) != it.value())
            changed << it.key();
    changed.sort();
    return changed;
}

QStringList MenuTexts(const QList<QAction*>& items)
{
    QStringList texts;
    for (const QAction* item : items)
        if (!item->isSeparator())
            texts << item->text();
    return texts;
}

}  // namespace

class LanguageSwitchTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PrepareWindowTests(); }

    void eachRowReachesItsTwentyTargetsAndNothingElse_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kRows)); ++i)
            QTest::newRow(kRows[i].name) << i;
    }
    void eachRowReachesItsTwentyTargetsAndNothingElse()
    {
        QFETCH(int, row);
        Windows w;
        w.form1->Edit1->setText("12");
        w.form1->Edit4->setText("129.4622");
        const auto before = Snapshot(w);

        (w.form1.get()->*kRows[row].handler)();

        const auto after = Snapshot(w);
        for (const QString& target : kTargetField.keys())
            QCOMPARE(after.value(target), Expected(kRows[row], target));
        for (const QString& name : Changed(before, after))
            QVERIFY2(kTargetField.contains(name), qPrintable(name + " changed: " + after.value(name)));
        QVERIFY(!after.isEmpty());
        QCOMPARE(after.value("Edit1"), QStringLiteral("12"));
        QCOMPARE(after.value("Edit4"), QStringLiteral("129.4622"));
        QCOMPARE(w.launcher.opened.size(), 0);
    }

    void espanolDiffersFromTheDesignCaptionsExactlyWhereExpected()
    {
        Windows w;
        const auto before = Snapshot(w);
        QCOMPARE(before.value("Form1"), Expected(kRows[0], "Form1"));
        QCOMPARE(before.value("Form2"),
                 "BRIXO v1.0 Programa para medir los metros lanzados by ONDAVERA (" + Host() + ")");
        QCOMPARE(before.value("SobreBrixo1"), QStringLiteral("Sobre Brixo"));
        QCOMPARE(before.value("Acercade1"), QStringLiteral("Acerca de..."));
        QCOMPARE(before.value("Label10"), QStringLiteral("Diametro de tambor"));
        QCOMPARE(before.value("Label4"), QStringLiteral("metros"));

        w.form1->Espaol1Click();

        QCOMPARE(Changed(before, Snapshot(w)),
                 (QStringList{"Acercade1", "Form2", "Form3", "Label10", "Label15", "Label4", "Label5",
                              "SobreBrixo1"}));
    }

    void anyLanguageAfterAnyOtherLeavesNoTrace()
    {
        for (const Row& second : kRows) {
            Windows fresh;
            (fresh.form1.get()->*second.handler)();
            const auto expected = Snapshot(fresh);
            for (const Row& first : kRows) {
                Windows w;
                (w.form1.get()->*first.handler)();
                (w.form1.get()->*second.handler)();
                QVERIFY2(Snapshot(w) == expected, qPrintable(QString::fromUtf8(first.name) + " then " +
                                                            QString::fromUtf8(second.name)));
            }
        }
    }

    void accessKeysFollowTheNewCaptions()
    {
        Windows w;
        QMenuBar* bar = w.form1->MainMenu1;
        QMenu* help = w.form1->Ayuda1->menu();
        QCOMPARE(MenuTexts(bar->actions()),
                 (QStringList{"&Nuevo", "&Lenguaje/Language/Lingua/Sprache/Langue", "&Ayuda", "&Salir"}));

        w.form1->English1Click();
        QCOMPARE(MenuTexts(bar->actions()),
                 (QStringList{"&New", "&Lenguaje/Language/Lingua/Sprache/Langue", "&Help", "&Exit"}));
        QCOMPARE(MenuTexts(help->actions()), (QStringList{"&Help Brixo", "&About Brixo..."}));

        w.form1->Deutsch1Click();
        QCOMPARE(MenuTexts(bar->actions()),
                 (QStringList{"&Neu", "&Lenguaje/Language/Lingua/Sprache/Langue", "&Hilfe", "&AusgansschöBe"}));
        QCOMPARE(MenuTexts(help->actions()), (QStringList{"&Hilfe Brixo", "Ü&ber Brixo..."}));
    }

    void labelsKeepTheirLeftEdgeAndTakeTheirTextsWidth()
    {
        Windows w;
        const QSize windowSize = w.form1->size();
        const QRect button = w.form1->Button2->geometry();
        const QRect box = w.form1->GroupBox1->geometry();

        w.form1->English1Click();
        QCOMPARE(w.form1->Label5->x(), 8);
        QCOMPARE(w.form1->Label5->width(), 98);
        QCOMPARE(w.form1->Label15->x(), 336);
        QCOMPARE(w.form1->Button2->geometry(), button);
        QCOMPARE(w.form1->GroupBox1->geometry(), box);
        QCOMPARE(w.form1->size(), windowSize);
        QCOMPARE(w.form1->Edit3->accessibleName(), QStringLiteral("Diameter of the drum"));
        QCOMPARE(w.form1->Edit4->accessibleName(), QStringLiteral("Result"));
        QCOMPARE(w.form1->Edit4->accessibleDescription(), QStringLiteral("Meters"));
    }

    void helpAndAboutOpenWithTheChosenTitle()
    {
        Windows w;
        w.form1->Deutsch1Click();
        const QString deutsch = Expected(kRows[5], "Form2");
        for (TForm* window : {static_cast<TForm*>(w.form2.get()), static_cast<TForm*>(w.form3.get())}) {
            QString shownTitle;
            QTimer::singleShot(0, window, [&] {
                shownTitle = window->isVisible() ? window->windowTitle() : QString();
                window->close();
            });
            window->ShowModal();
            QCOMPARE(shownTitle, deutsch);
        }
    }
};

QTEST_MAIN(LanguageSwitchTest)
#include "language_switch_test.moc"
