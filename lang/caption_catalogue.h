#pragma once
#include <array>

#include "caption_set.h"

namespace brixo {

// Rows in the order of the language submenu.
enum class Language { Espanol, English, Italiano, Portugues, Francais, Deutsch, Valencia };

extern const std::array<CaptionSet, 7> CaptionCatalogue;

inline const CaptionSet& Captions(Language language)
{
    return CaptionCatalogue[static_cast<std::size_t>(language)];
}

}  // namespace brixo
