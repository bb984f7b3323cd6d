/*
 * Checks the text, font size and centring of the feast line, Label115. computeMoveableFeasts runs
 * at load and names feasts counted from Easter; fixedFeastTick then writes a feast of fixed date
 * over whatever stands there and centres the line on the screen. On a day without a fixed feast
 * the tick leaves the old text, so what a test sees depends on the ticks before it.
 */
#include "handlers/FeastLine.h"
#include "form/Form.h"
#include "handlers/FeastLine.h"
#include "handlers/HandlerState.h"
#include "support/FakeServices.h"

#include <gtest/gtest.h>

using namespace orevin;
using orevin::testing::FakeServices;

namespace {

class FeastLine : public ::testing::Test {
protected:
    void load(Date today)
    {
        services.date = today;
        computeMoveableFeasts(form, today);
    }
    // The next Timer14 tick, on the given day.
    void tickOn(Date today)
    {
        services.date = today;
        fixedFeastTick(form, today);
    }
    Label& line() { return form.label(Label115); }

    void expectCentred()
    {
        // Compared as float, which drops the tiny differences that halving and adding doubles may
        // leave.
        EXPECT_FLOAT_EQ(static_cast<float>(line().left() + line().width() / 2),
                        static_cast<float>(services.screen.width / 2));
    }

    FakeServices services;
    HandlerState handlerState;
    // Declared last because it is built from the two members above, and members are constructed in
    // the order of declaration.
    Form form{services, handlerState};
};

} // namespace

