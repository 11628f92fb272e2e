/*
 * Builds the help text in six languages as one string, one section after another. HelpText first
 * joins the templates in Sections, drawing a line of hyphens after a section where its Separator
 * asks for one, and then has Fill replace the fields in the joined text. Filling comes last so
 * that one call per field covers all the languages. Nothing is cached: the templates are
 * constants, and each call composes a new string.
 */
#include "lang/help_text.h"

#include <array>
#include <cctype>
#include <string_view>

#include "brixo/config.h"
#include "lang/author.h"

namespace brixo {
namespace {

// The line after a section: a few blanks and hyphen-minus characters.
struct Separator {
    // Blanks put before the hyphens on the same line. They are written only when hyphens is above
    // 0, so alone they have no effect.
    int blanks;
    int hyphens;  // none: no separator line
};

// The text holds fields filled in at run time: {author}, {host}, {HOST} (the
// host in capitals), {site} (the full web address) and {mail}.
struct Section {
    // Ends with an empty line, which sets the separator apart from the last sentence and makes it
    // start in the first column. HelpText adds no line break of its own between the text and the
    // separator, so a new section has to end with a newline too.
    std::string_view text;
    // Belongs to the end of this section, not to the start of the next, so the last section has
    // {0, 0} and the help text closes without a line.
    Separator after;
};

// The order here is the order in the help text. The fields are found by their exact spelling,
// braces and case included; a misspelt one would stay in the text as it is, with no error. A new
// field needs its own Fill call in HelpText. The size is part of the type, so a seventh section
// needs the 6 changed as well.
constexpr std::array<Section, 6> Sections{{
    {"ESPAÑOL\n"
     "\n"
     "Bienvenidos a la ayuda del programa BRIXO\n"
     "\n"
     "Este programa ha sido realizado por {author}, miembro y webmaster de {host}.\n"
     "\n"
     "El programa recoge unos parámetros y, a partir de ellos, calcula o emula el número de metros "
     "alcanzados en un lance.\n"
     "A continuación se describen los parámetros que hay que introducir:\n"
     "\n"
     "- Vueltas de Manivela: el número de vueltas de manivela necesarias para recoger el hilo después "
     "de un lance. Por ejemplo, 155 vueltas tras un lance.\n"
     "- Ratio del carrete: por cada vuelta de manivela, el tambor da X vueltas.\n"
     "- Diámetro de tambor: se mide con una regla de lado a lado del tambor del carrete.\n"
     "\n"
     "Una vez introducidos estos datos, el programa calcula mediante una ecuación el número de metros "
     "lanzados.\n"
     "Recuerde que este programa no es un instrumento de precisión: su medida es aproximada.\n"
     "\n"
     "Todo el equipo de {HOST} le desea buena pesca y le saluda. Visítenos los 365 días del año: "
     "encontrará artículos, foros y mucho más.\n"
     "Si desea patrocinar o anunciarse en nuestra web, escríbanos a {mail}.\n"
     "\n",
     {1, 131}},
    {"ENGLISH\n"
     "\n"
     "Welcome to the help of the BRIXO program\n"
     "\n"
     "This program was made by {author}, member and webmaster of {host} <{site}>.\n"
     "\n"
     "The program takes a few parameters and from them works out, or emulates, the number of metres "
     "reached by a cast.\n"
     "The parameters to be entered are described below:\n"
     "\n"
     "- Crank turns: the number of turns of the crank needed to reel in the line after a cast. For "
     "example, 155 turns after one cast.\n"
     "- Reel ratio: for each turn of the crank, the drum makes X turns.\n"
     "- Drum diameter: measured with a ruler across the drum of the reel.\n"
     "\n"
     "Once these are entered, the program computes the number of metres cast by means of an equation.\n"
     "Please remember that this program is not a precision instrument: its measurement is approximate.\n"
     "\n"
     "The whole {HOST} team wishes you good fishing and sends you its greetings. Visit us 365 days a "
     "year for articles, forums and much more.\n"
     "If you would like to sponsor or advertise on our site, write to us at {mail}.\n"
     "\n",
     {0, 132}},
    {"ITALIANO\n"
     "\n"
     "Benvenuti nella guida del programma BRIXO\n"
     "\n"
     "Questo programma è stato realizzato da {author}, membro e webmaster di {host}.\n"
     "\n"
     "Il programma raccoglie alcuni parametri e, a partire da questi, calcola o emula il numero di "
     "metri raggiunti in un lancio.\n"
     "Di seguito sono descritti i parametri da inserire:\n"
     "\n"
     "- Giri di manovella: il numero di giri di manovella necessari per recuperare il filo dopo un "
     "lancio. Per esempio, 155 giri dopo un lancio.\n"
     "- Rapporto del mulinello: per ogni giro di manovella, la bobina compie X giri.\n"
     "- Diametro della bobina: si misura con un righello da un lato all'altro della bobina del "
     "mulinello.\n"
     "\n"
     "Una volta inseriti questi dati, il programma calcola mediante un'equazione il numero di metri "
     "lanciati.\n"
     "Ricordate che questo programma non è uno strumento di precisione: la sua misura è "
     "approssimativa.\n"
     "\n"
     "Tutto lo staff di {HOST} vi augura buona pesca e vi saluta. Visitateci 365 giorni all'anno: "
     "troverete articoli, forum e molto altro.\n"
     "Se desiderate sponsorizzare o fare pubblicità sul nostro sito, scriveteci a {mail}.\n"
     "\n",
     {0, 132}},
    {"PORTUGUêS\n"
     "\n"
     "Bem-vindos à ajuda do programa BRIXO\n"
     "\n"
     "Este programa foi realizado por {author}, membro e webmaster de {host}.\n"
     "\n"
     "O programa recolhe alguns parâmetros e, a partir deles, calcula ou emula o número de metros "
     "alcançados num lançamento.\n"
     "A seguir descrevem-se os parâmetros que é preciso introduzir:\n"
     "\n"
     "- Voltas da manivela: o número de voltas da manivela necessárias para recolher a linha depois "
     "de um lançamento. Por exemplo, 155 voltas após um lançamento.\n"
     "- Relação do carreto: por cada volta da manivela, o tambor dá X voltas.\n"
     "- Diâmetro do tambor: mede-se com uma régua de um lado ao outro do tambor do carreto.\n"
     "\n"
     "Uma vez introduzidos estes dados, o programa calcula por meio de uma equação o número de metros "
     "lançados.\n"
     "Lembre-se de que este programa não é um instrumento de precisão: a sua medida é aproximada.\n"
     "\n"
     "Toda a equipa de {HOST} deseja-lhe boa pesca e envia-lhe cumprimentos. Visite-nos 365 dias por "
     "ano: encontrará artigos, fóruns e muito mais.\n"
     "Se deseja patrocinar ou anunciar no nosso site, escreva-nos para {mail} <mailto:{mail}>.\n"
     "\n",
     {0, 132}},
    // French sets a no-break space before a colon.
    {"FRANÇAIS\n"
     "\n"
     "Bienvenue dans l'aide du programme BRIXO\n"
     "\n"
     "Ce programme a été réalisé par {author}, membre et webmaster de {host}.\n"
     "\n"
     "Le programme recueille quelques paramètres et, à partir de ceux-ci, calcule ou émule le nombre "
     "de mètres atteints lors d'un lancer.\n"
     "Voici la description des paramètres à saisir\u00a0:\n"
     "\n"
     "- Tours de manivelle\u00a0: le nombre de tours de manivelle nécessaires pour récupérer le fil "
     "après un lancer. Par exemple, 155 tours après un lancer.\n"
     "- Rapport du moulinet\u00a0: pour chaque tour de manivelle, la bobine fait X tours.\n"
     "- Diamètre de la bobine\u00a0: il se mesure avec une règle d'un bord à l'autre de la bobine du "
     "moulinet.\n"
     "\n"
     "Une fois ces données saisies, le programme calcule au moyen d'une équation le nombre de mètres "
     "lancés.\n"
     "N'oubliez pas que ce programme n'est pas un instrument de précision\u00a0: sa mesure est "
     "approximative.\n"
     "\n"
     "Toute l'équipe de {HOST} vous souhaite une bonne pêche et vous salue. Rendez-nous visite 365 "
     "jours par an\u00a0: articles, forums et bien plus encore.\n"
     "Si vous souhaitez nous parrainer ou faire de la publicité sur notre site, écrivez-nous à "
     "{mail}.\n"
     "\n",
     {0, 132}},
    {"DEUTSH\n"
     "\n"
     "Willkommen in der Hilfe des Programms BRIXO\n"
     "\n"
     "Dieses Programm wurde von {author} erstellt, einem Mitglied und Webmaster von {host}.\n"
     "\n"
     "Das Programm nimmt einige Parameter auf und berechnet oder emuliert daraus die Anzahl der Meter, "
     "die ein Wurf erreicht.\n"
     "Im Folgenden werden die einzugebenden Parameter beschrieben:\n"
     "\n"
     "- Kurbelumdrehungen: die Anzahl der Kurbelumdrehungen, die nötig sind, um die Schnur nach einem "
     "Wurf einzuholen. Zum Beispiel 155 Umdrehungen nach einem Wurf.\n"
     "- Übersetzung der Rolle: bei jeder Kurbelumdrehung macht die Spule X Umdrehungen.\n"
     "- Spulendurchmesser: wird mit einem Lineal quer über die Spule der Rolle gemessen.\n"
     "\n"
     "Nach der Eingabe dieser Werte berechnet das Programm mit einer Gleichung die Anzahl der "
     "geworfenen Meter.\n"
     "Denken Sie daran, dass dieses Programm kein Präzisionsinstrument ist: Seine Messung ist nur ein "
     "Näherungswert.\n"
     "\n"
     "Das ganze Team von {HOST} wünscht Ihnen Petri Heil und grüßt Sie herzlich. Besuchen Sie uns an "
     "365 Tagen im Jahr: Artikel, Foren und vieles mehr.\n"
     "Wenn Sie Sponsor werden oder bei uns werben möchten, schreiben Sie uns an {mail}.\n"
     "\n",
     {0, 0}},
}};

// Works byte by byte, which suits a host name in ASCII: in the C locale only a to z change, while
// digits, dots, hyphens and the bytes of multi-byte UTF-8 characters stay as they are. The cast to
// unsigned char is needed because toupper is undefined for negative values other than EOF, and a
// plain char above 0x7F may be negative.
std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// Replaces every occurrence of field in place, from left to right; a text without the field stays
// unchanged. field must not be empty, since an empty string matches at every position and the loop
// would never end. value must not be a view into text, because replace may move or overwrite those
// characters.
void Fill(std::string& text, std::string_view field, std::string_view value)
{
    // The search goes on behind the inserted value, so a value that contains its own field is not
    // expanded again and the loop ends. With "{mail}" found at 10 and a value of 8 characters, the
    // next search starts at 18, whether the text grew or shrank.
    for (auto at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
        text.replace(at, field.size(), value);
}

}  // namespace

std::string HelpText()
{
    // Fill takes views, so the composed address and the capitalised host are kept in locals that
    // live until the last call.
    const std::string mail = "info@" + std::string(PublisherSiteHost);
    const std::string host = Upper(PublisherSiteHost);
    std::string text;
    for (const Section& section : Sections) {
        text += section.text;
        // The Spanish section's {1, 131} gives one blank and 131 hyphens, 132 columns in all, the
        // same width as the {0, 132} of the four sections after it. The last section's {0, 0}
        // skips the newline as well, so no further empty line is added.
        if (section.after.hyphens > 0) {
            // append takes an unsigned count, so a negative number of blanks would turn into a
            // huge one and throw; zero blanks append nothing.
            text.append(section.after.blanks, ' ').append(section.after.hyphens, '-');
            text += '\n';
        }
    }
    // The calls run one after another over the same text, so a value that itself held a field of a
    // later call would have that field filled too. As long as no value holds a field, the order of
    // the five calls makes no difference.
    Fill(text, "{author}", AuthorName);
    Fill(text, "{host}", PublisherSiteHost);
    // Not covered by the call for {host}: find compares case, so the two fields stay apart.
    Fill(text, "{HOST}", host);
    Fill(text, "{site}", PublisherSiteAddress);
    // Occurs once in each section but the Portuguese one, which has it twice, as the visible
    // address and inside the mailto link; Fill's loop covers both.
    Fill(text, "{mail}", mail);
    return text;
}

}  // namespace brixo
