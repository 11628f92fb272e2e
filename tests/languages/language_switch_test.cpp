// The seven language commands: what each writes, and everything they must leave alone.
#include <array>
#include <memory>
#include <string_view>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "brixo/config.h"
#include "lang/caption_catalogue.h"
#include "lang/caption_set.h"
#include "tests/support/main_window_test_seam.h"
#include "tests/support/window_test_support.h"
#include "ui/controls.h"
#include "ui/menu_captions.h"

using namespace brixo;

namespace {

// The captions as designed, slips of spelling included: the literal texts are
// what must hold, so this is the one copy the catalogue is held against. The
// other tests work over the catalogue itself.
struct Row {
    // Tags the data row in the test's output and names the pair of languages in a failure message,
    // where it is read as UTF-8.
    const char* name;
    brixo::Language language;
    // TitleText, NewItem, HelpMenu, ExitItem, HelpItem, AboutItem, TurnsGroup,
    // TurnsLabel, RatioLabel, DiameterLabel, ResultButton, MetresLabel, ExampleGroup
    std::array<const char*, 13> texts;
};

// clang-format off
const Row DesignedRows[] = {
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

QString Utf8(std::string_view text)
{
    // A string_view need not end in a null character, so the length is passed along.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The order here must be that of Row::texts, since the catalogue test compares the two by index:
// field 3 is ExitItem, which in the English row is "Exit". Two fields swapped here would be
// reported as wrong captions.
std::array<std::string_view, 13> Fields(const brixo::CaptionSet& set)
{
    return {set.TitleText,    set.NewItem,     set.HelpMenu,    set.ExitItem,   set.HelpItem,
            set.AboutItem,    set.TurnsGroup,  set.TurnsLabel,  set.RatioLabel, set.DiameterLabel,
            set.ResultButton, set.MetresLabel, set.ExampleGroup};
}

// What a language's command writes, by the design name of each of the twenty targets.
QMap<QString, QString> Writes(brixo::Language language)
{
    // Keyed by design name, so two writes to one target would fold into a single entry; the
    // caller's check for a size of 20 then fails.
    QMap<QString, QString> texts;
    for (const brixo::CaptionWrite& write : brixo::CaptionWrites(brixo::Captions(language), brixo::PublisherSiteHost))
        texts[Utf8(brixo::DesignName(write.slot))] = QString::fromStdString(write.text);
    return texts;
}

// Everything with a design name that shows a text: titles, menu captions,
// control captions, field contents, the help text and the credits.
QMap<QString, QString> Snapshot(const ThreeWindows& w)
{
    QMap<QString, QString> texts;
    for (const QWidget* window : {static_cast<const QWidget*>(&w.main), static_cast<const QWidget*>(&w.help),
                                  static_cast<const QWidget*>(&w.about)}) {
        // A window's title goes under the window's own name, which is also the key Writes gives
        // it.
        texts[window->objectName()] = window->windowTitle();
        for (const QObject* child : window->findChildren<QObject*>()) {
            // The search goes through all depths, so it also meets unnamed helpers and Qt's
            // internal children, such as qt_scrollarea_viewport; neither has a design name to go
            // by.
            const QString name = child->objectName();
            if (name.isEmpty() || name.startsWith("qt_"))
                continue;
            // Children of the main window keep their bare name, to match the keys of Writes. Those
            // of the other two are prefixed with their window's name, so equal names in two
            // windows do not overwrite each other, and a change inside help or about cannot pass
            // for one of the designed writes.
            const QString key = window == &w.main ? name : window->objectName() + "." + name;
            // The first cast that fits decides which text is read. A named child that fits none
            // and has no plainText property gets no entry at all.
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

// Gives the names whose text in `after` differs from the one in `before`. A name missing from
// `before` compares as an empty text, and one found only in `before` is not listed.
QStringList Changed(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
{
    QStringList changed;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key()) != it.value())
            changed << it.key();
    // The order is by character, not by number, so Label10 and Label15 come before Label4;
    // expected lists must be written that way.
    changed.sort();
    return changed;
}

// Reads the raw text with its & mark, where Snapshot goes through MenuCaption, whose result is
// compared with captions that carry no mark.
QStringList MenuTexts(const QList<QAction*>& items)
{
    QStringList texts;
    for (const QAction* item : items)
        if (!item->isSeparator())
            texts << item->text();
    return texts;
}

}  // namespace

// Each test that triggers a command builds its own ThreeWindows, so no language chosen in one test
// carries over into the next.
class LanguageSwitchTest : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this once, before the first test function and so before any window is built.
    void initTestCase() { PrepareWindowTests(); }

    void catalogueHoldsTheDesignedCaptions()
    {
        // A language added to the catalogue without a designed row stops the build here instead of
        // going unchecked.
        static_assert(std::size(DesignedRows) == brixo::LanguageCount);
        for (const Row& row : DesignedRows) {
            const auto fields = Fields(brixo::Captions(row.language));
            for (std::size_t field = 0; field < fields.size(); ++field)
                QCOMPARE(Utf8(fields[field]), QString::fromUtf8(row.texts[field]));
        }
    }

    void eachRowReachesItsTwentyTargetsAndNothingElse_data()
    {
        // The column's name and type must match the QFETCH in the test function, which looks the
        // value up by both at run time.
        QTest::addColumn<brixo::Language>("language");
        for (const Row& row : DesignedRows)
            // clang-format off
            QTest::newRow(row.name) << row.language;
        // clang-format on
    }
    void eachRowReachesItsTwentyTargetsAndNothingElse()
    {
        QFETCH(brixo::Language, language);
        ThreeWindows w;
        // Both fields are filled before the first snapshot; filled after it, they would themselves
        // count as changes.
        w.seam.turnsField->setText("12");
        w.seam.resultField->setText("129.4622");
        const auto before = Snapshot(w);

        LanguageCommand(w.main, language)->trigger();

        const auto after = Snapshot(w);
        const auto writes = Writes(language);
        // The check runs both ways: every write must have reached its target, and every changed
        // name must be among the writes. A target whose text was already right passes the first
        // part without showing up in the second.
        QCOMPARE(writes.size(), 20);
        for (auto write = writes.begin(); write != writes.end(); ++write)
            QCOMPARE(after.value(write.key()), write.value());
        for (const QString& name : Changed(before, after))
            QVERIFY2(writes.contains(name), qPrintable(name + " changed: " + after.value(name)));
        QVERIFY(!after.isEmpty());
        // The literal values also prove that the snapshot does read these two fields; comparing
        // before with after alone would miss a field that is in neither.
        QCOMPARE(after.value("Edit1"), QStringLiteral("12"));
        QCOMPARE(after.value("Edit4"), QStringLiteral("129.4622"));
        QCOMPARE(w.launcher.opened.size(), 0);
    }

    // The slots anchored in one row: a slot that wrote another field's text
    // would pass over the catalogue alone.
    void englishWritesLandWhereDesigned()
    {
        ThreeWindows w;
        LanguageCommand(w.main, brixo::Language::English)->trigger();
        const auto after = Snapshot(w);
        // The catalogue's title has no host in it; CaptionWrites is given the host, and the window
        // shows it in brackets after the caption.
        QCOMPARE(after.value("Form3"),
                 "BRIXO v1.1 Program to measure the sent meters by ONDAVERA (" + Utf8(brixo::PublisherSiteHost) + ")");
        QCOMPARE(after.value("Salir1"), QStringLiteral("Exit"));
        // The object names do not follow the captions: SobreBrixo1 takes the HelpItem text and
        // Acercade1 the AboutItem text.
        QCOMPARE(after.value("SobreBrixo1"), QStringLiteral("Help Brixo"));
        QCOMPARE(after.value("Acercade1"), QStringLiteral("About Brixo..."));
        QCOMPARE(after.value("GroupBox1"), QStringLiteral("Laps"));
        QCOMPARE(after.value("Label8"), QStringLiteral("Ratio of spool"));
        QCOMPARE(after.value("Label10"), QStringLiteral("Diameter of the drum"));
        QCOMPARE(after.value("Button3"), QStringLiteral("Result"));
        QCOMPARE(after.value("Label4"), QStringLiteral("Meters"));
        QCOMPARE(after.value("GroupBox3"), QStringLiteral("Example"));
    }

    void espanolDiffersFromTheDesignCaptionsExactlyWhereExpected()
    {
        ThreeWindows w;
        const auto before = Snapshot(w);
        // The main set of start-up texts is already Spanish but not the Spanish row throughout:
        // Form1 holds the row's title, while Form2 still says v1.0 and Label10 has "de tambor"
        // where the row has "del tambor".
        QCOMPARE(before.value("Form1"), Writes(brixo::Language::Espanol).value("Form1"));
        QCOMPARE(before.value("Form2"), "BRIXO v1.0 Programa para medir los metros lanzados by ONDAVERA (" +
                                            Utf8(brixo::PublisherSiteHost) + ")");
        QCOMPARE(before.value("SobreBrixo1"), QStringLiteral("Sobre Brixo"));
        QCOMPARE(before.value("Acercade1"), QStringLiteral("Acerca de..."));
        QCOMPARE(before.value("Label10"), QStringLiteral("Diametro de tambor"));
        QCOMPARE(before.value("Label4"), QStringLiteral("metros"));

        LanguageCommand(w.main, brixo::Language::Espanol)->trigger();

        // Eight of the twenty targets change; the other twelve already hold the row's text at
        // start-up. The comparison is exact, so "metros" becoming "Metros" in Label4 counts.
        QCOMPARE(Changed(before, Snapshot(w)),
                 (QStringList{"Acercade1", "Form2", "Form3", "Label10", "Label15", "Label4", "Label5", "SobreBrixo1"}));
    }

    // Every caption write as it happens, by the design name of its target.
    void theTwentyWritesComeInTheirOrder()
    {
        ThreeWindows w;
        QStringList written;
        // Makes one slot per target. The target is captured by value because the slot is called
        // long after this lambda returns, the list by reference so that all slots append to one
        // sequence.
        const auto record = [&written](const QObject* target) {
            return [&written, target] { written << target->objectName(); };
        };
        for (QWidget* window :
             {static_cast<QWidget*>(&w.main), static_cast<QWidget*>(&w.help), static_cast<QWidget*>(&w.about)})
            connect(window, &QWidget::windowTitleChanged, this, record(window));
        for (AutoSizeLabel* label : w.main.findChildren<AutoSizeLabel*>())
            connect(label, &AutoSizeLabel::CaptionChanged, this, record(label));
        for (PushButton* button : w.main.findChildren<PushButton*>())
            connect(button, &PushButton::CaptionChanged, this, record(button));
        for (GroupBox* box : w.main.findChildren<GroupBox*>())
            connect(box, &GroupBox::CaptionChanged, this, record(box));
        // An item's text also changes when another item of its level takes its access key.
        for (QAction* item : w.main.findChildren<QAction*>())
            connect(item, &QAction::changed, this, [&written, item, shown = MenuCaption(item)]() mutable {
                // QAction::changed does not say what changed and also fires when only the & mark
                // moves, so a write is counted only when the caption differs from the last one
                // seen. The lambda is mutable to keep that caption between signals.
                const QString caption = MenuCaption(item);
                if (caption != shown)
                    written << item->objectName();
                shown = caption;
            });

        // English changes all twenty captions, so each write gives a signal. Spanish would leave
        // twelve as they were at start-up and could not show the whole order.
        LanguageCommand(w.main, brixo::Language::English)->trigger();

        QCOMPARE(written,
                 (QStringList{"Form1",     "Form2",     "Form3",  "Nuevo1",  "Ayuda1",  "Salir1",  "SobreBrixo1",
                              "Acercade1", "GroupBox1", "Label2", "Label3",  "Label5",  "Button2", "Label15",
                              "GroupBox3", "Label7",    "Label8", "Label10", "Button3", "Label4"}));
    }

    void anyLanguageAfterAnyOtherLeavesNoTrace()
    {
        // Seven languages after seven give 49 pairs, the same language twice included. Each pair
        // starts from new windows and must end with the same snapshot as the second language
        // chosen alone.
        for (const Row& second : DesignedRows) {
            ThreeWindows fresh;
            LanguageCommand(fresh.main, second.language)->trigger();
            const auto expected = Snapshot(fresh);
            for (const Row& first : DesignedRows) {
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
        QMenuBar* bar = w.seam.menuBar;
        QMenu* help = w.seam.helpMenu->menu();
        // The keys at start-up, before any command. The language menu is not one of the twenty
        // targets, so its text stays the same through both switches below.
        QCOMPARE(MenuTexts(bar->actions()),
                 (QStringList{"&Nuevo", "&Lenguaje/Language/Lingua/Sprache/Langue", "&Ayuda", "&Salir"}));

        LanguageCommand(w.main, brixo::Language::English)->trigger();
        QCOMPARE(MenuTexts(bar->actions()),
                 (QStringList{"&New", "&Lenguaje/Language/Lingua/Sprache/Langue", "&Help", "&Exit"}));
        // Help on the bar and Help Brixo inside the menu both take H: keys need to differ only
        // among items of one level.
        QCOMPARE(MenuTexts(help->actions()), (QStringList{"&Help Brixo", "&About Brixo..."}));

        LanguageCommand(w.main, brixo::Language::Deutsch)->trigger();
        QCOMPARE(MenuTexts(bar->actions()),
                 (QStringList{"&Neu", "&Lenguaje/Language/Lingua/Sprache/Langue", "&Hilfe", "&AusgansschöBe"}));
        // The mark is not bound to the first letter: "Über Brixo..." gets it on the b. This switch
        // comes on top of English, so the keys must be worked out anew from the German captions.
        QCOMPARE(MenuTexts(help->actions()), (QStringList{"&Hilfe Brixo", "Ü&ber Brixo..."}));
    }

    void labelsKeepTheirLeftEdgeAndTakeTheirTextsWidth()
    {
        ThreeWindows w;
        // Sizes are taken before the switch, because the window, the button and the group box must
        // keep theirs whatever the length of the new caption.
        const QSize windowSize = w.main.size();
        const QRect button = w.seam.resultButton->geometry();
        const QRect box = w.seam.turnsPanel->geometry();

        LanguageCommand(w.main, brixo::Language::English)->trigger();
        QCOMPARE(w.seam.diameterLabel->x(), 8);
        // The width of "Diameter of the drum" in pixels, which depends on the font the test runs
        // with.
        QCOMPARE(w.seam.diameterLabel->width(), 98);
        QCOMPARE(w.seam.metresLabel->x(), 336);
        QCOMPARE(w.seam.resultButton->geometry(), button);
        QCOMPARE(w.seam.turnsPanel->geometry(), box);
        QCOMPARE(w.main.size(), windowSize);
        // The fields' accessible texts must follow the switch too: the diameter field is named
        // after its label, and the result field takes its name from the button's caption and its
        // description from the metres label.
        QCOMPARE(w.seam.diameterField->accessibleName(), QStringLiteral("Diameter of the drum"));
        QCOMPARE(w.seam.resultField->accessibleName(), QStringLiteral("Result"));
        QCOMPARE(w.seam.resultField->accessibleDescription(), QStringLiteral("Meters"));
    }

    void helpAndAboutOpenWithTheChosenTitle()
    {
        ThreeWindows w;
        LanguageCommand(w.main, brixo::Language::Deutsch)->trigger();
        // Written out instead of taken from Writes, so the title shown is held against the
        // designed text itself.
        const QString deutsch =
            "BRIXO v1.1 Programmieren sie um die gesendeten meBinstrumente zu messen by ONDAVERA (" +
            Utf8(brixo::PublisherSiteHost) + ")";
        for (FixedSizeWindow* window :
             {static_cast<FixedSizeWindow*>(&w.help), static_cast<FixedSizeWindow*>(&w.about)}) {
            // The title is copied out and compared after the call, since a failing QCOMPARE inside
            // the lambda would return only from the lambda. Had the lambda not run, the empty
            // string would fail the comparison.
            QString shownTitle;
            QVERIFY(ShowModalAndInspect(*window, [&] { shownTitle = window->windowTitle(); }));
            QCOMPARE(shownTitle, deutsch);
        }
    }
};

// Supplies main() with its QApplication. The .moc file has to be included after the class, because
// a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(LanguageSwitchTest)
#include "language_switch_test.moc"
