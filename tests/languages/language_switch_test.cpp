// The seven language commands: what each writes, and everything they must leave alone.
#include <memory>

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

#include "brixo/config.h"
#include "tests/support/window_test_support.h"
#include "ui/controls.h"
#include "ui/menu_captions.h"

namespace {

struct Row {
    const char* name;
    brixo::Language language;
    // TitleText, NewItem, HelpMenu, ExitItem, HelpItem, AboutItem, TurnsGroup,
    // TurnsLabel, RatioLabel, DiameterLabel, ResultButton, MetresLabel, ExampleGroup
    std::array<const char*, 13> texts;
};

// clang-format off
const Row kRows[] = {
    {"Español", brixo::Language::Espanol,
     {"BRIXO v1.1 Programa para medir los metros lanzados by ONDAVERA", "Nuevo", "Ayuda", "Salir",
      "Ayuda Brixo", "Acerca de Brixo...", "Vueltas", "Vueltas de manivela", "Ratio del carrete",
      "Diametro del tambor", "Resultado", "Metros", "Ejemplo"}},
    {"English", brixo::Language::English,
     {"BRIXO v1.1 Program to measure the sent meters by ONDAVERA", "New", "Help", "Exit", "Help Brixo",
      "About Brixo...", "Laps", "Laps from crank", "Ratio of spool", "Diameter of the drum", "Result",
      "Meters", "Example"}},
    {"Italiano", brixo::Language::Italiano,
     {"BRIXO v1.1 Programmisi per misurare i tester transmessi by ONDAVERA", "Nuovo", "Auito", "Uscita",
      "Auito Brixo", "circa Brixo...", "Giris", "Giris dalla manovella", "Ratio della bobina",
      "Diametro del tamburo", "Risultato", "Tester", "Esempio"}},
    {"Português", brixo::Language::Portugues,
     {"BRIXO v1.1 Programe para medir os medidores emitidos by ONDAVERA", "Novo", "Ajuda", "Saida",
      "Ajuda Brixo", "Sobre Brixo...", "Regaços", "Regaços da manivela", "Ratio do carretel",
      "Diâmetro do cilindro", "Resultado", "medidores", "Exemplo"}},
    {"Français", brixo::Language::Francais,
     {"BRIXO v1.1 Programmez pour mesurer les mètres envoyes by ONDAVERA", "Nouveau", "Aide", "Sortie",
      "Aide Brixo", "Au sujet de Brixo...", "Recouvrements", "Recouvrements de manivelle",
      "Ratio de bobine", "Diamètre du tambour", "Résultat", "mètres", "Exemple"}},
    {"Deutsch", brixo::Language::Deutsch,
     {"BRIXO v1.1 Programmieren sie um die gesendeten meBinstrumente zu messen by ONDAVERA", "Neu",
      "Hilfe", "AusgansschöBe", "Hilfe Brixo", "Über Brixo...", "SchöBe", "SchöBe von der kurbel",
      "Ratio der Spule", "Durchmesser der Trommel", "Resultat", "MeBinstrumente", "Beispiel"}},
    {"Valenciá", brixo::Language::Valencia,
     {"BRIXO v1.1 Programa per medir els metres llançats by ONDAVERA", "Nou", "Ajuda", "Eixir",
      "Ajuda Brixo", "Acerca de Brixo...", "Voltes", "Voltes de manivella", "Ratio del carret",
      "Diametre del tambor", "Resultat", "Metres", "Exemple"}},
};
// clang-format on

// Which field of a row each of the twenty targets shows (0 is the composed title).
const QMap<QString, int> kTargetField = {
    {"Form1", 0},  {"Form2", 0},       {"Form3", 0},     {"Nuevo1", 1},    {"Ayuda1", 2},
    {"Salir1", 3}, {"SobreBrixo1", 4}, {"Acercade1", 5}, {"GroupBox1", 6}, {"Label2", 7},
    {"Label3", 8}, {"Label5", 9},      {"Button2", 10},  {"Label15", 11},  {"GroupBox3", 12},
    {"Label7", 7}, {"Label8", 8},      {"Label10", 9},   {"Button3", 10},  {"Label4", 11},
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

// Everything with a design name that shows a text: titles, menu captions,
// control captions, field contents, the help text and the credits.
QMap<QString, QString> Snapshot(const ThreeWindows& w)
{
    QMap<QString, QString> texts;
    for (const QWidget* window : {static_cast<const QWidget*>(&w.main), static_cast<const QWidget*>(&w.help),
                                  static_cast<const QWidget*>(&w.about)}) {
        texts[window->objectName()] = window->windowTitle();
        for (const QObject* child : window->findChildren<QObject*>()) {
            const QString name = child->objectName();
            if (name.isEmpty() || name.startsWith("qt_"))
                continue;
            const QString key = window == &w.main ? name : window->objectName() + "." + name;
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
            // clang-format off
            QTest::newRow(kRows[i].name) << i;
        // clang-format on
    }
    void eachRowReachesItsTwentyTargetsAndNothingElse()
    {
        QFETCH(int, row);
        ThreeWindows w;
        w.main.turnsField->setText("12");
        w.main.resultField->setText("129.4622");
        const auto before = Snapshot(w);

        LanguageCommand(w.main, kRows[row].language)->trigger();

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
        ThreeWindows w;
        const auto before = Snapshot(w);
        QCOMPARE(before.value("Form1"), Expected(kRows[0], "Form1"));
        QCOMPARE(before.value("Form2"),
                 "BRIXO v1.0 Programa para medir los metros lanzados by ONDAVERA (" + Host() + ")");
        QCOMPARE(before.value("SobreBrixo1"), QStringLiteral("Sobre Brixo"));
        QCOMPARE(before.value("Acercade1"), QStringLiteral("Acerca de..."));
        QCOMPARE(before.value("Label10"), QStringLiteral("Diametro de tambor"));
        QCOMPARE(before.value("Label4"), QStringLiteral("metros"));

        LanguageCommand(w.main, brixo::Language::Espanol)->trigger();

        QCOMPARE(Changed(before, Snapshot(w)),
                 (QStringList{"Acercade1", "Form2", "Form3", "Label10", "Label15", "Label4", "Label5", "SobreBrixo1"}));
    }

    // Every caption write as it happens, by the design name of its target.
    void theTwentyWritesComeInTheirOrder()
    {
        ThreeWindows w;
        QStringList written;
        const auto record = [&written](const QObject* target) {
            return [&written, target] { written << target->objectName(); };
        };
        for (QWidget* window :
             {static_cast<QWidget*>(&w.main), static_cast<QWidget*>(&w.help), static_cast<QWidget*>(&w.about)})
            connect(window, &QWidget::windowTitleChanged, this, record(window));
        for (AutoSizeLabel* label : w.main.findChildren<AutoSizeLabel*>())
            connect(label, &AutoSizeLabel::captionChanged, this, record(label));
        for (PushButton* button : w.main.findChildren<PushButton*>())
            connect(button, &PushButton::captionChanged, this, record(button));
        for (GroupBox* box : w.main.findChildren<GroupBox*>())
            connect(box, &GroupBox::captionChanged, this, record(box));
        // An item's text also changes when another item of its level takes its access key.
        for (QAction* item : w.main.findChildren<QAction*>())
            connect(item, &QAction::changed, this, [&written, item, shown = MenuCaption(item)]() mutable {
                const QString caption = MenuCaption(item);
                if (caption != shown)
                    written << item->objectName();
                shown = caption;
            });

        LanguageCommand(w.main, brixo::Language::English)->trigger();

        QCOMPARE(written,
                 (QStringList{"Form1",     "Form2",     "Form3",  "Nuevo1",  "Ayuda1",  "Salir1",  "SobreBrixo1",
                              "Acercade1", "GroupBox1", "Label2", "Label3",  "Label5",  "Button2", "Label15",
                              "GroupBox3", "Label7",    "Label8", "Label10", "Button3", "Label4"}));
    }

    void anyLanguageAfterAnyOtherLeavesNoTrace()
    {
        for (const Row& second : kRows) {
            ThreeWindows fresh;
            LanguageCommand(fresh.main, second.language)->trigger();
            const auto expected = Snapshot(fresh);
            for (const Row& first : kRows) {
                ThreeWindows w;
                LanguageCommand(w.main, first.language)->trigger();
                LanguageCommand(w.main, second.language)->trigger();
                QVERIFY2(Snapshot(w) == expected,
                         qPrintable(QString::fromUtf8(first.name) + " then " + QString::fromUtf8(second.name)));
            }
        }
    }

    void accessKeysFollowTheNewCaptions()
    {
        ThreeWindows w;
        QMenuBar* bar = w.main.menuBar;
        QMenu* help = w.main.helpMenu->menu();
        QCOMPARE(MenuTexts(bar->actions()),
                 (QStringList{"&Nuevo", "&Lenguaje/Language/Lingua/Sprache/Langue", "&Ayuda", "&Salir"}));

        LanguageCommand(w.main, brixo::Language::English)->trigger();
        QCOMPARE(MenuTexts(bar->actions()),
                 (QStringList{"&New", "&Lenguaje/Language/Lingua/Sprache/Langue", "&Help", "&Exit"}));
        QCOMPARE(MenuTexts(help->actions()), (QStringList{"&Help Brixo", "&About Brixo..."}));

        LanguageCommand(w.main, brixo::Language::Deutsch)->trigger();
        QCOMPARE(MenuTexts(bar->actions()),
                 (QStringList{"&Neu", "&Lenguaje/Language/Lingua/Sprache/Langue", "&Hilfe", "&AusgansschöBe"}));
        QCOMPARE(MenuTexts(help->actions()), (QStringList{"&Hilfe Brixo", "Ü&ber Brixo..."}));
    }

    void labelsKeepTheirLeftEdgeAndTakeTheirTextsWidth()
    {
        ThreeWindows w;
        const QSize windowSize = w.main.size();
        const QRect button = w.main.resultButton->geometry();
        const QRect box = w.main.turnsPanel->geometry();

        LanguageCommand(w.main, brixo::Language::English)->trigger();
        QCOMPARE(w.main.diameterLabel->x(), 8);
        QCOMPARE(w.main.diameterLabel->width(), 98);
        QCOMPARE(w.main.metresLabel->x(), 336);
        QCOMPARE(w.main.resultButton->geometry(), button);
        QCOMPARE(w.main.turnsPanel->geometry(), box);
        QCOMPARE(w.main.size(), windowSize);
        QCOMPARE(w.main.diameterField->accessibleName(), QStringLiteral("Diameter of the drum"));
        QCOMPARE(w.main.resultField->accessibleName(), QStringLiteral("Result"));
        QCOMPARE(w.main.resultField->accessibleDescription(), QStringLiteral("Meters"));
    }

    void helpAndAboutOpenWithTheChosenTitle()
    {
        ThreeWindows w;
        LanguageCommand(w.main, brixo::Language::Deutsch)->trigger();
        const QString deutsch = Expected(kRows[5], "Form2");
        for (FixedSizeWindow* window :
             {static_cast<FixedSizeWindow*>(&w.help), static_cast<FixedSizeWindow*>(&w.about)}) {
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
