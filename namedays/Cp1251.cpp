#include "namedays/Cp1251.h"

#include "namedays/Utf8Text.h"

namespace orevin {

std::string cp1251ToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        appendUtf8(text, byte < 0x80 ? char32_t{byte} : cp1251Upper[byte - 0x80]);
    }
    return text;
}

} // namespace orevin
