#pragma once
// Reading the name-day file: one "dd.mm names" line per day, 8-bit
// Windows-1251 as the program was made for, though lines saved as UTF-8 on
// this system are taken as they are. Line ends may be CR LF, LF or CR.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orevin {

// One line's bytes as UTF-8 text: kept as UTF-8 when the line is well-formed
// UTF-8, else read as Windows-1251; one choice per line, as editors add lines
// to files they did not write. Control characters come out as blanks
// (LineDecoding.h).
std::string decodeNameDayLine(std::string_view bytes);

// The first maxLines lines of a whole file's bytes, decoded line by line; a
// UTF-8 BOM is dropped at the start of the first line and nowhere else.
std::vector<std::string> decodeNameDayLines(std::string_view bytes, std::size_t maxLines);

// At most maxLines lines; CR LF, LF and CR each end a line. A final line
// end does not start another, empty line.
std::vector<std::string> splitLines(std::string_view text, std::size_t maxLines);

// The bytes of the file looked at, at most: more than five hundred times the
// installed file. Past them the file is taken to end, and the choice of
// encoding of the line they cut is made on its bytes before the cut.
inline constexpr std::uint64_t nameDayBytesRead = 16 << 20;

// The first maxLines lines of the file, decoded, each cut to its first
// keptCharacters characters; nothing when the path names no readable regular
// file (RegularFile.h). Never reads more than nameDayBytesRead bytes, so a huge
// file costs no more than that; a line end is found past any line length.
std::optional<std::vector<std::string>> readNameDayLines(const std::filesystem::path& file, std::size_t maxLines,
                                                         std::size_t keptCharacters);

} // namespace orevin
