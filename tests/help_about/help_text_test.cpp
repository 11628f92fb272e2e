/*
 * Checks the wording and layout of the help text and the credit lines as plain strings, without
 * any window. Lines cuts the help text into lines, and Section cuts out one language, from its
 * heading to the next separator. IndexOf and Contains then search those lines, the first for a
 * whole line and the second for a piece of one. The tests first pin down the order of the sections
 * and their separators, then the content that each language must carry, and last the credits.
 */
#include <string>
#include <vector>

#include <QtTest>

#include "brixo/config.h"
#include "lang/credits.h"
#include "lang/help_text.h"

namespace {

// The break that ends the text adds no further empty line, while empty lines inside it are kept:
// "a\n\nb\n" gives "a", "" and "b". A last line without a break is kept too, since substr stops at
// the end of the text.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

// Ten hyphens anywhere in the line are enough, so the separator that starts with a blank counts as
// well, while a parameter line starting with "- " does not.
bool IsSeparator(const std::string& line)
{
    return line.find("----------") != std::string::npos;
}

// Matches whole lines only and gives the first match. A missing line gives lines.size(), so a
// caller must compare the result with the size before using it as an index.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line)
{
    return std::size_t(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

// One section of the help text: its lines from the heading up to the separator.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& heading)
{
    // A missing heading gives an empty section, which then fails the caller's first search. The
    // last section has no separator after it and runs to the end of the text.
    auto begin = std::find(lines.begin(), lines.end(), heading);
    auto end = std::find_if(begin, lines.end(), IsSeparator);
    return {begin, end};
}

// The text must lie within one line; a phrase that the help text breaks over two lines is not
// found.
bool Contains(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

const std::string Host(brixo::PublisherSiteHost);
// Built from Host, so it has to stay below it: globals in one file are initialised from top to
// bottom.
const std::string Mail = "info@" + Host;

}  // namespace

class HelpTextTest : public QObject {
    Q_OBJECT
private slots:
    void sectionsStandInOrderBetweenSeparators_data();
    void sectionsStandInOrderBetweenSeparators();
    void textEndsWithTheGermanSectionAndALineBreak();
    void eachSectionNamesSiteAuthorAndThreeParameters_data();
    void eachSectionNamesSiteAuthorAndThreeParameters();
    void spanishSectionHasTheDesignPhrasesInOrder();
    void creditsAreTheSixDesignLines();
};

void HelpTextTest::sectionsStandInOrderBetweenSeparators_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("separatorBefore");  // empty: the heading is the first line
    const QString hyphens132(132, QLatin1Char('-'));
    // clang-format off
    QTest::newRow("Spanish first") << QStringLiteral("ESPAÑOL") << QString();
    // One blank and 131 hyphens, as wide as the other separators with their 132 hyphens. The
    // comparison is exact, so the blank matters.
    QTest::newRow("English after the Spanish separator")
        << QStringLiteral("ENGLISH") << QLatin1Char(' ') + QString(131, QLatin1Char('-'));
    QTest::newRow("Italian") << QStringLiteral("ITALIANO") << hyphens132;
    QTest::newRow("Portuguese") << QStringLiteral("PORTUGUêS") << hyphens132;
    QTest::newRow("French") << QStringLiteral("FRANÇAIS") << hyphens132;
    QTest::newRow("German") << QStringLiteral("DEUTSH") << hyphens132;
    // clang-format on
}

void HelpTextTest::sectionsStandInOrderBetweenSeparators()
{
    QFETCH(QString, heading);
    QFETCH(QString, separatorBefore);
    // The spellings must equal those in the data rows byte for byte, mixed case included, because
    // the previous section is looked up through this list.
    static const char* const HeadingOrder[] = {"ESPAÑOL", "ENGLISH", "ITALIANO", "PORTUGUêS", "FRANÇAIS", "DEUTSH"};

    const std::vector<std::string> lines = Lines(brixo::HelpText());
    const std::size_t at = IndexOf(lines, heading.toStdString());
    QVERIFY2(at < lines.size(), "heading missing");
    // IndexOf stops at the first match, so a repeated heading would go unnoticed without the
    // count.
    QCOMPARE(std::count(lines.begin(), lines.end(), heading.toStdString()), std::ptrdiff_t(1));
    // The first heading has no line before it and no predecessor in HeadingOrder; returning here
    // keeps both index - 1 steps below from running under 0.
    if (separatorBefore.isEmpty()) {
        QCOMPARE(at, std::size_t(0));
        return;
    }
    QCOMPARE(QString::fromStdString(lines[at - 1]), separatorBefore);
    // The section before this one is the previous heading in the order, with no other separator between.
    const std::size_t position = std::size_t(
        std::find(std::begin(HeadingOrder), std::end(HeadingOrder), heading.toStdString()) - std::begin(HeadingOrder));
    const std::size_t previous = IndexOf(lines, HeadingOrder[position - 1]);
    // Also guards the range below: a previous heading that is missing or comes later has an index
    // too large to pass, so the iterators never run backwards.
    QVERIFY(previous < at - 1);
    // The range stops just before at - 1, the separator already checked.
    QVERIFY(
        std::none_of(lines.begin() + std::ptrdiff_t(previous), lines.begin() + std::ptrdiff_t(at - 1), IsSeparator));
}

void HelpTextTest::textEndsWithTheGermanSectionAndALineBreak()
{
    const std::string text = brixo::HelpText();
    QVERIFY(text.ends_with(".\n\n"));
    QVERIFY(text.find('\r') == std::string::npos);
    QVERIFY(text.find('\t') == std::string::npos);
    const std::vector<std::string> lines = Lines(text);
    // The text ends with a break, so this equals its number of line breaks, empty lines included.
    QCOMPARE(lines.size(), std::size_t(119));
    const std::size_t german = IndexOf(lines, "DEUTSH");
    QVERIFY(std::none_of(lines.begin() + std::ptrdiff_t(german), lines.end(), IsSeparator));
    // Six sections need five separators between them.
    QCOMPARE(std::count_if(lines.begin(), lines.end(), IsSeparator), std::ptrdiff_t(5));
}

void HelpTextTest::eachSectionNamesSiteAuthorAndThreeParameters_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("welcome");
    QTest::addColumn<QString>("siteMention");  // how point 2 names the site
    QTest::addColumn<QString>("mailMention");  // how point 11 names the e-mail address
    const QString host = QString::fromStdString(Host);
    const QString mail = QString::fromStdString(Mail);
    // Headings and welcomes hold letters outside ASCII, hence the explicit conversion from UTF-8.
    const auto row = [](const char* name, const char* heading, const char* welcome, const QString& site,
                        const QString& mail) {
        // clang-format off
        QTest::newRow(name) << QString::fromUtf8(heading) << QString::fromUtf8(welcome) << site << mail;
        // clang-format on
    };
    const QString address = QString::fromStdString(std::string(brixo::PublisherSiteAddress));
    row("Spanish", "ESPAÑOL", "Bienvenidos a la ayuda del programa BRIXO", host, mail);
    row("English: the address in angle brackets", "ENGLISH", "Welcome to the help of the BRIXO program",
        host + " <" + address + ">", mail);
    row("Italian", "ITALIANO", "Benvenuti nella guida del programma BRIXO", host, mail);
    row("Portuguese: the e-mail again as a mail link", "PORTUGUêS", "Bem-vindos à ajuda do programa BRIXO", host,
        mail + " <mailto:" + mail + ">");
    row("French", "FRANÇAIS", "Bienvenue dans l'aide du programme BRIXO", host, mail);
    row("German", "DEUTSH", "Willkommen in der Hilfe des Programms BRIXO", host, mail);
}

void HelpTextTest::eachSectionNamesSiteAuthorAndThreeParameters()
{
    QFETCH(QString, heading);
    QFETCH(QString, welcome);
    QFETCH(QString, siteMention);
    QFETCH(QString, mailMention);
    const std::vector<std::string> section = Section(Lines(brixo::HelpText()), heading.toStdString());

    const std::size_t welcomeAt = IndexOf(section, welcome.toStdString());
    QVERIFY2(welcomeAt < section.size(), "welcome line missing");
    QVERIFY(Contains(section, "Ramón Vidal"));
    QVERIFY(Contains(section, siteMention.toStdString() + "."));
    // With the full stop in the match, an address followed by a mail link in brackets does not
    // satisfy the rows that expect the address alone.
    QVERIFY(Contains(section, mailMention.toStdString() + "."));

    // Points 5 to 7, the three parameter lines, stand together after the welcome and before the
    // 365-days greeting from the team, which names the host in capitals.
    std::vector<std::size_t> parameters;
    for (std::size_t i = 0; i < section.size(); ++i)
        if (section[i].starts_with("- "))
            parameters.push_back(i);
    // Checked before the elements are used. The indexes rise, so a last one two above the first
    // means three neighbouring lines, such as 20, 21 and 22.
    QCOMPARE(parameters.size(), std::size_t(3));
    QCOMPARE(parameters[2], parameters[0] + 2);
    QVERIFY(parameters[0] > welcomeAt);
    QVERIFY(Contains(section, "155"));
    const std::string hostInCapitals = QString::fromStdString(Host).toUpper().toStdString();
    // Both pieces must stand on the same line; 365 in one line and the capitals in another do not
    // count.
    const auto greets = [&hostInCapitals](const std::string& line) {
        return line.find("365") != std::string::npos && line.find(hostInCapitals) != std::string::npos;
    };
    const std::size_t greeting = std::size_t(std::find_if(section.begin(), section.end(), greets) - section.begin());
    QVERIFY2(greeting < section.size(), "greeting with the host in capitals missing");
    QVERIFY(greeting > parameters[2]);
}

void HelpTextTest::spanishSectionHasTheDesignPhrasesInOrder()
{
    const std::vector<std::string> section = Section(Lines(brixo::HelpText()), "ESPAÑOL");
    std::size_t from = 0;
    for (const char* phrase : {"Bienvenidos a la ayuda del programa BRIXO",
                               "- Vueltas de Manivela:", "- Ratio del carrete:", "- Diámetro de tambor:"}) {
        const auto line = std::find_if(section.begin() + std::ptrdiff_t(from), section.end(),
                                       [phrase](const std::string& l) { return l.starts_with(phrase); });
        QVERIFY2(line != section.end(), phrase);
        from = std::size_t(line - section.begin()) + 1;
    }
}

void HelpTextTest::creditsAreTheSixDesignLines()
{
    // Leading blanks and the empty lines are part of the design and are compared exactly.
    const std::array<std::string, 6> expected{
        "      Brixo v1.0 diseñado por Ramón Vidal", "", " webmaster de " + Host, "",
        "           Realizado en Enero del 2006",    "",
    };
    const std::array<std::string, 6> credits = brixo::CreditLines();
    // Compared as QString so that a mismatch prints both texts.
    for (std::size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(QString::fromStdString(credits[i]), QString::fromStdString(expected[i]));
}

// Starts only a core application, so the test runs without a display.
QTEST_GUILESS_MAIN(HelpTextTest)
#include "help_text_test.moc"
