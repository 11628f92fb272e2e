#include "lang/caption_catalogue.h"

namespace brixo {

// Texts stand exactly as the program has always shown them, spelling included.
// clang-format off
const std::array<CaptionSet, LanguageCount> CaptionCatalogue = {{
    {   // Español
        .TitleText = "BRIXO v1.1 Programa para medir los metros lanzados by ONDAVERA",
        .NewItem = "Nuevo", .HelpMenu = "Ayuda", .ExitItem = "Salir",
        .HelpItem = "Ayuda Brixo", .AboutItem = "Acerca de Brixo...",
        .TurnsGroup = "Vueltas", .TurnsLabel = "Vueltas de manivela",
        .RatioLabel = "Ratio del carrete", .DiameterLabel = "Diametro del tambor",
        .ResultButton = "Resultado", .MetresLabel = "Metros", .ExampleGroup = "Ejemplo",
    },
    {   // English
        .TitleText = "BRIXO v1.1 Program to measure the sent meters by ONDAVERA",
        .NewItem = "New", .HelpMenu = "Help", .ExitItem = "Exit",
        .HelpItem = "Help Brixo", .AboutItem = "About Brixo...",
        .TurnsGroup = "Laps", .TurnsLabel = "Laps from crank",
        .RatioLabel = "Ratio of spool", .DiameterLabel = "Diameter of the drum",
        .ResultButton = "Result", .MetresLabel = "Meters", .ExampleGroup = "Example",
    },
    {   // Italiano
        .TitleText = "BRIXO v1.1 Programmisi per misurare i tester transmessi by ONDAVERA",
        .NewItem = "Nuovo", .HelpMenu = "Auito", .ExitItem = "Uscita",
        .HelpItem = "Auito Brixo", .AboutItem = "circa Brixo...",
        .TurnsGroup = "Giris", .TurnsLabel = "Giris dalla manovella",
        .RatioLabel = "Ratio della bobina", .DiameterLabel = "Diametro del tamburo",
        .ResultButton = "Risultato", .MetresLabel = "Tester", .ExampleGroup = "Esempio",
    },
    {   // Português
        .TitleText = "BRIXO v1.1 Programe para medir os medidores emitidos by ONDAVERA",
        .NewItem = "Novo", .HelpMenu = "Ajuda", .ExitItem = "Saida",
        .HelpItem = "Ajuda Brixo", .AboutItem = "Sobre Brixo...",
        .TurnsGroup = "Regaços", .TurnsLabel = "Regaços da manivela",
        .RatioLabel = "Ratio do carretel", .DiameterLabel = "Diâmetro do cilindro",
        .ResultButton = "Resultado", .MetresLabel = "medidores", .ExampleGroup = "Exemplo",
    },
    {   // Français
        .TitleText = "BRIXO v1.1 Programmez pour mesurer les mètres envoyes by ONDAVERA",
        .NewItem = "Nouveau", .HelpMenu = "Aide", .ExitItem = "Sortie",
        .HelpItem = "Aide Brixo", .AboutItem = "Au sujet de Brixo...",
        .TurnsGroup = "Recouvrements", .TurnsLabel = "Recouvrements de manivelle",
        .RatioLabel = "Ratio de bobine", .DiameterLabel = "Diamètre du tambour",
        .ResultButton = "Résultat", .MetresLabel = "mètres", .ExampleGroup = "Exemple",
    },
    {   // Deutsch
        .TitleText = "BRIXO v1.1 Programmieren sie um die gesendeten meBinstrumente zu messen by ONDAVERA",
        .NewItem = "Neu", .HelpMenu = "Hilfe", .ExitItem = "AusgansschöBe",
        .HelpItem = "Hilfe Brixo", .AboutItem = "Über Brixo...",
        .TurnsGroup = "SchöBe", .TurnsLabel = "SchöBe von der kurbel",
        .RatioLabel = "Ratio der Spule", .DiameterLabel = "Durchmesser der Trommel",
        .ResultButton = "Resultat", .MetresLabel = "MeBinstrumente", .ExampleGroup = "Beispiel",
    },
    {   // Valenciá
        .TitleText = "BRIXO v1.1 Programa per medir els metres llançats by ONDAVERA",
        .NewItem = "Nou", .HelpMenu = "Ajuda", .ExitItem = "Eixir",
        .HelpItem = "Ajuda Brixo", .AboutItem = "Acerca de Brixo...",
        .TurnsGroup = "Voltes", .TurnsLabel = "Voltes de manivella",
        .RatioLabel = "Ratio del carret", .DiameterLabel = "Diametre del tambor",
        .ResultButton = "Resultat", .MetresLabel = "Metres", .ExampleGroup = "Exemple",
    },
}};
// clang-format on

}  // namespace brixo
