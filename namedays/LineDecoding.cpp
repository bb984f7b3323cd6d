/*
 * Turns the raw bytes of one line into UTF-8 text without control characters. Decoding comes
 * first, so the blanking step has only UTF-8 to deal with, whichever encoding the line had.
 */
#include "namedays/LineDecoding.h"

#include "namedays/Cp1251.h"
#include "namedays/Utf8Text.h"

namespace orevin {

namespace {

constexpr unsigned char lastC0Control = 0x1F;
constexpr unsigned char deleteCharacter = 0x7F;
// U+0080..U+009F in UTF-8: the lead byte C2 and a second byte up to 9F.
constexpr unsigned char c1Lead = 0xC2;
constexpr unsigned char lastC1Second = 0x9F;

bool isC1Second(unsigned char byte)
{
    // The upper limit matters: C2 A0, the no-break space, has the same lead byte but is no control
    // character and stays.
    return byte >= 0x80 && byte <= lastC1Second;
}

} // namespace

std::string blankControlCharacters(std::string_view text)
{
    std::string blanked;
    blanked.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte <= lastC0Control || byte == deleteCharacter) {
            blanked += ' ';
        } else if (byte == c1Lead && at + 1 < text.size() && isC1Second(static_cast<unsigned char>(text[at + 1]))) {
            blanked += ' ';
            // Skips the second byte, so the pair C2 85 leaves one blank, not two.
            ++at;
        } else {
            blanked += text[at];
        }
    }
    return blanked;
}

std::string decodeLine(std::string_view bytes, bool utf8)
{
    return blankControlCharacters(utf8 ? withoutUnfinishedCharacter(bytes) : cp1251ToUtf8(bytes));
}

} // namespace orevin
