#pragma once
// The prayer to one's patron saint that F10 shows in the names panel.

#include <string_view>

namespace orevin {

// Two lines joined by CR LF; "(имя)" is part of the text, for the reader to
// put their own saint's name in. The second line begins with a blank.
inline constexpr std::string_view patronPrayer =
    "Моли Бога о мне, святой угодниче Божий (имя), яко аз"
    "\r\n"
    " усердно к тебе прибегаю, скорому помощнику и молитвеннику о душе моей";

} // namespace orevin
