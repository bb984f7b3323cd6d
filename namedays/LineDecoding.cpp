#include "namedays/LineDecoding.h"

#include "namedays/Cp1251.h"
#include "namedays/Utf8Text.h"

namespace orevin {

std::string decodeLine(std::string_view bytes, bool utf8)
{
    return utf8 ? std::string(withoutUnfinishedCharacter(bytes)) : cp1251ToUtf8(bytes);
}

} // namespace orevin
