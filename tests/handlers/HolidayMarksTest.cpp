/*
 * Checks what a month's fill leaves in its day cells: caption, colour, tooltip and border, after
 * today, holidays and weekend columns have been laid over one another. A FilledForm carries today
 * in its services and runs the fill through runFill; the tests then read cells by month and grid
 * position. Hand-written tables pin single cells and the whole of 2026, while the last test
 * derives its expectations from holidayOn and the calendar functions. A holiday replaces today's
 * colour and tooltip but leaves the border, and the weekend red goes on last, changing only the
 * colour.
 */
#include "feasts/Holidays.h"
#include "form/Form.h"
#include "handlers/HandlerState.h"
#include "handlers/MonthFill.h"
#include "support/FakeServices.h"
#include "support/FillDriver.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace orevin;
using orevin::testing::FakeServices;

namespace {

constexpr Rgb red = colours::red;
constexpr Rgb blue = colours::blue;

// A form whose month fills run to their end, as the timers would run them.
class FilledForm {
public:
    // The members, form included, are built before this body runs, so today is set on a form that
    // already exists. That is early enough: runFill takes no date, and the fill gets it from
    // services.
    explicit FilledForm(Date today) { services.date = today; }

    // Months run from 1 to 12. A failed ASSERT leaves only this function, so the test goes on and
    // fillYear continues with the next month.
    void fill(int month)
    {
        orevin::testing::runFill(form, month);
        ASSERT_FALSE(form.timer(orevin::testing::monthBlock(month).fillTimer).enabled())
            << "the fill of month " << month << " never stops";
    }
    void fillYear()
    {
        for (int month = 1; month <= 12; ++month)
            fill(month);
    }
    // k counts cells from 0, Monday first and seven to a week, so k % 7 is the column, and 5 and 6
    // are the weekend.
    Label& cell(int month, int k) { return form.cell(monthBlocks[static_cast<std::size_t>(month - 1)].cellsLabel, k); }

    FakeServices services;
    HandlerState handlerState;
    Form form{services, handlerState};
};

} // namespace

