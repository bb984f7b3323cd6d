#pragma once
// The program keeps its texts as UTF-8, but the name-day rules count
// characters: a Cyrillic letter is one character, not two bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace orevin {

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// The part of a text that starts at character `start` (1-based) and is at
// most `maxLength` characters long: shorter when the text ends first, empty
// when it starts beyond the end. The text must be valid UTF-8.
std::string midCharacters(std::string_view text, std::size_t start, std::size_t maxLength);

} // namespace orevin
