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
// off is left out; else they are Windows-1251.
std::string decodeLine(std::string_view bytes, bool utf8);

} // namespace orevin
