/*
 * Walks the input byte by byte, copies what a terminal can show and turns the rest into C escapes.
 * Plain ASCII takes the short path; a byte of 0x80 or more is first measured as a UTF-8 sequence
 * and copied whole if well formed.
 */
#include "tools/quoted_text.h"

namespace brixo {
namespace {

// Always three digits, so a digit that follows in the text can't be read as part of the escape:
// 0x1B gives 0, 3, 3, hence \033.
void AppendOctal(unsigned char byte, std::string& text)
{
    text += '\\';
    text += static_cast<char>('0' + (byte >> 6));
    text += static_cast<char>('0' + ((byte >> 3) & 7));
    text += static_cast<char>('0' + (byte & 7));
}

// The length of the well-formed UTF-8 sequence of two bytes or more at the
// start of `text`, 0 when there is none. Overlong forms, surrogates and code
// points above U+10FFFF are not well formed.
std::size_t SequenceLength(std::string_view text)
{
    // Reads text[0] unchecked, so `text` must not be empty.
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || text.size() < length)
        return 0;
    // Only the second byte's range depends on the lead: E0 80 would be overlong, ED A0 a
    // surrogate, F4 90 above U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead == 0xE0)
        low = 0xA0;
    else if (lead == 0xED)
        high = 0x9F;
    else if (lead == 0xF0)
        low = 0x90;
    else if (lead == 0xF4)
        high = 0x8F;
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

}  // namespace

std::string QuotedText(std::string_view text)
{
    std::string quoted;
    quoted.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            // Doubled, so that a typed \033 can't be mistaken for an escaped byte.
            if (byte == '\\')
                quoted += '\\';
            quoted += static_cast<char>(byte);
            ++i;
            continue;
        }
        const std::size_t length = byte >= 0x80 ? SequenceLength(text.substr(i)) : 0;
        // U+0080–U+009F, the C1 controls, are C2 80 to C2 9F.
        const bool c1 = length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (length > 0 && !c1) {
            quoted.append(text.substr(i, length));
            i += length;
            continue;
        }
        // A malformed sequence gives up one byte, and the next is tried as a lead of its own: E2
        // 41 becomes \342A. A C1 control gives up both: C2 85 becomes \302\205.
        const std::size_t escaped = c1 ? 2 : 1;
        for (std::size_t j = i; j < i + escaped; ++j) {
            const auto each = static_cast<unsigned char>(text[j]);
            if (each == '\t')
                quoted += "\\t";
            else if (each == '\n')
                quoted += "\\n";
            else if (each == '\r')
                quoted += "\\r";
            else
                AppendOctal(each, quoted);
        }
        i += escaped;
    }
    return quoted;
}

}  // namespace brixo
