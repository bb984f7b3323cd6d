// Decoding of a name-day line: whatever the bytes, the result is well-formed
// UTF-8 without control characters, in the encoding the line's own bytes ask
// for; the piecewise check agrees with the whole one, and cutting by
// characters never splits one.

#include "namedays/Cp1251.h"
#include "namedays/LineDecoding.h"
#include "namedays/NameDayFile.h"
#include "namedays/Utf8Text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool valid = orevin::isValidUtf8(bytes);

    orevin::Utf8Validator validator;
    for (std::size_t at = 0; at < bytes.size(); at += 3)
        validator.feed(bytes.substr(at, 3));
    if (validator.valid() != valid)
        std::abort();

    const std::string windows = orevin::cp1251ToUtf8(bytes);
    if (!orevin::isValidUtf8(windows))
        std::abort();
    const std::string decoded = orevin::decodeNameDayLine(bytes);
    const std::string expected = orevin::blankControlCharacters(valid ? bytes : std::string_view(windows));
    if (!orevin::isValidUtf8(decoded) || decoded != expected || orevin::blankControlCharacters(decoded) != decoded)
        std::abort();

    const std::size_t start = size > 0 ? data[0] % 8 + 1 : 1;
    const std::size_t length = size > 1 ? data[1] : 0;
    const std::string part = orevin::midCharacters(decoded, start, length);
    if (!orevin::isValidUtf8(part) || decoded.find(part) == std::string::npos)
        std::abort();
    return 0;
}
