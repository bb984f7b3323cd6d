// The name-day file reader fed in pieces against the whole-text reading it
// must equal, each line decoded on its own: the first byte chooses the piece
// size, the rest is the file. No line keeps a control character.

#include "namedays/LineDecoding.h"
#include "namedays/NameDayFile.h"
#include "namedays/NameDayLines.h"
#include "namedays/Utf8Text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::size_t maxLines = 366;
constexpr std::size_t keptCharacters = 1506;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t pieceSize = data[0] % 17 + 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    orevin::NameDayLines streamed(maxLines, keptCharacters);
    for (std::size_t at = 0; at < bytes.size(); at += pieceSize)
        streamed.feed(bytes.substr(at, pieceSize));
    const std::vector<std::string> lines = std::move(streamed).finish();

    std::vector<std::string> whole = orevin::decodeNameDayLines(bytes, maxLines);
    for (std::string& line : whole)
        line = orevin::midCharacters(line, 1, keptCharacters);
    if (lines != whole)
        std::abort();
    for (const std::string& line : lines) {
        if (!orevin::isValidUtf8(line) || orevin::blankControlCharacters(line) != line)
            std::abort();
    }
    return 0;
}
