/*
 * Follows a names file from raw bytes to the names of a day: the bytes are split into lines, each
 * line is decoded from UTF-8 or Windows-1251, control characters turn into blanks, and the book
 * looks up the date. Several tests run the same bytes twice, once through the decoding functions
 * and once through a file in a fresh ProgramFolder, so that a difference between the two paths
 * shows. The encoding steps are also tested alone, against expected values that the helpers here
 * compute from tables and bit layouts instead of from the program's own code.
 */
#include "namedays/NameDayFile.h"
#include "namedays/Cp1251.h"
#include "namedays/LineDecoding.h"
#include "namedays/NameDayBook.h"
#include "namedays/Utf8Text.h"
#include "support/HostileEntries.h"
#include "support/NameFiles.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace orevin;
using namespace orevin::testing;

namespace {

// Ё and ё are in here on purpose to the test: in Windows-1251 they lie at 0xA8 and 0xB8, outside
// the run of the other Russian letters from 0xC0 on.
const std::vector<std::string> sampleLines = {
    "14.12 Спиридон, Александр",
    "15.12 Павел, Трифон, Фёкла, Ёлка",
    "16.12 Савва",
};

std::string sampleText(std::string_view lineEnd)
{
    // The line end follows each line, the last one too, which is why a case below can drop it by
    // cutting two bytes off.
    return joinLines({sampleLines[0], sampleLines[1], sampleLines[2]}, lineEnd);
}

TEST(NameDayFile, EncodingsAndLineEndsGiveTheSameLines)
{
    // The expected lines are the same for all cases, so an end after the last line must not open a
    // fourth, empty line, and a BOM must not stay in front of the first date.
    struct Case {
        const char* name;
        std::string bytes;
    };
    // clang-format off
    const Case cases[] = {
        {"Windows-1251, CR LF", toCp1251(sampleText("\r\n"))},
        {"Windows-1251, LF", toCp1251(sampleText("\n"))},
        {"Windows-1251, CR", toCp1251(sampleText("\r"))},
        {"Windows-1251, no end after the last line", toCp1251(sampleText("\r\n").substr(0, sampleText("\r\n").size() - 2))},
        {"UTF-8, CR LF", sampleText("\r\n")},
        {"UTF-8, LF", sampleText("\n")},
        {"UTF-8, CR", sampleText("\r")},
        {"UTF-8 with BOM, CR LF", "\xEF\xBB\xBF" + sampleText("\r\n")},
        {"UTF-8, mixed ends", sampleLines[0] + "\r" + sampleLines[1] + "\n" + sampleLines[2] + "\r\n"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeNameDayLines(c.bytes, 366), sampleLines);

        ProgramFolder folder;
        folder.writeNameFile(c.bytes);
        const auto book = loadNameDayBook(folder.path() / "Data" / "name.txt", 1500);
        ASSERT_TRUE(book.has_value());
        EXPECT_EQ(book->lines, sampleLines);
        // The lookup needs the date at the very start of the line, and the names bring both ё and
        // Ё through the conversion.
        EXPECT_EQ(namesOfDay(*book, {2026, 12, 15}), "Павел, Трифон, Фёкла, Ёлка");
    }
}

TEST(NameDayFile, EmptyLinesCountAsLines)
{
    // CR LF has to be taken as one end before CR or LF is looked at alone, or "a\r\n\r\nb" would
    // give three empty lines instead of one. An empty text gives no line at all, not a single
    // empty one.
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    // clang-format off
    const Case cases[] = {
        {"CR LF CR LF", "a\r\n\r\nb", {"a", "", "b"}},
        {"LF LF", "a\n\nb", {"a", "", "b"}},
        {"CR CR", "a\r\rb", {"a", "", "b"}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"empty first line", "\r\na", {"", "a"}},
        {"empty file", "", {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(splitLines(c.text, 366), c.lines);
    }
    // The limit counts empty lines as well: of the four lines here "a" and the empty one use up
    // the two places, and "b" and "c" are left out.
    EXPECT_EQ(splitLines("a\r\n\r\nb\r\nc", 2), (std::vector<std::string>{"a", ""}));
}

// Files that two editors wrote: each line reads in its own encoding, and a
// BOM counts only at the very start of the file.
TEST(NameDayFile, EachLineIsDecodedInItsOwnEncoding)
{
    // A line that is not well-formed UTF-8 is read as Windows-1251. In the last case the byte 0xDF
    // after 3000 letters makes the whole line Windows-1251, so the two bytes of its UTF-8 Т, D0
    // A2, come out as "Рў", while the next line stays UTF-8.
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
        Date day;
        // No value in the case with a BOM before a later line: U+FEFF stays as that line's first
        // character, so the line no longer starts with its date.
        std::optional<std::string> names;
    };
    const std::string bom = "\xEF\xBB\xBF";
    // clang-format off
    const Case cases[] = {
        {"Windows-1251 with a line added in UTF-8",
         toCp1251(joinLines({"14.12 Спиридон", "15.12 Павел"})) + joinLines({"16.12 Добавленный"}),
         {"14.12 Спиридон", "15.12 Павел", "16.12 Добавленный"}, {2026, 12, 16}, "Добавленный"},
        {"UTF-8 with one line in Windows-1251",
         joinLines({"14.12 Спиридон"}) + toCp1251(joinLines({"15.12 Павел"})) + joinLines({"16.12 Савва"}),
         {"14.12 Спиридон", "15.12 Павел", "16.12 Савва"}, {2026, 12, 14}, "Спиридон"},
        {"BOM ahead of Windows-1251", bom + toCp1251(joinLines({"01.01 Первый", "02.01 Второй"})),
         {"01.01 Первый", "02.01 Второй"}, {2026, 1, 1}, "Первый"},
        {"BOM ahead of UTF-8, then a Windows-1251 line", bom + joinLines({"01.01 Первый"}) + toCp1251("02.01 Второй"),
         {"01.01 Первый", "02.01 Второй"}, {2026, 1, 2}, "Второй"},
        {"a BOM ahead of a later line is text", joinLines({"01.01 Первый"}) + bom + "02.01 Второй",
         {"01.01 Первый", "\uFEFF02.01 Второй"}, {2026, 1, 2}, std::nullopt},
        {"a stray byte far into a long line decides that line alone",
         joinLines({"01.01 Т" + repeated("x", 3000) + "\xDF", "02.01 Т"}),
         {"01.01 Рў" + repeated("x", 3000) + "Я", "02.01 Т"}, {2026, 1, 2}, "Т"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeNameDayLines(c.bytes, 366), c.lines);

        ProgramFolder folder;
        folder.writeNameFile(c.bytes);
        // The longest line has 8 + 3000 + 1 = 3009 characters, so the limit must lie above that
        // for it to come back whole.
        const auto book = loadNameDayBook(folder.path() / "Data" / "name.txt", 5000);
        ASSERT_TRUE(book.has_value());
        EXPECT_EQ(book->lines, c.lines);
        EXPECT_EQ(namesOfDay(*book, c.day), c.names);
    }
}

// No font draws a control character but as a box: each comes out as a blank,
// one for one, so two names stay apart and the columns stay where they were.
TEST(NameDayFile, ControlCharactersBecomeBlanks)
{
    // Blanking has to work on decoded characters, not on bytes: byte 0x80 is Ђ in Windows-1251,
    // and the second byte of a UTF-8 letter can have the same value as a C1 control. Byte 0x98
    // decodes to U+0098, which is such a control, and so ends as a blank.
    struct Case {
        const char* name;
        // A NUL is added as a character or a counted string, since a string built from a plain
        // literal would end at it.
        std::string bytes;
        std::string line;
        std::string names;
    };
    // clang-format off
    const Case cases[] = {
        {"NUL between two names", toCp1251("15.12 Андрей") + std::string(1, '\0') + toCp1251("Борис"),
         "15.12 Андрей Борис", "Андрей Борис"},
        {"NUL between two names, UTF-8", std::string("15.12 Андрей") + '\0' + "Борис", "15.12 Андрей Борис", "Андрей Борис"},
        {"a tab as the separator", toCp1251("15.12\tПавел"), "15.12 Павел", "Павел"},
        {"escape, bell and DEL", "15.12 A\x1B" "B\x07" "C\x7F", "15.12 A B C ", "A B C "},
        {"a C1 control in UTF-8", "15.12 Анна\u0085Ия", "15.12 Анна Ия", "Анна Ия"},
        {"Windows-1251's unassigned byte", toCp1251("15.12 Анна") + "\x98", "15.12 Анна ", "Анна "},
        {"no-break space and Ђ are no controls", toCp1251("15.12 А") + "\xA0\x80", "15.12 А\u00A0Ђ", "А\u00A0Ђ"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeNameDayLine(c.bytes), c.line);

        ProgramFolder folder;
        // The line end is added for the file alone; decodeNameDayLine takes a single line, in
        // which a CR or LF would count as a control character.
        folder.writeNameFile(c.bytes + "\r\n");
        const auto book = loadNameDayBook(folder.path() / "Data" / "name.txt", 1500);
        ASSERT_TRUE(book.has_value());
        EXPECT_EQ(namesOfDay(*book, {2026, 12, 15}), c.names);
    }
}

// Whatever lies at the file's place that is no regular file is no file: the
// book is missing, and nothing waits on a pipe or reads a device.
TEST(NameDayFile, AnythingButARegularFileIsAMissingFile)
{
    for (const HostileEntry& entry : hostileEntries) {
        SCOPED_TRACE(entry.name);
        // A new folder for each entry, so that the place of the names file is free for the next
        // one.
        ProgramFolder folder;
        entry.make(folder.path() / "Data" / "name.txt");
        // Opening a pipe for reading waits until someone opens it for writing, so the watchdog has
        // to be in place before the load.
        PipeWatchdog watchdog(folder.path());
        EXPECT_EQ(loadNameDayBook(folder.path() / "Data" / "name.txt", 1500), std::nullopt);
        // A missing book alone does not prove that the load returned without waiting, so this is
        // asked separately.
        EXPECT_FALSE(watchdog.blocked()) << "the file's open waited for a writer";
    }
}

// A terabyte of holes after today's line: the reader stops at its bound, and
// the line after the huge one is cut to what the panel can show.
TEST(NameDayFile, AHugeFileIsReadOnlyUpToTheBound)
{
    ProgramFolder folder;
    folder.writeNameFile(toCp1251("15.12 Павел, Трифон\r\n"));
    // Growing the file fills it with zero bytes, which a file system with sparse files need not
    // store. The shift is done in uintmax_t because 1 << 40 does not fit an int.
    std::filesystem::resize_file(folder.path() / "Data" / "name.txt", std::uintmax_t{1} << 40);

    const auto lines = readNameDayLines(folder.path() / "Data" / "name.txt", 366, 1506);
    ASSERT_TRUE(lines.has_value());
    // The huge second line has no end and consists of NULs; each becomes one blank, up to the
    // limit of 1506 characters.
    EXPECT_EQ(*lines, (std::vector<std::string>{"15.12 Павел, Трифон", std::string(1506, ' ')}));

    const auto book = loadNameDayBook(folder.path() / "Data" / "name.txt", 1500);
    ASSERT_TRUE(book.has_value());
    EXPECT_EQ(namesOfDay(*book, {2026, 12, 15}), "Павел, Трифон");
}

TEST(NameDayFile, Windows1251Table)
{
    // The loop counts in int: an unsigned char could not go past 0xFF, and the loop would not end.
    std::string upperHalf;
    for (int byte = 0xC0; byte <= 0xFF; ++byte)
        upperHalf.push_back(static_cast<char>(byte));
    EXPECT_EQ(cp1251ToUtf8(upperHalf), "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");

    struct Case {
        // Unsigned, because a braced value such as 0x80 does not fit a signed char and would not
        // compile.
        unsigned char byte;
        // U+0098 and U+007F are expected as they are: the conversion keeps control characters, and
        // turning them into blanks is a separate step.
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {0x80, "Ђ"}, {0x85, "…"}, {0x88, "€"}, {0x8F, "Џ"}, {0x96, "–"}, {0x97, "—"}, {0x98, "\u0098"},
        {0x99, "™"}, {0xA0, "\u00A0"}, {0xA5, "Ґ"}, {0xA8, "Ё"}, {0xAB, "«"}, {0xB2, "І"}, {0xB8, "ё"},
        {0xB9, "№"}, {0xBB, "»"}, {0xBF, "ї"}, {'A', "A"}, {0x7F, "\x7F"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(cp1251ToUtf8(std::string(1, static_cast<char>(c.byte))), c.text) << std::hex << int{c.byte};
}

// Code points of the bytes 0x80..0xBF, from the Unicode Consortium's mapping
// of the code page (MAPPINGS/VENDORS/MICSFT/WINDOWS/CP1251.TXT). 0x98 is
// unassigned there; the program passes it through as U+0098.
constexpr char32_t cp1251Row80ToBF[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // 0xB8
};

// ASCII below 0x80; from 0xC0 on the 64 letters А..я in the order of U+0410..U+044F.
char32_t cp1251CodePoint(int byte)
{
    // The byte must come as 0 to 255. A negative value from a signed char would end up in this
    // branch and give a wrong code point.
    if (byte < 0x80)
        return static_cast<char32_t>(byte);
    // The table starts at 0x80, so byte 0xB9 reads entry 0x39, which is U+2116, the № sign.
    if (byte < 0xC0)
        return cp1251Row80ToBF[byte - 0x80];
    // Byte 0xDF is 0x1F past 0xC0, and U+0410 + 0x1F = U+042F, Я.
    return U'А' + static_cast<char32_t>(byte - 0xC0);
}

// UTF-8 of a code point below U+10000, by the bit layout of the encoding.
std::string utf8Of(char32_t c)
{
    // The cast is needed because a braced list of chars does not accept a char32_t that might not
    // fit.
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    // The braces build the string from a list of chars, so U+0000 gives one NUL byte and not an
    // empty string.
    if (c < 0x80)
        return {byte(c)};
    // Shifts bind tighter than & and |. For Я, U+042F, the upper bits are 0x10 and the lower six
    // 0x2F, which gives D0 AF.
    if (c < 0x800)
        return {byte(0xC0 | c >> 6), byte(0x80 | (c & 0x3F))};
    // For №, U+2116, the three groups of bits are 0x2, 0x04 and 0x16, which gives E2 84 96.
    // Surrogates are not refused, so a caller has to keep them out.
    return {byte(0xE0 | c >> 12), byte(0x80 | (c >> 6 & 0x3F)), byte(0x80 | (c & 0x3F))};
}

TEST(NameDayFile, EveryByteOfWindows1251)
{
    // Each byte is checked alone first, so a failure names the byte; the joined texts then show
    // whether the conversion also holds across long input.
    std::string allBytes, allText;
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const std::string expected = utf8Of(cp1251CodePoint(byte));
        EXPECT_EQ(cp1251ToUtf8(one), expected) << "byte " << std::hex << byte;
        allBytes += one;
        allText += expected;
    }
    // All bytes in one text, many times over: decoding goes on past 0x98 and
    // past the end of each piece the converter takes at once.
    EXPECT_EQ(cp1251ToUtf8(repeated(allBytes, 1000)), repeated(allText, 1000));
}

// Every code point up to U+0FFF: the controls of C0, DEL and C1 become blanks,
// and nothing else changes, not even U+00A0, whose UTF-8 starts as C1's does.
TEST(NameDayFile, OnlyControlCharactersAreBlanked)
{
    // All characters go into one text, so losing step in a sequence would also show in what
    // follows it. The range takes in one-byte and two-byte sequences and, from U+0800 on,
    // three-byte ones.
    std::string text, expected;
    for (char32_t c = 0; c < 0x1000; ++c) {
        text += utf8Of(c);
        // Below 0x20 lie CR and LF too, so a text has to be split into lines before its control
        // characters are blanked.
        expected += c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) ? std::string(" ") : utf8Of(c);
    }
    EXPECT_EQ(blankControlCharacters(text), expected);
}

TEST(Utf8Text, WellFormedUtf8)
{
    // Many cases sit on either side of a limit: E0 A0 80 is U+0800, the first code point that
    // needs three bytes, while E0 9F BF would write U+07FF in three bytes and is refused. The long
    // texts differ in validity through their last byte alone, so the check has to reach the end.
    struct Case {
        const char* name;
        std::string bytes;
        bool valid;
    };
    // clang-format off
    const Case cases[] = {
        {"ASCII", "15.12 Trifon", true},
        {"Cyrillic", "Фёкла", true},
        {"four-byte sequence", "\xF0\x9F\x98\x80", true},
        {"Windows-1251 letters", "\xD2\xE0\xF2\xFC\xFF\xED\xE0", false},
        {"lone continuation byte", "\x80", false},
        {"cut-off sequence at the end", "\xD0", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"empty", "", true},
        {"U+0000", std::string(1, '\0'), true},
        {"U+007F, last of one byte", "\x7F", true},
        {"U+0080, first of two bytes", "\xC2\x80", true},
        {"U+07FF, last of two bytes", "\xDF\xBF", true},
        {"U+0800, first of three bytes", "\xE0\xA0\x80", true},
        {"U+D7FF, last before the surrogates", "\xED\x9F\xBF", true},
        {"U+E000, first after the surrogates", "\xEE\x80\x80", true},
        {"U+FFFE, a noncharacter", "\xEF\xBF\xBE", true},
        {"U+FFFF, last of three bytes", "\xEF\xBF\xBF", true},
        {"U+10000, first of four bytes", "\xF0\x90\x80\x80", true},
        {"U+10FFFF, the last code point", "\xF4\x8F\xBF\xBF", true},
        {"BOM", "\xEF\xBB\xBF", true},
        {"overlong U+0000", "\xC0\x80", false},
        {"overlong with C1", "\xC1\xBF", false},
        {"overlong U+07FF in three bytes", "\xE0\x9F\xBF", false},
        {"overlong U+FFFF in four bytes", "\xF0\x8F\xBF\xBF", false},
        {"last surrogate", "\xED\xBF\xBF", false},
        {"lead F5", "\xF5\x80\x80\x80", false},
        {"five-byte form", "\xF8\x88\x80\x80\x80", false},
        {"six-byte form", "\xFC\x84\x80\x80\x80\x80", false},
        {"byte FE", "\xFE", false},
        {"byte FF", "\xFF", false},
        {"two continuation bytes", "\x80\xBF", false},
        {"three-byte sequence cut off at the end", "\xE2\x82", false},
        {"four-byte sequence cut off at the end", "\xF0\x9F\x98", false},
        {"sequence cut off by ASCII", "\xE2\x82" "A", false},
        {"sequence cut off by a lead byte", "\xD0\xD0\x90", false},
        {"surrogate pair in three-byte halves", "\xED\xA0\xBD\xED\xB8\x80", false},
        {"a stray byte after a long text", repeated("Фёкла, ", 2000) + "\xFF", false},
        {"a long text", repeated("Фёкла, \xF0\x9F\x98\x80 ", 2000), true},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.name;
}

// Well-formed byte sequences, Table 3-7 of the Unicode Standard: the range
// each byte of a sequence may take, the first byte telling the row.
struct ByteRange {
    // Both ends belong to the range.
    unsigned char low, high;
};
struct WellFormedRow {
    std::size_t length;
    // Entries past the length are zero and are not read, since the loops stop at the length.
    ByteRange bytes[4];
};
// The first-byte ranges do not overlap, and 80 to C1 and F5 to FF are in none of them. The
// narrower second bytes keep out overlong forms after E0 and F0, surrogates after ED and values
// above U+10FFFF after F4: ED A0 80 would be U+D800.
constexpr WellFormedRow wellFormedRows[] = {
    {1, {{0x00, 0x7F}}},
    {2, {{0xC2, 0xDF}, {0x80, 0xBF}}},
    {3, {{0xE0, 0xE0}, {0xA0, 0xBF}, {0x80, 0xBF}}},
    {3, {{0xE1, 0xEC}, {0x80, 0xBF}, {0x80, 0xBF}}},
    {3, {{0xED, 0xED}, {0x80, 0x9F}, {0x80, 0xBF}}},
    {3, {{0xEE, 0xEF}, {0x80, 0xBF}, {0x80, 0xBF}}},
    {4, {{0xF0, 0xF0}, {0x90, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}},
    {4, {{0xF1, 0xF3}, {0x80, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}},
    {4, {{0xF4, 0xF4}, {0x80, 0x8F}, {0x80, 0xBF}, {0x80, 0xBF}}},
};

// Walks the text one sequence at a time: the first byte picks the row, the row gives the length
// and the ranges of the other bytes. An empty text passes, as there is nothing to refuse.
bool isWellFormedByTheTable(const std::string& text)
{
    const auto in = [&](std::size_t at, ByteRange range) {
        // Plain char may be signed, and then 0xD0 would compare as a negative number and fit no
        // range.
        const auto byte = static_cast<unsigned char>(text[at]);
        return byte >= range.low && byte <= range.high;
    };
    for (std::size_t at = 0; at < text.size();) {
        const WellFormedRow* row = nullptr;
        // At most one row can fit, so it makes no difference that the search goes on after a
        // match.
        for (const WellFormedRow& candidate : wellFormedRows) {
            if (in(at, candidate.bytes[0]))
                row = &candidate;
        }
        // The length is checked before the other bytes are read, which keeps the loop below inside
        // the text: E2 82 asks for three bytes and has two.
        if (row == nullptr || at + row->length > text.size())
            return false;
        for (std::size_t i = 1; i < row->length; ++i) {
            if (!in(at + i, row->bytes[i]))
                return false;
        }
        // Moves past the whole sequence, so the next byte looked at must be a first byte again; a
        // stray continuation byte fits no row.
        at += row->length;
    }
    return true;
}

// Every text of one and two bytes; of three and four bytes, every first byte
// with the others taken from the edges of the table's ranges.
TEST(Utf8Text, EveryShortTextAgainstTheUnicodeTable)
{
    // 80, 8F, 90, 9F, A0 and BF are the bounds that the table uses for second and later bytes; 7F
    // and C0 lie just outside them, and 00 and FF are the extremes.
    const unsigned char edges[] = {0x00, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xFF};
    // For each first byte that makes 1 text of one byte, 256 of two, 100 of three and 1000 of
    // four: 1357 times 256, or 347392 texts.
    std::vector<std::string> texts;
    for (int first = 0; first < 256; ++first) {
        const char lead = static_cast<char>(first);
        texts.push_back({lead});
        for (int second = 0; second < 256; ++second)
            texts.push_back({lead, static_cast<char>(second)});
        for (const unsigned char second : edges) {
            for (const unsigned char third : edges) {
                texts.push_back({lead, static_cast<char>(second), static_cast<char>(third)});
                for (const unsigned char fourth : edges)
                    texts.push_back(
                        {lead, static_cast<char>(second), static_cast<char>(third), static_cast<char>(fourth)});
            }
        }
    }
    for (const std::string& text : texts) {
        // Stops at the first difference, as one wrong range could otherwise fail for thousands of
        // texts.
        ASSERT_EQ(isValidUtf8(text), isWellFormedByTheTable(text)) << ::testing::PrintToString(text);
    }
}

TEST(Utf8Text, MidCountsCharacters)
{
    struct Case {
        const char* name;
        // The start counts from 1, so 7 is the first character after "15.12 ". The text has 15
        // characters: a start of 15 still gives the last one, 16 and beyond give an empty part,
        // and a length past the end takes what is left.
        std::size_t start, length;
        const char* part;
    };
    // clang-format off
    const Case cases[] = {
        {"names from column 7", 7, 1500, "Фёкла, Ия"},
        {"cut inside the text", 7, 3, "Фёк"},
        {"date part", 1, 5, "15.12"},
        {"starts at the last character", 15, 10, "я"},
        {"starts just beyond the end", 16, 10, ""},
        {"starts far beyond the end", 400, 10, ""},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(midCharacters("15.12 Фёкла, Ия", c.start, c.length), c.part) << c.name;
}

} // namespace
