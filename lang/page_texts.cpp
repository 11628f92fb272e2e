/*
 * Keeps the web page's own wording in a constant table, one row of five texts per language, and
 * hands a row out by reference. The language's numeric value is the row index, so nothing is
 * searched or built at run time. The texts are string literals, so a returned row and its views
 * stay valid for the whole run.
 */
#include "lang/page_texts.h"

#include <array>
#include <cstddef>

namespace brixo {

namespace {

// Rows in the order of the language submenu.
// clang-format off
constexpr auto Texts = std::to_array<PageTexts>({
    {"Menú", "Cerrar", "Hay una versión nueva de Brixo.", "Recargar",
     "No se ha podido cargar la calculadora. Compruebe la conexión y recargue la página."},
    {"Menu", "Close", "A new version of Brixo is ready.", "Reload",
     "The calculator could not be loaded. Check the connection and reload the page."},
    {"Menu", "Chiudi", "È pronta una nuova versione di Brixo.", "Ricarica",
     "Non è stato possibile caricare la calcolatrice. Controllare la connessione e ricaricare la pagina."},
    {"Menu", "Fechar", "Há uma nova versão do Brixo.", "Recarregar",
     "Não foi possível carregar a calculadora. Verifique a ligação e recarregue a página."},
    {"Menu", "Fermer", "Une nouvelle version de Brixo est prête.", "Recharger",
     "La calculatrice n’a pas pu être chargée. Vérifiez la connexion et rechargez la page."},
    {"Menü", "Schließen", "Eine neue Version von Brixo ist bereit.", "Neu laden",
     "Der Rechner konnte nicht geladen werden. Prüfen Sie die Verbindung und laden Sie die Seite neu."},
    {"Menú", "Tancar", "Hi ha una versió nova de Brixo.", "Recarregar",
     "No s’ha pogut carregar la calculadora. Comproveu la connexió i recarregueu la pàgina."},
});
// clang-format on
static_assert(Texts.size() == LanguageCount, "a row of page texts for every language");

}  // namespace

const PageTexts& PageTextsOf(Language language)
{
    // The array does no range check here, so the value must be below LanguageCount. The assertion
    // above compares only the number of rows: two rows swapped would still compile.
    return Texts[static_cast<std::size_t>(language)];
}

}  // namespace brixo
