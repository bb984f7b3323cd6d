// The name-day file installed beside the program, as it is in the source tree.

#include "namedays/NameDayBook.h"
#include "namedays/NameDayFile.h"
#include "namedays/Utf8Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

using namespace orevin;

namespace {

const std::filesystem::path resources = std::filesystem::path(OREVIN_SOURCE_DIR) / "resources";

std::string shippedBytes()
{
    // Binary mode keeps CR LF as it stands. A file that cannot be opened gives an empty string
    // rather than an error, which the first test below reports.
    std::ifstream in(resources / "Data" / "name.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Everything the file holds, not just the lines the program reads.
std::vector<std::string> shippedLines()
{
    return decodeNameDayLines(shippedBytes(), std::string::npos);
}

TEST(ShippedNameFile, IsWindows1251WithCrLf)
{
    const std::string bytes = shippedBytes();
    ASSERT_FALSE(bytes.empty()) << "resources/Data/name.txt is missing or empty";
    // Plain ASCII would be valid UTF-8 too, so this also shows that the file holds letters outside
    // ASCII.
    EXPECT_FALSE(isValidUtf8(bytes)) << "the file is meant to be Windows-1251";
    EXPECT_TRUE(bytes.ends_with("\r\n"));
    // Finds the next CR or LF, demands the pair there and goes on after it. In "a\r\nb\n" the pair
    // at 1 passes and the search from 3 stops at the lone LF at 4.
    for (std::size_t at = bytes.find_first_of("\r\n"); at != std::string::npos;
         at = bytes.find_first_of("\r\n", at + 2)) {
        ASSERT_EQ(bytes.compare(at, 2, "\r\n"), 0) << "a line end other than CR LF at byte " << at;
    }
}

TEST(ShippedNameFile, OneLineForEachDayOfALeapYear)
{
    const std::vector<std::string> lines = shippedLines();
    // With 366 lines, each a real date and none given twice, no day of the year can be missing.
    ASSERT_EQ(lines.size(), 366u);
    std::set<Date> dates;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        // A leap year is needed for 29.02 to parse. Exactly five characters are passed, since
        // parseDayMonth refuses anything longer.
        const auto date = parseDayMonth(midCharacters(line, 1, 5), 2024);
        ASSERT_TRUE(date.has_value());
        // insert reports false in second when the date is already in the set.
        EXPECT_TRUE(dates.insert(*date).second) << "date given twice";
    }
    EXPECT_EQ(dates.size(), 366u);
}

// "dd.mm", one blank, then names in the nominative, separated by ", ".
TEST(ShippedNameFile, EveryLineHasNamesInOneForm)
{
    for (const std::string& line : shippedLines()) {
        SCOPED_TRACE(line);
        ASSERT_EQ(midCharacters(line, 6, 1), " ");
        const std::string names = midCharacters(line, 7, std::string::npos);
        ASSERT_FALSE(names.empty());
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = names.find(", ", start);
            // Without a further comma the count is npos and substr takes the rest of the line,
            // which makes the last name.
            const std::string name = names.substr(start, comma == std::string::npos ? comma : comma - start);
            EXPECT_FALSE(name.empty());
            // Names are split at comma and blank together, so "Анна,Яна" would stay one name with
            // the comma still inside.
            EXPECT_EQ(name.find(','), std::string::npos) << "a comma without its blank";
            EXPECT_NE(name.front(), ' ');
            EXPECT_NE(name.back(), ' ');
            EXPECT_EQ(name.find("  "), std::string::npos);
            if (comma == std::string::npos)
                break;
            // Skips the comma and its blank, so the next name must begin with a letter, not a
            // second blank.
            start = comma + 2;
        }
    }
}

TEST(ShippedNameFile, NamesTatianaOnHerDay)
{
    const auto book = loadNameDayBook(resources / "Data" / "name.txt", 1500);
    ASSERT_TRUE(book.has_value());

    // The file gives day and month without a year, so a date in 2026 finds its line although the
    // file also has 29.02.
    const auto names = namesOfDay(*book, {2026, 1, 25});
    ASSERT_TRUE(names.has_value());
    // The search compares UTF-8 bytes, so it succeeds only if the Windows-1251 file was decoded on
    // loading.
    EXPECT_NE(names->find("Татьяна"), std::string::npos) << *names;
    EXPECT_TRUE(lineOfDay(*book, {2026, 1, 25})->starts_with("25.01 "));
}

} // namespace