// The suite has its own name since GoogleTest does not let TEST and TEST_F share one.
TEST(FeastLineDay, EachKindOfDayAtLoadAndAfterTheFirstTick)
{
    struct Case {
        const char* name;
        Date day;
        const char* atLoad;
        const char* afterTick;
    };
    // Moveable days are counted from Easter: with Easter on 4 April 2010, 14 February is 49 days
    // before it and 15 February 48. The second is also the Meeting, so the load writes the start
    // of Lent and the tick replaces it. The last row has the day number of Easter 2025, 20, but in
    // July, and must stay empty: a match needs the month too.
    const Case cases[] = {
        {"Easter", {2025, 4, 20}, "Пасха", "Пасха"},
        {"Easter after 2100", {2100, 5, 2}, "Пасха", "Пасха"},
        {"Palm Sunday of 2100", {2100, 4, 25}, "Вербное воскресенье", "Вербное воскресенье"},
        {"Forgiveness Sunday in February", {2010, 2, 14}, "Прощеное воскресенье", "Прощеное воскресенье"},
        {"start of Lent in March", {2025, 3, 3}, "Начало Великого Поста", "Начало Великого Поста"},
        {"Palm Sunday", {2026, 4, 5}, "Вербное воскресенье", "Вербное воскресенье"},
        {"Ascension in June", {2000, 6, 8}, "Вознесение Господне", "Вознесение Господне"},
        {"Trinity", {2024, 6, 23}, "Троица. Пятидесятница", "Троица. Пятидесятница"},
        {"Peter's Fast in July", {2024, 7, 1}, "Начало Петрова Поста", "Начало Петрова Поста"},
        {"fixed feast only", {2026, 1, 7}, "", "Рождество Христово"},
        {"start of Lent on the Meeting", {2010, 2, 15}, "Начало Великого Поста", "Сретение Господне"},
        {"Forgiveness Sunday on the Meeting", {2037, 2, 15}, "Прощеное воскресенье", "Сретение Господне"},
        {"Palm Sunday on the Annunciation", {2058, 4, 7}, "Вербное воскресенье", "Благовещение Пресвятой Богородицы"},
        {"Easter on the Annunciation", {2075, 4, 7}, "Пасха", "Благовещение Пресвятой Богородицы"},
        {"neither", {2026, 3, 10}, "", ""},
        {"Sunday with Easter's day number in July", {2025, 7, 20}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices services;
        services.date = c.day;
        HandlerState handlerState;
        // A new form per row, because the tick does not clear the line and a shared form could
        // carry a feast into a row that expects no text.
        Form form{services, handlerState};
        Label& line = form.label(Label115);
        computeMoveableFeasts(form, c.day);
        EXPECT_EQ(line.caption(), c.atLoad);
        fixedFeastTick(form, c.day);
        EXPECT_EQ(line.caption(), c.afterTick);
        EXPECT_FLOAT_EQ(static_cast<float>(line.left() + line.width() / 2),
                        static_cast<float>(services.screen.width / 2));
    }
}

TEST_F(FeastLine, CentredFromTheWidthAfterTheNewCaption)
{
    load({2026, 1, 7});
    tickOn({2026, 1, 7});
    // "Рождество Христово": 18 characters at 27.75 points, 3996 twips wide.
    EXPECT_DOUBLE_EQ(line().width(), 3996);
    // The figures come to 8 twips per character and point: 18 x 27.75 x 8 = 3996, which leaves
    // 5682 on either side.
    EXPECT_DOUBLE_EQ(line().left(), (15360 - 3996) / 2.0);

    services.screen.width = 19200;
    // 8 January has no fixed feast, so the text and its width stay and the new screen alone moves
    // the line.
    tickOn({2026, 1, 8});
    EXPECT_DOUBLE_EQ(line().left(), 9600 - 1998);
}

TEST_F(FeastLine, EmptyLineIsCentredOnEveryTick)
{
    load({2026, 3, 10});
    for (double screenWidth : {15360.0, 28800.0, 12001.0}) {
        services.screen.width = screenWidth;
        tickOn({2026, 3, 10});
        EXPECT_EQ(line().caption(), "");
        expectCentred();
    }
}

TEST_F(FeastLine, PeterAndPaulAtTwentyPointsForTheRestOfTheRun)
{
    // The order of the ticks matters: 7 July must come before 12 July to show the larger size,
    // since the drop to 20 points is not undone by a later day or feast.
    load({2026, 7, 7});
    tickOn({2026, 7, 7});
    EXPECT_EQ(line().caption(), "Рождество Иоанна Предтечи");
    EXPECT_EQ(line().font().points, 27.75);

    tickOn({2026, 7, 12});
    EXPECT_EQ(line().caption(), "Святых первоверховных апостолов Петра и Павла");
    // At 27.75 points the same text would measure 9990 twips and start at 2685, so the Left below
    // also shows that the line is centred with the smaller font in force.
    EXPECT_EQ(line().font().points, 20);
    // 45 characters at 20 points: 7200 twips, centred on a 15360-twip screen.
    EXPECT_DOUBLE_EQ(line().left(), 4080);

    tickOn({2026, 7, 13});
    EXPECT_EQ(line().caption(), "Святых первоверховных апостолов Петра и Павла");
    EXPECT_EQ(line().font().points, 20);

    tickOn({2026, 8, 19});
    EXPECT_EQ(line().caption(), "Преображение Господне (Спас)");
    EXPECT_EQ(line().font().points, 20);
    expectCentred();
}

// The feast tick on its own, across midnight; the clock tick's new-day step,
// which clears the line first, is tested with the new day.
TEST_F(FeastLine, TickAcrossMidnightIntoAndOutOfTheBaptism)
{
    load({2026, 1, 18});
    tickOn({2026, 1, 18});
    EXPECT_EQ(line().caption(), "");

    tickOn({2026, 1, 19});
    EXPECT_EQ(line().caption(), "Крещение Господне");
    expectCentred();

    // The tick itself never clears the line.
    tickOn({2026, 1, 20});
    EXPECT_EQ(line().caption(), "Крещение Господне");
    expectCentred();
}

TEST_F(FeastLine, TheFeastTickDoesNotRecomputeMoveableFeasts)
{
    // 8 June is 49 days after this Easter, so a tick that looked up moveable feasts would change
    // the text.
    load({2025, 4, 20});
    tickOn({2025, 4, 20});
    tickOn({2025, 4, 21});
    EXPECT_EQ(line().caption(), "Пасха");

    // The Trinity of that year comes, but only the load and a new day's step name moveable feasts.
    tickOn({2025, 6, 8});
    EXPECT_EQ(line().caption(), "Пасха");
}

TEST_F(FeastLine, EveryFixedFeastOnItsDay)
{
    struct Case {
        Date day;
        const char* text;
    };
    const Case cases[] = {
        {{2026, 1, 7}, "Рождество Христово"},
        {{2026, 1, 14}, "Обрезание Господне"},
        {{2026, 1, 19}, "Крещение Господне"},
        {{2026, 2, 15}, "Сретение Господне"},
        {{2026, 4, 7}, "Благовещение Пресвятой Богородицы"},
        {{2026, 7, 7}, "Рождество Иоанна Предтечи"},
        {{2026, 7, 12}, "Святых первоверховных апостолов Петра и Павла"},
        {{2026, 8, 19}, "Преображение Господне (Спас)"},
        {{2026, 8, 28}, "Успение Пресвятой Богородицы"},
        {{2026, 9, 11}, "Усекновение главы Иоанна Предтечи"},
        {{2026, 9, 21}, "Рождество Пресвятой Богородицы"},
        {{2026, 9, 27}, "Воздвижение Креста Господня"},
        {{2026, 10, 14}, "Покров Пресвятой Богородицы"},
        {{2026, 12, 4}, "Введение во храм Пресвятой Богородицы"},
    };
    for (const Case& c : cases) {
        // The day before each feast leaves the previous text standing.
        const std::string before = line().caption();
        // One form runs through the rows in date order, so the text standing before a row is the
        // previous feast; for the first row it is whatever the form starts with.
        tickOn(addDays(c.day, -1));
        EXPECT_EQ(line().caption(), before) << c.text;
        tickOn(c.day);
        EXPECT_EQ(line().caption(), c.text);
        expectCentred();
    }
}
