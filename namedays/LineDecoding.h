#pragma once
// One line of the name-day file as the names panel shows it. Each line is
// decoded on its own: a line one editor added to a file another editor wrote
// reads as it was written.

#include <string>
#include <string_view>

namespace orevin {

// Marks a file as UTF-8 at the start of its first line; anywhere else it is text.
inline constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";

// The line's bytes as UTF-8 text. utf8: they are UTF-8 (the whole line is
// well-formed UTF-8), of which a character that the end of these bytes cut
// off is left out; else they are Windows-1251. Control characters come out
// as blanks (blankControlCharacters).
std::string decodeLine(std::string_view bytes, bool utf8);

// Every control character of a UTF-8 text (C0, DEL, C1) as one blank. No font
// draws them but as a box; a blank keeps two names apart where one stood
// between them, and one character for one keeps the date in columns 1 to 5
// and the names from column 7 on, also where the separator is a tab.
std::string blankControlCharacters(std::string_view text);

} // namespace orevin
