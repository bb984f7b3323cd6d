#include "namedays/Cp1251.h"
#include "namedays/NameDayFile.h"
#include "namedays/NameDays.h"
#include "namedays/NameFiles.h"
#include "namedays/Utf8Text.h"
#include "shell/model/ControlNames.h"
#include "shell/model/Form.h"
#include "support/FakeServices.h"
#include "support/HostileEntries.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orevin;
using namespace orevin::testing;

namespace {

const std::vector<std::string> sampleLines = {
    "14.12 Спиридон, Александр",
    "15.12 Павел, Трифон, Фёкла, Ёлка",
    "16.12 Савва",
};

std::string sampleText(std::string_view lineEnd)
{
    return joinLines({sampleLines[0], sampleLines[1], sampleLines[2]}, lineEnd);
}

TEST(NameDayFile, EncodingsAndLineEndsGiveTheSameLines)
{
    struct Case { const char* name; std::string bytes; };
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(splitLines(decodeNameDayText(c.bytes), 366), sampleLines);

        ProgramFolder folder;
        folder.writeNameFile(c.bytes);
        FakeServices services;
        services.programDir = folder.path();
        services.date = {2026, 12, 15};
        Form form(services);
        lookupNameDays(form);
        EXPECT_EQ(form.label(Label113).caption(), "Павел, Трифон, Фёкла, Ёлка");
        EXPECT_EQ(form.nameLine, sampleLines[1]);
    }
}

TEST(NameDayFile, EmptyLinesCountAsLines)
{
    struct Case { const char* name; std::string text; std::vector<std::string> lines; };
    const Case cases[] = {
        {"CR LF CR LF", "a\r\n\r\nb", {"a", "", "b"}},
        {"LF LF", "a\n\nb", {"a", "", "b"}},
        {"CR CR", "a\r\rb", {"a", "", "b"}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"empty first line", "\r\na", {"", "a"}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(splitLines(c.text, 366), c.lines);
    }
    EXPECT_EQ(splitLines("a\r\n\r\nb\r\nc", 2), (std::vector<std::string>{"a", ""}));
}

// One stray byte makes the whole file Windows-1251: every line, even those
// that would pass as UTF-8 on their own.
TEST(NameDayFile, OneDecisionForTheWholeFile)
{
    const std::string bytes = "15.12 Т\r\n16.12 \xDF";
    EXPECT_EQ(decodeNameDayText(bytes), "15.12 Рў\r\n16.12 Я");
    EXPECT_EQ(decodeNameDayText("15.12 Т\r\n16.12 Я"), "15.12 Т\r\n16.12 Я");
    // A BOM ahead of text that is not UTF-8 is three Windows-1251 letters.
    EXPECT_EQ(decodeNameDayText("\xEF\xBB\xBF\xDF"), "п»їЯ");
}

// Whatever lies at the file's place that is no regular file is no file: the
// panel stays as it was, and nothing waits on a pipe or reads a device.
TEST(NameDayFile, AnythingButARegularFileIsAMissingFile)
{
    for (const HostileEntry& entry : hostileEntries) {
        SCOPED_TRACE(entry.name);
        ProgramFolder folder;
        entry.make(folder.path() / "Data" / "name.txt");
        PipeWatchdog watchdog(folder.path());
        FakeServices services;
        services.programDir = folder.path();
        Form form(services);
        lookupNameDays(form);
        EXPECT_EQ(form.label(Label113).caption(), "");
        EXPECT_EQ(form.nameLine, "");
        EXPECT_FALSE(watchdog.blocked()) << "the file's open waited for a writer";
    }
}

// A terabyte of holes after today's line: the reader stops at its bound, and
// the line after the huge one is cut to what the panel can show.
TEST(NameDayFile, AHugeFileIsReadOnlyUpToTheBound)
{
    ProgramFolder folder;
    folder.writeNameFile(toCp1251("15.12 Павел, Трифон\r\n"));
    std::filesystem::resize_file(folder.path() / "Data" / "name.txt", std::uintmax_t{1} << 40);

    const auto lines = readNameDayLines(folder.path() / "Data" / "name.txt", 366, 1506);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (std::vector<std::string>{"15.12 Павел, Трифон", std::string(1506, '\0')}));

    FakeServices services;
    services.programDir = folder.path();
    services.date = {2026, 12, 15};
    Form form(services);
    lookupNameDays(form);
    EXPECT_EQ(form.label(Label113).caption(), "Павел, Трифон");
}

TEST(NameDayFile, Windows1251Table)
{
    std::string upperHalf;
    for (int byte = 0xC0; byte <= 0xFF; ++byte)
        upperHalf.push_back(static_cast<char>(byte));
    EXPECT_EQ(cp1251ToUtf8(upperHalf), "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");

    struct Case { unsigned char byte; const char* text; };
    const Case cases[] = {
        {0x80, "Ђ"}, {0x85, "…"}, {0x88, "€"}, {0x8F, "Џ"}, {0x96, "–"}, {0x97, "—"}, {0x98, "\u0098"},
        {0x99, "™"}, {0xA0, "\u00A0"}, {0xA5, "Ґ"}, {0xA8, "Ё"}, {0xAB, "«"}, {0xB2, "І"}, {0xB8, "ё"},
        {0xB9, "№"}, {0xBB, "»"}, {0xBF, "ї"}, {'A', "A"}, {0x7F, "\x7F"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cp1251ToUtf8(std::string(1, static_cast<char>(c.byte))), c.text) << std::hex << int{c.byte};
}

TEST(Utf8Text, WellFormedUtf8)
{
    struct Case { const char* name; std::string bytes; bool valid; };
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
    };
    for (const Case& c : cases)
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.name;
}

TEST(Utf8Text, MidCountsCharacters)
{
    struct Case { const char* name; std::size_t start, length; const char* part; };
    const Case cases[] = {
        {"names from column 7", 7, 1500, "Фёкла, Ия"},
        {"cut inside the text", 7, 3, "Фёк"},
        {"date part", 1, 5, "15.12"},
        {"starts at the last character", 15, 10, "я"},
        {"starts just beyond the end", 16, 10, ""},
        {"starts far beyond the end", 400, 10, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(midCharacters("15.12 Фёкла, Ия", c.start, c.length), c.part) << c.name;
}

} // namespace
