#include "qt/app/TitleEncoding.h"

#include <langinfo.h>
#include <strings.h>

#include <clocale>

namespace orevin {

void encodeWindowTitlesFromUtf8()
{
    const char* codeset = ::nl_langinfo(CODESET);
    if (::strcasecmp(codeset, "UTF-8") == 0 || ::strcasecmp(codeset, "utf8") == 0)
        return;
    // Only the character types: messages, dates and sorting keep the user's
    // locale. Without C.UTF-8 the titles stay as Qt writes them.
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

} // namespace orevin