// A day stands in cell day - 1 plus the number of days from Monday to the first of the month.
// January 2026 starts on a Thursday, so the 15th is in 15 - 1 + 3 = 17; July 2018 starts on a
// Sunday, so the 29th is in 29 - 1 + 6 = 34.
TEST(HolidayMarks, MarkedCellsAtTheEndOfTheFill)
{
    struct Case {
        const char* name;
        Date today;
        int month;
        int cell;
        const char* caption;
        Rgb colour;
        const char* tooltip;
        bool border;
    };
    // Rows that do not test today put it on 12 March, outside the month they read, so its border
    // and tooltip stay away. The July rows vary the start of the month because the Sunday rules
    // move with it: the last Sunday is the 29th after a Sunday start, the 28th after a Monday and
    // the 30th after a Saturday.
    const Case cases[] = {
        {"1 January on a Monday", {2024, 3, 12}, 1, 0, "1", red, "День тельняшки; Новый год", false},
        {"Christmas on a Sunday", {2024, 3, 12}, 1, 6, "7", red, "Рождество Христово", false},
        {"blue day on a weekday stays blue", {2026, 3, 12}, 1, 17, "15", blue, "День Главного штаба ВМФ", false},
        {"blue day on a Saturday ends red", {2026, 3, 12}, 1, 12, "10", red, "День инженер-механика", false},
        {"blue day on a Sunday ends red", {2026, 3, 12}, 1, 27, "25", red, "День штурмана", false},
        {"today on a red holiday", {2024, 5, 9}, 5, 10, "9", red, "День Победы", true},
        {"today on a blue holiday", {2024, 5, 13}, 5, 14, "13", blue, "День Черноморского флота", true},
        {"today on a blue holiday at the weekend", {2026, 1, 10}, 1, 12, "10", red, "День инженер-механика", true},
        {"July from Sunday: first Sunday is day 1",
         {2018, 3, 12},
         7,
         6,
         "1",
         red,
         "День морского и речного флота",
         false},
        {"July from Sunday: second Sunday", {2018, 3, 12}, 7, 13, "8", red, "День рыбака", false},
        {"July from Sunday: last Sunday in cell 34",
         {2018, 3, 12},
         7,
         34,
         "29",
         red,
         "День Военно-Морского Флота",
         false},
        {"July from Sunday: naval aviation on Tuesday", {2018, 3, 12}, 7, 22, "17", blue, "День авиации ВМФ", false},
        {"July from Monday: first Sunday is day 7",
         {2024, 3, 12},
         7,
         6,
         "7",
         red,
         "День морского и речного флота",
         false},
        {"July from Monday: second Sunday", {2024, 3, 12}, 7, 13, "14", red, "День рыбака", false},
        {"July from Monday: last Sunday", {2024, 3, 12}, 7, 27, "28", red, "День Военно-Морского Флота", false},
        {"July from Saturday: last Sunday is day 30",
         {2023, 3, 12},
         7,
         34,
         "30",
         red,
         "День Военно-Морского Флота",
         false},
        {"naval aviation on a Sunday ends red", {2022, 3, 12}, 7, 20, "17", red, "День авиации ВМФ", false},
        {"today on the second Sunday of April", {2026, 4, 12}, 4, 13, "12", red, "День селёдки", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilledForm filled(c.today);
        filled.fill(c.month);
        const Label& cell = filled.cell(c.month, c.cell);
        EXPECT_EQ(cell.caption(), c.caption);
        EXPECT_EQ(cell.foreColor(), c.colour);
        EXPECT_EQ(cell.tooltip(), c.tooltip);
        EXPECT_EQ(cell.border(), c.border);
    }
}

// Cells next to the Sunday rules that must stay without a tooltip. In 2018 cell 20 is the 15th and
// cell 27 the 22nd, neither among the first two Sundays nor the last; in 2024 cell 34 would be day
// 35, beyond the month; in 2023 cell 5 is the 1st, a Saturday, which must not pass for the first
// Sunday.
TEST(HolidayMarks, UnmarkedCellsInJuly)
{
    struct Case {
        const char* name;
        int year;
        int cell;
    };
    const Case cases[] = {
        {"July from Sunday: day 1 Sunday is not day 29", 2018, 20},
        {"July from Sunday: fourth Sunday", 2018, 27},
        {"July from Monday: third Sunday", 2024, 20},
        {"July from Monday: empty cell 34", 2024, 34},
        {"July from Saturday: day 1 on Saturday", 2023, 5},
        {"July from Saturday: day 31 on Monday", 2023, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilledForm filled({c.year, 3, 12});
        filled.fill(7);
        EXPECT_EQ(filled.cell(7, c.cell).tooltip(), "");
    }
}

// Cell 13 ends the second week row. When 1 April is o days after Monday it holds day 14 - o, which
// runs from 14 down to 8, just the range of a second Sunday. The years include 2000, a leap year,
// and 2100, a common one.
TEST(HolidayMarks, AprilCellThirteenIsTheSecondSundayInEveryYear)
{
    for (int year = 1990; year <= 2110; ++year) {
        SCOPED_TRACE(year);
        FilledForm filled({year, 1, 20});
        filled.fill(4);
        const Label& cell = filled.cell(4, 13);
        EXPECT_EQ(cell.tooltip(), "День селёдки");
        EXPECT_EQ(cell.foreColor(), red);
        // An empty caption makes std::stoi throw, which gtest reports as a failure of the test.
        const int day = std::stoi(cell.caption());
        EXPECT_GE(day, 8);
        EXPECT_LE(day, 14);
        // weekdaySundayFirst counts from 1, so 1 is Sunday.
        EXPECT_EQ(weekdaySundayFirst({year, 4, day}), 1);
        // Today is in January, so not even its tooltip may appear in the other April cells.
        for (int k = 0; k < cellsPerMonth; ++k) {
            if (k != 13) {
                EXPECT_EQ(filled.cell(4, k).tooltip(), "") << "cell " << k;
            }
        }
    }
}

TEST(HolidayMarks, AugustHasOnlyTodaysTooltip)
{
    FilledForm filled({2026, 8, 12});
    filled.fill(8);
    // 1 August 2026 is a Saturday: day 12 stands in cell 16.
    for (int k = 0; k < cellsPerMonth; ++k) {
        const Label& cell = filled.cell(8, k);
        EXPECT_EQ(cell.tooltip(), k == 16 ? "Сегодня 12.08.2026" : "") << "cell " << k;
        // Blue belongs to holidays alone, so a blue cell here would be a mark laid on the wrong
        // month. Weekend red and today's yellow are expected.
        EXPECT_NE(cell.foreColor(), blue) << "cell " << k;
    }
}

// A worked year of the whole table: every tooltip of 2026 with the colour it ends with.
TEST(HolidayMarks, WorkedYear2026)
{
    struct Mark {
        int month;
        std::string caption;
        Rgb colour;
        std::string tooltip;
    };
    // Rows stand in the order in which the loop below reads the cells, by month and then by
    // position, because the lists are compared index by index. The same kind of holiday is red or
    // blue by its weekday: 10 January is a Saturday and red, 15 January a Thursday and blue.
    const std::vector<Mark> expected = {
        {1, "1", red, "День тельняшки; Новый год"},
        {1, "7", red, "Рождество Христово"},
        {1, "10", red, "День инженер-механика"},
        {1, "15", blue, "День Главного штаба ВМФ"},
        {1, "25", red, "День штурмана"},
        {2, "23", red, "День защитника Отечества"},
        {3, "5", blue, "День Мореходных училищ"},
        {3, "8", red, "Международный Женский день"},
        {3, "19", blue, "День моряка-подводника"},
        {3, "21", red, "День весеннего равноденствия"},
        {3, "22", red, "День Балтийского моря"},
        {4, "12", red, "День селёдки"},
        {5, "1", red, "День весны и труда"},
        {5, "5", blue, "День водолаза"},
        {5, "7", blue, "День связиста, специалиста РТС,Р"},
        {5, "9", red, "День Победы"},
        {5, "13", blue, "День Черноморского флота"},
        {5, "18", blue, "День Балтийского флота"},
        {5, "21", blue, "День Тихоокеанского флота"},
        {5, "28", blue, "День пограничника"},
        {6, "1", blue, "День Северного флота"},
        {6, "12", red, "День России"},
        {6, "20", red, "День минера-торпедиста"},
        {7, "5", red, "День морского и речного флота"},
        {7, "12", red, "День рыбака"},
        {7, "17", blue, "День авиации ВМФ"},
        {7, "26", red, "День Военно-Морского Флота"},
        {9, "8", blue, "Праздник Новороссийского военно-морского района"},
        {10, "8", blue, "День командира корабля"},
        {10, "30", blue, "День моряка-надводника"},
        {11, "4", red, "День народного единства"},
        {11, "15", red, "День Каспийской флотилии"},
        {11, "19", blue, "День ракетчика и артиллериста"},
        {11, "27", blue, "День Морской пехоты"},
        {12, "9", blue, "День Каспийского высшего военно-морского училища"},
    };
    // Today on an unmarked weekday, so its own tooltip is the only other one.
    FilledForm filled({2026, 8, 12});
    filled.fillYear();
    std::vector<Mark> marks;
    for (int month = 1; month <= 12; ++month) {
        for (int k = 0; k < cellsPerMonth; ++k) {
            const Label& cell = filled.cell(month, k);
            // Marks are recognised by their tooltip, so the cell that has one only for being today
            // must be left out.
            if (!cell.tooltip().empty() && !(month == 8 && cell.caption() == "12"))
                marks.push_back({month, cell.caption(), cell.foreColor(), cell.tooltip()});
        }
    }
    // Has to stop the test when the counts differ, since the loop below indexes both lists with
    // the same i.
    ASSERT_EQ(marks.size(), expected.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(expected[i].tooltip);
        EXPECT_EQ(marks[i].month, expected[i].month);
        EXPECT_EQ(marks[i].caption, expected[i].caption);
        EXPECT_EQ(marks[i].colour, expected[i].colour);
        EXPECT_EQ(marks[i].tooltip, expected[i].tooltip);
    }
}

namespace {

// The four properties are compared as one value, so a failure shows them side by side and tells
// which layer went wrong.
struct CellMarks {
    std::string caption;
    Rgb colour;
    std::string tooltip;
    bool border;

    friend bool operator==(const CellMarks&, const CellMarks&) = default;
};

// gtest finds this operator by argument-dependent lookup, so it must stay in the namespace of
// CellMarks; otherwise failures print the object's raw bytes. The int() casts make the colour
// channels print as numbers even where their type is a character type.
std::ostream& operator<<(std::ostream& out, const CellMarks& marks)
{
    const Rgb& c = marks.colour;
    return out << '"' << marks.caption << "\" rgb(" << int(c.red) << "," << int(c.green) << "," << int(c.blue) << ") \""
               << marks.tooltip << '"' << (marks.border ? " bordered" : "");
}

CellMarks marksOf(const Label& cell)
{
    return {cell.caption(), cell.foreColor(), cell.tooltip(), cell.border()};
}

// The day a cell of the Monday-first grid shows, or 0.
int dayInCell(int year, int month, int cell)
{
    // weekdayMondayFirst gives 1 for Monday up to 7 for Sunday. July 2018 starts on a Sunday, so
    // cell 34 gives 34 - 7 + 2 = 29, while cell 5 gives 0 and lies before the month.
    const int day = cell - weekdayMondayFirst({year, month, 1}) + 2;
    return day >= 1 && day <= daysInMonth(year, month) ? day : 0;
}

// What a day cell ends with, from the grid, holidayOn and today alone, laid on
// in the order of precedence that handlers/HolidayMarks.h states.
CellMarks expectedMarks(const Date& today, int month, int cell, const Label& unfilled)
{
    // For a cell outside the month this is 0, and the date built from it below equals no real
    // today.
    const int day = dayInCell(today.year, month, cell);
    // The starting colour is read from a form that was not filled, so a weekday without marks is
    // expected to keep its design colour.
    CellMarks marks{day == 0 ? "" : std::to_string(day), unfilled.foreColor(), "", false};
    const Date date{today.year, month, day};
    if (date == today)
        marks = {marks.caption, colours::yellow, "Сегодня " + formatShortDate(today), true};
    // holidayOn is asked about real dates only. Colour and tooltip replace today's, while the
    // border set above survives: with today on 9 May 2024 the cell ends red and bordered and names
    // the holiday, not today.
    if (const std::optional<Holiday> holiday = day == 0 ? std::nullopt : holidayOn(date)) {
        marks.colour = holiday->kind == HolidayKind::PublicHoliday ? red : blue;
        marks.tooltip = std::string(holiday->name);
    }
    // Comes last and takes in empty cells too. With today on 13 May 2023, a Saturday, the colour
    // goes from yellow to the commemoration's blue and ends red.
    if (cell % 7 >= 5)
        marks.colour = red;
    return marks;
}

} // namespace

// Every day cell of whole years, filled tick by tick, against what holidayOn
// says of its date: the fill's caption tests and the table's date rules must
// agree on every layout of a month. Today is placed on a different kind of
// day each year.
TEST(HolidayMarks, EveryCellOfTheFilledYearAgreesWithHolidayOn)
{
    struct Case {
        const char* name;
        Date today;
    };
    const Case cases[] = {
        {"today a public holiday on a weekday", {2020, 1, 1}},
        {"today the second Sunday of April", {2021, 4, 11}},
        {"today a commemoration on a Sunday", {2022, 7, 17}},
        {"today a commemoration on a Saturday", {2023, 5, 13}},
        {"today a commemoration on a weekday", {2024, 5, 13}},
        {"today the last Sunday of July", {2025, 7, 27}},
        {"today an ordinary weekday", {2026, 8, 12}},
        {"today a public holiday on a Tuesday", {2027, 2, 23}},
        {"today a leap day", {2028, 2, 29}},
        {"today the last day of the year", {2029, 12, 31}},
        {"today an ordinary Saturday", {2030, 3, 9}},
        {"today a public holiday in a common century year", {2100, 11, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilledForm filled(c.today);
        filled.fillYear();
        // Supplies the design colours. It has to be a second form, since filling changes the
        // colours of the first.
        FilledForm unfilled(c.today);
        for (int month = 1; month <= 12; ++month) {
            for (int k = 0; k < cellsPerMonth; ++k) {
                const CellMarks expected = expectedMarks(c.today, month, k, unfilled.cell(month, k));
                // Ends the whole test at the first difference, so one wrong rule does not produce
                // a failure for cell after cell.
                ASSERT_EQ(marksOf(filled.cell(month, k)), expected) << "month " << month << ", cell " << k;
            }
        }
    }
}
