#include "namedays/Utf8Text.h"

#include "namedays/IconvConversion.h"

namespace orevin {

namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Byte offset of character `index` (0-based), or the text's size when it has fewer.
std::size_t offsetOfCharacter(std::string_view text, std::size_t index)
{
    std::size_t offset = 0;
    for (std::size_t seen = 0; offset < text.size(); ++offset) {
        if (isContinuation(static_cast<unsigned char>(text[offset])))
            continue;
        if (seen++ == index)
            return offset;
    }
    return text.size();
}

} // namespace

bool isValidUtf8(std::string_view bytes)
{
    // Into UTF-32, not UTF-8: glibc's UTF-8 reader lets sequences above
    // U+10FFFF through, and only its UTF-32 writer refuses them.
    IconvConversion toUtf32("UTF-32LE", "UTF-8");
    return toUtf32.convertibleLength(bytes) == bytes.size();
}

std::string midCharacters(std::string_view text, std::size_t start, std::size_t maxLength)
{
    if (start == 0 || maxLength == 0)
        return {};
    const std::size_t begin = offsetOfCharacter(text, start - 1);
    const std::size_t end = begin + offsetOfCharacter(text.substr(begin), maxLength);
    return std::string(text.substr(begin, end - begin));
}

} // namespace orevin
