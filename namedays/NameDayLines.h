#pragma once
// The name-day file read as a stream of bytes, in pieces of any size, giving
// the same lines as splitting the whole text and decoding each (NameDayFile.h),
// each line cut to the characters the names panel can show. A file of any size
// costs memory only for the lines kept: the rest of a long line is passed over.

#include "namedays/Utf8Text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orevin {

class NameDayLines {
public:
    // At most maxLines lines, each of at most keptCharacters characters.
    NameDayLines(std::size_t maxLines, std::size_t keptCharacters);

    // The next bytes of the file.
    void feed(std::string_view bytes);

    // The lines, each decoded as its own bytes ask (UTF-8 when the whole line
    // is well-formed UTF-8, else Windows-1251). cutShort: the feeding stopped
    // before the end of the file, so an unfinished character at the end of
    // the last line does not count against UTF-8.
    std::vector<std::string> finish(bool cutShort = false) &&;

private:
    struct RawLine {
        std::string bytes; // the first keptBytes_ of the line
        bool utf8;         // decided on all of the line's bytes
    };

    void endLine(bool cutShort = false);
    void keep(std::string_view bytes);

    std::size_t maxLines_;
    std::size_t keptCharacters_;
    std::size_t keptBytes_; // enough raw bytes for keptCharacters in either encoding
    std::vector<RawLine> rawLines_;
    std::string current_;
    bool lineOpen_ = false;
    bool afterCarriageReturn_ = false;
    std::size_t bytesFed_ = 0;
    Utf8Validator validator_; // of the current line
};

} // namespace orevin
