/*
 * Checks the colours that clicks draw at random and paint on month blocks, weekday headers and
 * single labels. A test queues numbers in services.randoms; a draw turns the next one into a
 * palette index, and index and colour stay in handlerState. A title click paints its month's title
 * and cells in the drawn colour, then the holidays, then the weekend rows, so a later step wins
 * over an earlier one. Holidays are found by comparing cell captions, not dates, so what a click
 * marks depends on whether the month's fill has run before it.
 */
#include "handlers/ColorPlay.h"

#include "form/Form.h"
#include "handlers/FormEvents.h"
#include "handlers/HandlerState.h"
#include "handlers/MonthFill.h"
#include "handlers/RepaintDays.h"
#include "support/FillDriver.h"
#include "support/StandInForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace orevin;
using orevin::testing::FakeServices;

namespace {

// The index is the floor of 16 * r: 0.15 gives 2.4 and so 2, 0.33 gives 5.28 and so 5, 0.9 gives
// 14.4 and so 14.
constexpr Rgb green{0, 128, 0};         // palette 2, drawn by r = 0.15
constexpr Rgb magenta{128, 0, 128};     // palette 5, drawn by r = 0.33
constexpr Rgb lightYellow{255, 255, 0}; // palette 14, drawn by r = 0.9
constexpr Rgb headerBrown{128, 64, 0};

// Months count from 1 and the array from 0. Month 0 would become a huge index after the cast, so
// callers must pass 1 to 12.
const MonthBlock& block(int month)
{
    return monthBlocks[static_cast<std::size_t>(month - 1)];
}

struct Fixture : orevin::testing::StandInForm {
    explicit Fixture(Date today = {2026, 1, 14}) : StandInForm(today) {}

    // One tick handles one cell, so the default of 100 is more than cells 0 to 36 need; a smaller
    // count leaves the fill halfway.
    void fillMonth(int month, int ticks = 100) { orevin::testing::runFill(form, month, ticks); }
    Label& cell(int month, int k) { return form.cell(block(month).cellsLabel, k); }
    Label& title(int month) { return form.label(block(month).titleLabel); }
};

// Colours of the cells a case names; every other cell must have `others`.
void expectCellColours(Fixture& f, int month, const std::map<int, Rgb>& named, Rgb others)
{
    // Walks all the cells, not just the named ones, so a colour that lands on a wrong cell fails
    // too.
    for (int k = 0; k < cellsPerMonth; ++k) {
        const auto found = named.find(k);
        const Rgb expected = found == named.end() ? others : found->second;
        const Rgb actual = f.cell(month, k).foreColor();
        // The casts make the components print as numbers even if they are stored as characters.
        EXPECT_EQ(actual, expected) << "cell " << k << " \"" << f.cell(month, k).caption() << "\" is "
                                    << int(actual.red) << "," << int(actual.green) << "," << int(actual.blue);
    }
}

// The starting point for the expected colours after a title click. Cell 0 is a Monday, so
// Saturdays and Sundays are the cells whose number leaves 5 or 6 when divided by 7. Tests add
// their weekday holidays to this map; a holiday on a weekend needs no entry, as its cell ends red
// anyway.
std::map<int, Rgb> weekendRowsRed()
{
    std::map<int, Rgb> red;
    for (int k : weekendCells)
        red[k] = colours::red;
    return red;
}

} // namespace

