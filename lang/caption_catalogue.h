#pragma once
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "lang/caption_set.h"

namespace brixo {

// Rows in the order of the language submenu.
enum class Language {
    Espanol,
    English,
    Italiano,
    Portugues,
    Francais,
    Deutsch,
    Valencia
};
inline constexpr std::size_t LanguageCount = static_cast<std::size_t>(Language::Valencia) + 1;

extern const std::array<CaptionSet, LanguageCount> CaptionCatalogue;

// The language's tag as a document names its language ("es", "en"...).
inline std::string_view LanguageTag(Language language)
{
    constexpr std::string_view tags[] = {"es", "en", "it", "pt", "fr", "de", "ca"};
    static_assert(std::size(tags) == LanguageCount, "a tag for every language");
    return tags[static_cast<std::size_t>(language)];
}

inline const CaptionSet& Captions(Language language)
{
    return CaptionCatalogue[static_cast<std::size_t>(language)];
}

}  // namespace brixo
