#include "lang/page_texts.h"

#include <array>
#include <cstddef>

namespace brixo {

namespace {

// Rows in the order of the language submenu.
// clang-format off
constexpr auto Texts = std::to_array<PageTexts>({
    {"Menú", "Cerrar", "Hay una versión nueva de Brixo.", "Recargar"},
    {"Menu", "Close", "A new version of Brixo is ready.", "Reload"},
    {"Menu", "Chiudi", "È pronta una nuova versione di Brixo.", "Ricarica"},
    {"Menu", "Fechar", "Há uma nova versão do Brixo.", "Recarregar"},
    {"Menu", "Fermer", "Une nouvelle version de Brixo est prête.", "Recharger"},
    {"Menü", "Schließen", "Eine neue Version von Brixo ist bereit.", "Neu laden"},
    {"Menú", "Tancar", "Hi ha una versió nova de Brixo.", "Recarregar"},
});
// clang-format on
static_assert(Texts.size() == LanguageCount, "a row of page texts for every language");

}  // namespace

const PageTexts& PageTextsOf(Language language)
{
    return Texts[static_cast<std::size_t>(language)];
}

}  // namespace brixo
