#pragma once
// What brixo-calc writes back of its input, made safe for a terminal: a
// control byte typed or read (an escape that would recolour the terminal, a
// newline that would split a message) is written as its C escape instead.
#include <string>
#include <string_view>

namespace brixo {

// `text` with \t, \n, \r and \\ escaped, every other C0 control byte, DEL,
// a C1 control (U+0080–U+009F) and a byte that is not part of UTF-8 written
// as a backslash and three octal digits ("\033"), as GNU tools quote names.
// Printable text, UTF-8 included, is unchanged.
std::string QuotedText(std::string_view text);

}  // namespace brixo
