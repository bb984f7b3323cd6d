#include "namedays/Cp1251.h"

#include "namedays/IconvConversion.h"

namespace orevin {

namespace {

constexpr char unassignedByte = '\x98';
constexpr std::string_view unassignedCharacter = "\u0098";

} // namespace

std::string cp1251ToUtf8(std::string_view bytes)
{
    IconvConversion fromCp1251("UTF-8", "CP1251");
    std::string text;
    text.reserve(bytes.size() * 2);
    for (;;) {
        bytes.remove_prefix(fromCp1251.append(bytes, text));
        // glibc refuses the unassigned byte. Any other refusal means glibc
        // has no Windows-1251 at all, and the rest of the text is left out.
        if (bytes.empty() || bytes.front() != unassignedByte)
            return text;
        text += unassignedCharacter;
        bytes.remove_prefix(1);
    }
}

} // namespace orevin
