/*
 * Copies text byte by byte, putting escapes in where needed; UTF-8 sequences pass unchanged, since
 * the characters replaced are ASCII.
 */
#include "escaping.h"

namespace brixo::generator {

// The apostrophe stays as it is, so values must stand in double quotes, as Attribute writes them.
std::string Escaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string EscapedWithBreaks(std::string_view text)
{
    std::string out;
    for (char c : text) {
        // Escaped first, so that the break element added next stays markup.
        out += Escaped(std::string_view(&c, 1));
        if (c == '/')
            out += "<wbr>";
    }
    return out;
}

std::string Attribute(std::string_view name, std::string_view value)
{
    return " " + std::string(name) + "=\"" + Escaped(value) + "\"";
}

std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace brixo::generator