// The cases sit on both sides of the steps. The largest float below one, times 16, is still below
// 16, because multiplying by a power of two does not round here; its floor is therefore 15.
TEST(ColourDraw, TakesTheFloorOfSixteenTimesTheRandomNumber)
{
    struct Case {
        const char* name;
        float r;
        int index;
    };
    const Case cases[] = {
        {"zero", 0.0f, 0},
        {"just below a sixteenth", std::nextafter(0.0625f, 0.0f), 0},
        {"a sixteenth", 0.0625f, 1},
        {"a half", 0.5f, 8},
        {"15.5 sixteenths: floor, not the nearest", 0.96875f, 15},
        {"just below one gives 15, never 16", std::nextafter(1.0f, 0.0f), 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.services.randoms = {c.r};
        drawColour(f.form);
        EXPECT_EQ(f.form.handlerState().colorIndex, c.index);
        EXPECT_EQ(f.form.handlerState().pickedColor, colourPlayPalette[static_cast<std::size_t>(c.index)]);
    }
}

TEST(ColourDraw, PaletteHasTheWeekendRedAndTheHolidayBlue)
{
    EXPECT_EQ(colourPlayPalette[0], colours::black);
    EXPECT_EQ(colourPlayPalette[7], (Rgb{192, 192, 192}));
    EXPECT_EQ(colourPlayPalette[9], colours::blue);
    EXPECT_EQ(colourPlayPalette[12], colours::red);
    EXPECT_EQ(colourPlayPalette[14], colours::yellow);
}

TEST(TitleClick, RecoloursTheBlockThenItsHolidaysAndWeekendRows)
{
    // January 2026 starts on a Thursday: day d is cell d + 2. Today, the 14th, is cell 16.
    Fixture f({2026, 1, 14});
    f.fillMonth(1);
    // Today starts out yellow, so finding it green after the click proves that the click takes
    // today's colour away while its border and tooltip stay.
    ASSERT_EQ(f.cell(1, 16).foreColor(), colours::yellow);
    // The tooltips are saved before the click because the checks below compare them with what the
    // cells hold afterwards.
    const std::string todayTip = f.cell(1, 16).tooltip();
    const std::string christmasTip = f.cell(1, 9).tooltip();
    f.services.randoms = {0.15f};

    Label_Click(f.form, f.title(1));

    EXPECT_EQ(f.title(1).foreColor(), green);
    std::map<int, Rgb> expected = weekendRowsRed();
    expected[3] = colours::red;   // 1: New Year
    expected[9] = colours::red;   // 7: Christmas
    expected[17] = colours::blue; // 15
    // 10 (cell 12, Saturday) and 25 (cell 27, Sunday) are blue holidays in the weekend rows: red.
    expectCellColours(f, 1, expected, green);
    EXPECT_EQ(f.cell(1, 16).tooltip(), todayTip) << "today keeps its tooltip";
    EXPECT_TRUE(f.cell(1, 16).border()) << "and its border";
    EXPECT_EQ(f.cell(1, 9).tooltip(), christmasTip);
    EXPECT_EQ(f.cell(1, 16).caption(), "14");
    // The click leaves the month's fill counter at the last cell. The array counts from 0, so
    // January is fill[0].
    EXPECT_EQ(f.form.handlerState().fill[0].fillCell, 36);
    EXPECT_EQ(f.form.handlerState().colorIndex, 2);
}

// The days a title click paints again, month by month, as the click has
// always had them: the holiday table's dates but May 28, and their names again
// only on February 23 and July 17.
TEST(TitleClick, RepaintsTheTableDatesButItsNamedDepartures)
{
    constexpr Rgb red = colours::red;
    constexpr Rgb blue = colours::blue;
    struct Case {
        int month;
        std::vector<RepaintDay> days;
    };
    // An entry with a third value also sets the cell's tooltip. One without it changes only the
    // colour, which is why the Christmas tooltip survives in the test above.
    const Case cases[] = {
        {1, {{1, red}, {7, red}, {10, blue}, {15, blue}, {25, blue}}},
        {2, {{23, red, "День защитника Отечества"}}},
        {3, {{5, blue}, {8, red}, {19, blue}, {21, blue}, {22, blue}}},
        {4, {}}, // the second Sunday stays red
        {5, {{1, red}, {5, blue}, {7, blue}, {9, red}, {13, blue}, {18, blue}, {21, blue}}},
        {6, {{1, blue}, {12, red}, {20, blue}}},
        {7, {{17, blue, "День авиации ВМФ"}}}, // the three Sundays end red
        {8, {}},
        {9, {{8, blue}}},
        {10, {{8, blue}, {30, blue}}},
        {11, {{4, red}, {15, blue}, {19, blue}, {27, blue}}},
        {12, {{9, blue}}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(repaintDaysOf(c.month) == c.days) << "month " << c.month;
}

TEST(TitleClick, MayTwentyEighthLosesItsBlue)
{
    // May 2026 starts on a Friday: day d is cell d + 3.
    Fixture f({2026, 3, 10});
    // Today is in March here, so no cell of May carries the mark of the current day.
    f.fillMonth(5);
    // The 28th is cell 31, a Thursday: no weekend red can cover it, so after the click it must
    // show plain magenta. It is missing from the map below for that reason.
    ASSERT_EQ(f.cell(5, 31).foreColor(), colours::blue) << "the fill marks the 28th";
    const std::string guardsTip = f.cell(5, 31).tooltip();
    f.services.randoms = {0.33f};

    Label_Click(f.form, f.title(5));

    std::map<int, Rgb> expected = weekendRowsRed();
    expected[4] = colours::red;   // 1
    expected[12] = colours::red;  // 9, and a Saturday
    expected[8] = colours::blue;  // 5
    expected[10] = colours::blue; // 7
    expected[16] = colours::blue; // 13
    expected[21] = colours::blue; // 18
    expected[24] = colours::blue; // 21
    expectCellColours(f, 5, expected, magenta);
    EXPECT_EQ(f.cell(5, 31).caption(), "28");
    EXPECT_EQ(f.cell(5, 31).tooltip(), guardsTip) << "only the colour goes";
}

// Before a fill, cell k shows the caption k + 1, and the click takes that text for a day number.
// Cell 22 is therefore marked as the 23rd, although in a filled February 2026 the 23rd would be
// cell 28. The neighbouring cell 21 checks that the tooltip goes nowhere else.
TEST(TitleClick, ComparesDesignCaptionsBeforeTheFill)
{
    Fixture f;
    f.services.randoms = {0.9f};

    Label_Click(f.form, f.title(2));

    // Cell 22 still shows its design caption "23".
    std::map<int, Rgb> expected = weekendRowsRed();
    expected[22] = colours::red;
    expectCellColours(f, 2, expected, lightYellow);
    EXPECT_EQ(f.cell(2, 22).tooltip(), "День защитника Отечества");
    EXPECT_EQ(f.cell(2, 21).tooltip(), "");
    EXPECT_EQ(f.title(2).foreColor(), lightYellow);
}

TEST(TitleClick, JulySeventeenthGetsItsTooltipBack)
{
    // July 2026 starts on a Wednesday: the 17th is cell 18, a Friday.
    Fixture f({2026, 3, 10});
    f.fillMonth(7);
    // Empties the tooltip that the fill may have left, so the text checked at the end can come
    // only from the click.
    f.cell(7, 18).setTooltip("");
    f.services.randoms = {0.15f};

    titleClick(f.form, block(7));

    std::map<int, Rgb> expected = weekendRowsRed();
    expected[18] = colours::blue;
    expectCellColours(f, 7, expected, green);
    EXPECT_EQ(f.cell(7, 18).tooltip(), "День авиации ВМФ");
}

TEST(TitleClick, LastCellTakesTheColourButIsNotCompared)
{
    // March's "8" is red; in cell 36 the loop leaves before comparing.
    Fixture f;
    // Both cells get the same caption and neither is in a weekend row, so the only thing that can
    // tell them apart is whether the click compares them. Cell 35 turns red; cell 36 keeps the
    // drawn green.
    f.cell(3, 36).setCaption("8");
    f.cell(3, 35).setCaption("8");
    f.services.randoms = {0.15f};

    titleClick(f.form, block(3));

    EXPECT_EQ(f.cell(3, 36).foreColor(), green);
    EXPECT_EQ(f.cell(3, 35).foreColor(), colours::red);
}

TEST(TitleClick, ClickDuringTheFillEndsItWithUnwrittenCellsKeepingTheirDesignCaptions)
{
    // February 2026 starts on a Sunday: day d is cell d + 5; after ten ticks cells 6 to 9 hold 1 to 4.
    Fixture f({2026, 2, 3});
    f.fillMonth(2, 10);
    ASSERT_EQ(f.cell(2, 9).caption(), "4");
    f.services.randoms = {0.15f, 0.15f};

    titleClick(f.form, block(2));
    // The click and the fill share this counter. Once it stands at 36 the ticks that follow find
    // nothing left to write, and the timer goes off.
    EXPECT_EQ(f.form.handlerState().fill[1].fillCell, 36);
    // The bound makes a timer that never stops fail the check below instead of hanging the test.
    for (int i = 0; i < 100 && f.form.timer(block(2).fillTimer).enabled(); ++i)
        fillTick(f.form, block(2), f.services.date);

    EXPECT_FALSE(f.form.timer(block(2).fillTimer).enabled());
    EXPECT_EQ(f.cell(2, 9).caption(), "4");
    // The fill would have written 5 here, as day d is cell d + 5. The design caption "11" shows
    // that the cell was never reached.
    EXPECT_EQ(f.cell(2, 10).caption(), "11");
    EXPECT_EQ(f.cell(2, 22).caption(), "23");
    EXPECT_EQ(f.cell(2, 33).caption(), "34");
}

TEST(TitleClick, TouchesNoOtherMonth)
{
    Fixture f;
    f.services.randoms = {0.15f};

    titleClick(f.form, block(6));

    for (int month = 1; month <= 12; ++month) {
        if (month == 6)
            continue;
        SCOPED_TRACE(month);
        EXPECT_EQ(f.title(month).foreColor(), colours::black);
        EXPECT_EQ(f.cell(month, 0).foreColor(), colours::black);
        // -1 is the counter's value before a fill has begun, so a click on June must leave it so
        // in the other months.
        EXPECT_EQ(f.form.handlerState().fill[static_cast<std::size_t>(month - 1)].fillCell, -1);
    }
}

TEST(WeekdayHeaders, Image3RecoloursAllEightyFourWeekendsIncluded)
{
    Fixture f;
    f.services.randoms = {0.33f};

    Image_Click(f.form, Image3);

    int recoloured = 0;
    for (const MonthBlock& month : monthBlocks) {
        for (int row = 0; row < 7; ++row) {
            // The caption is checked along with the colour, so that the count below is known to be
            // of weekday headers and not of other labels.
            const Label& header = f.form.label(headerLabel(month, row));
            EXPECT_EQ(header.caption(), weekdayCaptions[static_cast<std::size_t>(row)]);
            recoloured += header.foreColor() == magenta;
        }
        EXPECT_EQ(f.form.label(month.titleLabel).foreColor(), colours::black);
    }
    // Twelve months of seven headers. The weekend headers are counted as well, since they take the
    // drawn colour like the others, unlike the weekend cells after a title click.
    EXPECT_EQ(recoloured, 84);

    // The design brown never comes back; a second draw repaints them all again.
    f.services.randoms = {0.15f};
    Image_Click(f.form, Image3);
    // Rows 5 and 6 are Saturday and Sunday, the two that would show it if weekends were treated
    // apart.
    for (const MonthBlock& month : monthBlocks) {
        EXPECT_EQ(f.form.label(headerLabel(month, 5)).foreColor(), green);
        EXPECT_NE(f.form.label(headerLabel(month, 6)).foreColor(), headerBrown);
    }
}

TEST(SingleLabels, EachRecoloursOnlyItself)
{
    for (LabelId clicked : {Label12, Label112, Label113, Label114, Label115}) {
        SCOPED_TRACE(controlName(clicked));
        Fixture f;
        std::map<LabelId, Rgb> before;
        // Label1 and Label2 are never clicked here; they stand for the labels outside the five
        // that recolour themselves. All colours are noted before the click so that each can be
        // compared with its own earlier value.
        for (LabelId other : {Label1, Label2, Label12, Label112, Label113, Label114, Label115})
            before[other] = f.form.label(other).foreColor();
        f.services.randoms = {0.15f};

        Label_Click(f.form, f.form.label(clicked));

        for (const auto& [other, colour] : before)
            EXPECT_EQ(f.form.label(other).foreColor(), other == clicked ? green : colour) << controlName(other);
    }
}

TEST(SingleLabels, TwoClicksMayDrawTheSameColour)
{
    Fixture f;
    // 16 * 0.6 = 9.6 and 16 * 0.61 = 9.76 both give index 9. A repeated colour is accepted: the
    // second click does not draw again to get a different one.
    f.services.randoms = {0.6f, 0.61f};
    Label& title = f.form.label(Label112);

    Label_Click(f.form, title);
    const Rgb first = title.foreColor();
    Label_Click(f.form, title);

    EXPECT_EQ(title.foreColor(), first);
    EXPECT_EQ(f.form.handlerState().colorIndex, 9);
    EXPECT_EQ(first, colours::blue);
}
