// The book's answers without a form: which line is dated a day, where its
// names start, and how much of the file the book holds.

#include "namedays/NameDayBook.h"
#include "support/NameFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

using namespace orevin;
using namespace orevin::testing;

namespace {

// "dd.mm" written out by the test itself, not by the program's date code.
std::string dayMonth(int day, int month)
{
    // Holds for 0 to 99: 5 gives '0' and '5', so the fifth of December is "05.12".
    const auto twoDigits = [](int n) {
        return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    };
    return twoDigits(day) + "." + twoDigits(month);
}

// Month lengths of a leap year, as the calendar has them.
constexpr std::array<int, 12> leapYearMonthLengths = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Months count from 1 to 12. The index is not checked, so a month outside that range would read
// past the array.
int leapYearMonthLength(int month)
{
    return leapYearMonthLengths[static_cast<std::size_t>(month - 1)];
}

TEST(NameDayBook, LineOfADay)
{
    // Both neighbours of 29.02 are here, so a lookup that went by position in the year and not by
    // the written date would miss in a common year.
    const std::vector<std::string> leapDays = {"28.02 Онисим", "29.02 Иоанн, Кассиан", "01.03 Евдокия"};
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        Date day;
        std::optional<std::string> line;
    };
    // A line counts only when its first five characters are exactly the two-digit day, a dot and
    // the two-digit month; what follows is not looked at. So "15.12-Павел" is found, while "5.12"
    // is not, since the text sought is "05.12". Of two lines for one day the later wins.
    const Case cases[] = {
        {"the line dated the day", {"24.01 Аксинья", "25.01 Татьяна", "26.01 Ермил"}, {2026, 1, 25}, "25.01 Татьяна"},
        {"a later line for the day replaces an earlier one",
         {"15.12 Елевферий", "16.12 Савва", "15.12 Павел, Трифон", "17.12 Варвара"},
         {2026, 12, 15},
         "15.12 Павел, Трифон"},
        {"no line for the day", {"14.12 Спиридон", "16.12 Савва"}, {2026, 12, 15}, std::nullopt},
        {"an empty book", {}, {2026, 12, 15}, std::nullopt},
        {"29 February of a leap year", leapDays, {2024, 2, 29}, "29.02 Иоанн, Кассиан"},
        {"28 February of a common year", leapDays, {2026, 2, 28}, "28.02 Онисим"},
        {"1 March of a common year", leapDays, {2026, 3, 1}, "01.03 Евдокия"},
        {"the date alone", {"15.12"}, {2026, 12, 15}, "15.12"},
        {"a separator other than a blank", {"15.12-Павел"}, {2026, 12, 15}, "15.12-Павел"},
        {"an empty line before", {"", "15.12 Павел"}, {2026, 12, 15}, "15.12 Павел"},
        {"a day of one digit", {"5.12 Савва"}, {2026, 12, 5}, std::nullopt},
        {"a blank before the date", {" 15.12 Павел"}, {2026, 12, 15}, std::nullopt},
        {"month and day the other way round", {"12.15 Павел"}, {2026, 12, 15}, std::nullopt},
        {"a date later in the line", {"Павел 15.12"}, {2026, 12, 15}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lineOfDay(NameDayBook{c.lines}, c.day), c.line);
    }
}

// Every day of a leap year finds its own line of a full book; every day of a
// common year does too, and the line for 29.02 stands for none of them.
TEST(NameDayBook, EveryDayFindsItsOwnLine)
{
    // The number at the end of each line is its index, counted before the line is added: 01.01
    // gets 0, 29.02 gets 59 and 31.12 gets 365. No two lines are equal, so a wrong line cannot
    // pass for the right one.
    NameDayBook book;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= leapYearMonthLength(month); ++day)
            book.lines.push_back(dayMonth(day, month) + " Имя " + std::to_string(book.lines.size()));
    }
    ASSERT_EQ(book.lines.size(), nameDayBookLines);
    // One year for each branch of the leap rule: 2024 divides by 4, 2026 does not, 2100 divides by
    // 100 but not by 400 and is common, 2000 divides by 400 and is leap.
    for (const int year : {2024, 2026, 2100, 2000}) {
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        std::size_t index = 0;
        for (int month = 1; month <= 12; ++month) {
            // The index also moves past 29 February in common years, because the book holds that
            // line whatever the year. So 1 March is at index 60 in all four years.
            for (int day = 1; day <= leapYearMonthLength(month); ++day, ++index) {
                const auto line = lineOfDay(book, {year, month, day});
                SCOPED_TRACE(std::to_string(year) + " " + dayMonth(day, month));
                // The book does hold a line for 29.02, yet asking for that day in a common year
                // must give nothing.
                if (month == 2 && day == 29 && !leap)
                    ASSERT_EQ(line, std::nullopt);
                else
                    ASSERT_EQ(line, book.lines[index]);
            }
        }
    }
}

// The date takes five characters and the separator the sixth, whatever it is. Counting goes by
// characters: in "15.12Я Павел" the two-byte Я is the sixth, so the names begin with the blank
// after it. A line of six characters or fewer gives an empty text.
TEST(NameDayBook, NamesStartAtTheSeventhCharacter)
{
    struct Case {
        const char* name;
        std::string line;
        std::string names;
    };
    const Case cases[] = {
        {"names after the date and a blank", "15.12 Павел, Трифон", "Павел, Трифон"},
        {"the separator is not read", "15.12-Павел", "Павел"},
        {"a letter as separator is one character, not two bytes", "15.12Я Павел", " Павел"},
        {"a long names text whole", "15.12 " + repeated("Анна, ", 333), repeated("Анна, ", 333)},
        {"six characters", "15.12 ", ""},
        {"the date alone", "15.12", ""},
        {"an empty line", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(namesOfLine(c.line), c.names);
    }
}

TEST(NameDayBook, NamesOfADay)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::optional<std::string> names;
    };
    // Empty names and no line are different answers. In the second row the later "15.12" wins
    // although it has no names, and the earlier line's Павел does not come back.
    const Case cases[] = {
        {"the names of the dated line", {"14.12 Спиридон", "15.12 Павел, Трифон"}, "Павел, Трифон"},
        {"a dated line without names gives empty names", {"15.12 Павел", "15.12"}, ""},
        {"no dated line gives nothing", {"14.12 Спиридон"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(namesOfDay(NameDayBook{c.lines}, {2026, 12, 15}), c.names);
    }
}

TEST(NameDayBook, LoadsTheFirst366LinesOfTheFile)
{
    ProgramFolder folder;
    const auto file = folder.path() / "Data" / "name.txt";
    EXPECT_FALSE(loadNameDayBook(file, 1500).has_value()) << "no file yet";

    std::string text;
    // One line more than the book keeps. All have the same date, so the number alone tells which
    // were kept, and it shows that loading does not merge lines of one day.
    for (int line = 1; line <= 367; ++line)
        text += "14.12 Спиридон " + std::to_string(line) + "\r\n";
    folder.writeNameFile(toCp1251(text));
    const auto book = loadNameDayBook(file, 1500);
    ASSERT_TRUE(book.has_value());
    // Stops the test here on a wrong count, since front and back may not be called on an empty
    // vector.
    ASSERT_EQ(book->lines.size(), 366u);
    EXPECT_EQ(book->lines.front(), "14.12 Спиридон 1");
    EXPECT_EQ(book->lines.back(), "14.12 Спиридон 366");
}

} // namespace
