#pragma once
// The core and the catalogue hold their texts as UTF-8; the windows show QStrings.
#include <string_view>

#include <QString>

namespace brixo {

inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace brixo
