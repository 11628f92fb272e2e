/*
 * Builds the credits as six fixed Spanish lines, filling in the author name and site host on each
 * call.
 */
#include "lang/credits.h"

#include "brixo/config.h"
#include "lang/author.h"

namespace brixo {

std::array<std::string, 6> CreditLines()
{
    return {
        "      Brixo v1.0 diseñado por " + std::string(AuthorName),
        "",
        " webmaster de " + std::string(PublisherSiteHost),
        "",
        "           Realizado en Enero del 2006",
        "",
    };
}

}  // namespace brixo
