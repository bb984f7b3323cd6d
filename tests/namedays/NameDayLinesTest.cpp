/*
 * Feeds bytes to NameDayLines in pieces of many sizes and expects the lines that decoding the
 * whole text at once would give. A reader is fed any number of times and then finished once, which
 * uses it up and returns the lines. Limits on the number of lines and on the characters kept of
 * each are set when it is made. Utf8Validator is held to the same rule against isValidUtf8.
 */
#include "namedays/NameDayLines.h"
#include "namedays/NameDayFile.h"
#include "namedays/Utf8Text.h"
#include "support/NameFiles.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>

using namespace orevin;
using namespace orevin::testing;

namespace {

// The last piece may be shorter, as substr stops at the end. Empty input is never fed at all, so
// finish must cope alone. A piece size of 0 would loop forever.
std::vector<std::string> streamed(std::string_view bytes, std::size_t pieceSize, std::size_t maxLines,
                                  std::size_t keptCharacters)
{
    NameDayLines lines(maxLines, keptCharacters);
    for (std::size_t at = 0; at < bytes.size(); at += pieceSize)
        lines.feed(bytes.substr(at, pieceSize));
    return std::move(lines).finish();
}

// The reference result: each line is decoded in full first and cut to its first characters
// afterwards, so the cut cannot influence the choice of encoding.
std::vector<std::string> wholeTextLines(std::string_view bytes, std::size_t maxLines, std::size_t keptCharacters)
{
    std::vector<std::string> lines = decodeNameDayLines(bytes, maxLines);
    for (std::string& line : lines)
        line = midCharacters(line, 1, keptCharacters);
    return lines;
}

// Pieces cut anywhere, inside a CR LF or a character, give the lines of the whole text.
TEST(NameDayLines, PiecesOfAnySizeGiveTheLinesOfTheWholeText)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The row with NUL bytes gives its length, 12, because a string made from the literal alone
    // would end at the first NUL.
    const Case cases[] = {
        {"Windows-1251, CR LF", toCp1251(joinLines({"14.12 Спиридон", "15.12 Павел, Фёкла"}))},
        {"UTF-8 with BOM, LF", "\xEF\xBB\xBF" + joinLines({"14.12 Спиридон", "15.12 Ёлка"}, "\n")},
        {"BOM ahead of Windows-1251", "\xEF\xBB\xBF" + toCp1251("15.12 Павел")},
        {"BOM alone, an empty text", "\xEF\xBB\xBF"},
        {"BOM and a line end", "\xEF\xBB\xBF\r\n"},
        {"mixed ends and empty lines", "a\r\n\r\nb\rc\n\rd\r\r\ne\n"},
        {"line end first", "\r\n15.12 x"},
        {"CR at the very end", "a\r"},
        {"four-byte characters", "15.12 \xF0\x9F\x98\x80\xF0\x9F\x98\x81 \r\n"},
        {"UTF-8 cut off at the end", "15.12 Ия\xD0"},
        {"NUL bytes", std::string("15.12 \0x\0\r\n\0", 12)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        // Pieces of 1 cut at every possible place, while 4096 is longer than any text in the table
        // and so feeds it whole.
        for (const std::size_t piece : std::initializer_list<std::size_t>{1, 2, 3, 5, 7, 4096}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            EXPECT_EQ(streamed(c.bytes, piece, 366, 1506), wholeTextLines(c.bytes, 366, 1506));
            // Tight limits: reading stops after two lines, and three characters end inside the
            // date.
            EXPECT_EQ(streamed(c.bytes, piece, 2, 3), wholeTextLines(c.bytes, 2, 3));
        }
    }
}

// A line's encoding is chosen on every byte of that line, also those past
// the part kept, and on nothing else: not the lines after it.
TEST(NameDayLines, EachLineChoosesItsEncodingOnAllItsBytes)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    // In the first row the lone DF far behind makes the whole line Windows-1251, so the two bytes
    // of Т, D0 A2, are read as Р and ў. Its neighbour stays UTF-8. In the second row the bad byte
    // lies in a line that is not kept and must not change the one before.
    const Case cases[] = {
        {"a stray byte past the part kept",
         "15.12 Т" + repeated("x", 5000) + "\xDF\r\n16.12 Я",
         {"15.12 Рў", "16.12 Я"}},
        {"a stray byte in the line after the last kept", "15.12 Т\r\n16.12 \xDF", {"15.12 Т"}},
        {"a stray byte in the line before", "15.12 \xDF\r\n16.12 Т", {"15.12 Я", "16.12 Т"}},
    };
    for (const Case& c : cases) {
        for (const std::size_t piece : std::initializer_list<std::size_t>{1, 3, 4096}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            // Eight characters are kept: the date, the blank and two more, just enough to show how
            // Т was read.
            EXPECT_EQ(streamed(c.bytes, piece, c.lines.size(), 8), c.lines);
        }
    }
}

