#include "namedays/NameDayFile.h"

#include "namedays/LineDecoding.h"
#include "namedays/NameDayLines.h"
#include "namedays/Utf8Text.h"
#include "platform/RegularFile.h"

#include <algorithm>

namespace orevin {

std::string decodeNameDayLine(std::string_view bytes)
{
    return decodeLine(bytes, isValidUtf8(bytes));
}

std::vector<std::string> decodeNameDayLines(std::string_view bytes, std::size_t maxLines)
{
    if (bytes.starts_with(utf8Bom))
        bytes.remove_prefix(utf8Bom.size());
    std::vector<std::string> lines = splitLines(bytes, maxLines);
    for (std::string& line : lines)
        line = decodeNameDayLine(line);
    return lines;
}

std::vector<std::string> splitLines(std::string_view text, std::size_t maxLines)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size() && lines.size() < maxLines) {
        const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        lines.emplace_back(text.substr(at, end - at));
        at = end;
        // CR, LF or CR LF: a CR may be followed by the LF of the same line end.
        if (at < text.size() && text[at] == '\r')
            ++at;
        if (at < text.size() && text[at] == '\n')
            ++at;
    }
    return lines;
}

std::optional<std::vector<std::string>> readNameDayLines(const std::filesystem::path& file, std::size_t maxLines,
                                                         std::size_t keptCharacters)
{
    std::optional<RegularFile> opened = RegularFile::open(file);
    if (!opened)
        return std::nullopt;
    NameDayLines lines(maxLines, keptCharacters);
    std::vector<char> piece(std::size_t{64} * 1024);
    std::uint64_t left = nameDayBytesRead;
    while (left > 0) {
        const std::optional<std::size_t> got = opened->read(piece.data(), std::min<std::uint64_t>(piece.size(), left));
        if (!got)
            return std::nullopt;
        if (*got == 0)
            return std::move(lines).finish();
        lines.feed(std::string_view(piece.data(), *got));
        left -= *got;
    }
    return std::move(lines).finish(true);
}

} // namespace orevin
