#pragma once
// The program keeps its texts as UTF-8, but the name-day rules count
// characters: a Cyrillic letter is one character, not two bytes.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace orevin {

class IconvConversion;

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// The same test over a text that comes in pieces, cut anywhere, even inside
// a character; it keeps nothing of the text but an unfinished character.
class Utf8Validator {
public:
    Utf8Validator();
    ~Utf8Validator();
    void feed(std::string_view bytes);
    // Whether all the pieces so far make well-formed UTF-8 when the text ends
    // here; an unfinished character at the end is forgiven when the text was
    // cut short on purpose.
    bool valid(bool cutShort = false) const { return valid_ && (cutShort || pending_.empty()); }
    // For another text from its start.
    void restart();

private:
    std::unique_ptr<IconvConversion> toUtf32_;
    bool valid_ = true;
    std::string pending_;
};

// A well-formed text cut at any byte, less the part of a character the cut left
// at its end.
std::string_view withoutUnfinishedCharacter(std::string_view text);

// The part of a text that starts at character `start` (1-based) and is at
// most `maxLength` characters long: shorter when the text ends first, empty
// when it starts beyond the end. The text must be valid UTF-8.
std::string midCharacters(std::string_view text, std::size_t start, std::size_t maxLength);

} // namespace orevin