TEST(NameDayLines, LongLinesAreCutWhileTheLinesAfterThemAreFound)
{
    struct Case {
        const char* name;
        std::string longLine;
        std::string kept;
    };
    // Each long line has at least 120000 bytes, so it spans several pieces even at 65536. Ten
    // characters of "Анна, Анна, " are "Анна, Анна"; a BOM is not counted among them.
    const Case cases[] = {
        {"Windows-1251", toCp1251(repeated("Анна, ", 20000)), "Анна, Анна"},
        {"UTF-8", repeated("Анна, ", 20000), "Анна, Анна"},
        {"UTF-8, four-byte characters", repeated("\xF0\x9F\x98\x80", 30000), repeated("\xF0\x9F\x98\x80", 10)},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + repeated("\xF0\x9F\x98\x80", 30000), repeated("\xF0\x9F\x98\x80", 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tail is put in the encoding of its row, so the file is of one kind throughout.
        const std::string tail = c.name == std::string("Windows-1251") ? toCp1251("\r\n15.12 Ия") : "\r\n15.12 Ия";
        const std::vector<std::string> expected{c.kept, "15.12 Ия"};
        EXPECT_EQ(streamed(c.longLine + tail, 65536, 366, 10), expected);
        EXPECT_EQ(streamed(c.longLine + tail, 1, 366, 10), expected);
    }
}

TEST(NameDayLines, AnUnfinishedCharacterCountsOnlyAtTheRealEnd)
{
    // The lone D0 begins a character that never ends, so the line is not UTF-8 and is read as
    // Windows-1251: the bytes of я, D1 8F, become СЏ. With finish(true) the input counts as cut
    // short, so the loose byte is dropped and the line stays UTF-8.
    NameDayLines atEnd(366, 100);
    atEnd.feed("15.12 Ия\xD0");
    EXPECT_EQ(std::move(atEnd).finish(), std::vector<std::string>{"15.12 Р СЏР"});

    NameDayLines cutShort(366, 100);
    cutShort.feed("15.12 Ия\xD0");
    EXPECT_EQ(std::move(cutShort).finish(true), std::vector<std::string>{"15.12 Ия"});
}

TEST(Utf8Validator, PiecesGiveTheAnswerOfTheWholeText)
{
    // Among these are an overlong form (E0 80 AF), a surrogate (ED A0 80) and a value above
    // U+10FFFF (F4 90 80 80). Each is wrong only by its second byte in view of the first, so the
    // validator must remember the first across a cut.
    const std::string texts[] = {
        "Фёкла",        "\xF0\x9F\x98\x80 ok",
        "\xD2\xE0\xF2", "\xE0\x80\xAF",
        "\xED\xA0\x80", "\xF4\x90\x80\x80",
        "abc\xD0",      "abcdefghijklmnop\xE2\x82\xAC",
        "abcdefgh\x80", "",
    };
    for (const std::string& text : texts) {
        for (const std::size_t piece : std::initializer_list<std::size_t>{1, 2, 3, 9}) {
            Utf8Validator validator;
            for (std::size_t at = 0; at < text.size(); at += piece)
                validator.feed(std::string_view(text).substr(at, piece));
            EXPECT_EQ(validator.valid(), isValidUtf8(text)) << text << " in pieces of " << piece;
        }
    }
}

} // namespace
