/*
 * Checks how the panel on Label113 gets the names for a date from a text file of dated lines, and
 * how holding F10 swaps them for a prayer. lookupNameDays leaves the matching line in nameLine and
 * its names on the panel, and the key handlers carry on from there, so the lookup comes before the
 * keys. The font size tells the stages apart: 14.25 points after the lookup, 14 under the prayer,
 * 16 once F10 is released. Tests that set no date count on FakeServices starting on 15 December.
 */
#include "handlers/NameDays.h"

#include "form/ControlNames.h"
#include "form/Form.h"
#include "handlers/HandlerState.h"
#include "support/FakeServices.h"
#include "support/NameFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace orevin;
using namespace orevin::testing;

namespace {

// The CR LF and the space after it are part of the expected caption.
// F10ReleaseLeavesAnyOtherCaptionAlone uses the same words with LF alone as a caption that is not
// the prayer.
const std::string prayer = "Моли Бога о мне, святой угодниче Божий (имя), яко аз\r\n"
                           " усердно к тебе прибегаю, скорому помощнику и молитвеннику о душе моей";

// The neighbours of F10, which is 121, so that a key comparison off by one shows up.
constexpr int keyF9 = 120;
constexpr int keyF11 = 122;

class NameDays : public ::testing::Test {
protected:
    // The body runs when all members exist, so the form is built before the folder is set. That is
    // early enough, since the file is looked for only in lookupNameDays.
    NameDays() { services.programDir = folder.path(); }

    // Writes the file as the program ships it: Windows-1251 with CR LF.
    void writeLines(std::initializer_list<std::string_view> lines) { folder.writeNameFile(toCp1251(joinLines(lines))); }

    void pressAndReleaseF10()
    {
        nameDaysKeyDown(form, keyF10);
        nameDaysKeyUp(form, keyF10);
    }

    Label& panel() { return form.label(Label113); }

    // Members are built in this order, and form takes services and handlerState, so it has to stay
    // last.
    ProgramFolder folder;
    FakeServices services;
    HandlerState handlerState;
    Form form{services, handlerState};
};

// The lines before and after today's show that reading goes on after the match: nameLine keeps the
// matching line with its date, while lineBuffer ends up with the last line of the file.
TEST_F(NameDays, ShowsTheLineDatedTodayAndKeepsTheWholeLine)
{
    services.date = {2026, 1, 25};
    writeLines({"24.01 Аксинья, Макарий", "25.01 Татьяна, Мардарий", "26.01 Ермил"});

    lookupNameDays(form, services.date);

    EXPECT_EQ(panel().caption(), "Татьяна, Мардарий");
    EXPECT_EQ(form.handlerState().nameLine, "25.01 Татьяна, Мардарий");
    EXPECT_EQ(form.handlerState().lineBuffer, "26.01 Ермил");
    EXPECT_EQ(panel().font().points, 14.25);
}

TEST_F(NameDays, LeapDayLineShowsOnlyOnTheLeapDay)
{
    writeLines({"28.02 Онисим", "29.02 Иоанн, Кассиан", "01.03 Евдокия"});
    struct Case {
        const char* name;
        Date today;
        const char* shown;
    };
    const Case cases[] = {
        {"29 February of a leap year", {2024, 2, 29}, "Иоанн, Кассиан"},
        {"28 February of a common year", {2026, 2, 28}, "Онисим"},
        {"1 March of a common year", {2026, 3, 1}, "Евдокия"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets services, state and a form of its own, so a caption from the case before
        // cannot pass for this one's. New services know no folder, so programDir is set again.
        FakeServices caseServices;
        caseServices.programDir = folder.path();
        caseServices.date = c.today;
        HandlerState caseState;
        Form caseForm(caseServices, caseState);
        lookupNameDays(caseForm, caseServices.date);
        EXPECT_EQ(caseForm.label(Label113).caption(), c.shown);
    }
}

TEST_F(NameDays, LeapDayLineMatchesNoDayOfACommonYear)
{
    writeLines({"29.02 Иоанн, Кассиан"});
    // Steps through all 365 days of 2026 and stops when addDays reaches 1 January 2027. A 29.02
    // line must not slip to 28 February or 1 March. ASSERT ends the test at the first wrong day
    // instead of reporting hundreds.
    for (Date day{2026, 1, 1}; day.year == 2026; day = addDays(day, 1)) {
        FakeServices dayServices;
        dayServices.programDir = folder.path();
        dayServices.date = day;
        HandlerState dayState;
        Form dayForm(dayServices, dayState);
        lookupNameDays(dayForm, dayServices.date);
        ASSERT_EQ(dayForm.handlerState().nameLine, "") << formatShortDate(day);
        ASSERT_EQ(dayForm.label(Label113).caption(), "") << formatShortDate(day);
    }
}

// The file has two lines for 15 December with another day between them. The lookup may not stop at
// the first match, and the second replaces the names rather than adding to them.
TEST_F(NameDays, LaterLineForTodayWins)
{
    writeLines({"15.12 Елевферий", "16.12 Савва", "15.12 Павел, Трифон, Фёкла", "17.12 Варвара"});

    lookupNameDays(form, services.date);

    EXPECT_EQ(panel().caption(), "Павел, Трифон, Фёкла");
    EXPECT_EQ(form.handlerState().nameLine, "15.12 Павел, Трифон, Фёкла");
}

// Lengths are in letters: the Windows-1251 file has one byte per letter,
// the panel's UTF-8 text two.
TEST_F(NameDays, LongNamesAreCutByCharactersAtLoadAndAfterThePrayer)
{
    struct Case {
        const char* name;
        std::string names;
        std::string atLoad;
        std::string afterPrayer;
    };
    // "Анна, " has 6 letters, so 41 of them make 246, and the last "Анна" brings it to exactly
    // 250, the cut after the prayer. In the same way 333 times 6 plus "Ия" is 2000 letters, of
    // which 250 times 6, or 1500, stay at load. A cut by UTF-8 bytes would leave about half as
    // many.
    const std::string first250 = repeated("Анна, ", 41) + "Анна";
    const Case cases[] = {
        {"600 letters: all at load", repeated("Анна, ", 100), repeated("Анна, ", 100), first250},
        {"2000 letters: 1500 at load", repeated("Анна, ", 333) + "Ия", repeated("Анна, ", 250), first250},
        {"short text: whole both times", "Анна, Ия", "Анна, Ия", "Анна, Ия"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // writeLines takes string views, and the joined string is a temporary. It lives until the
        // end of this statement, which is long enough because the file is written within the call.
        writeLines({"14.12 Ия", "15.12 " + c.names, "16.12 Ия"});
        HandlerState caseState;
        Form caseForm(services, caseState);
        Label& names = caseForm.label(Label113);

        lookupNameDays(caseForm, services.date);
        EXPECT_EQ(names.caption(), c.atLoad);
        EXPECT_EQ(names.font().points, 14.25);

        // After the release the names are cut again, to 250 letters instead of 1500. The
        // 600-letter case is whole at load and loses its end only here.
        nameDaysKeyDown(caseForm, keyF10);
        nameDaysKeyUp(caseForm, keyF10);
        EXPECT_EQ(names.caption(), c.afterPrayer);
        EXPECT_EQ(names.font().points, 16);
    }
}

// A held key sends key down over and over. The repeat must leave the prayer as it is, and the
// release must still bring back the names, which by then are only in nameLine.
TEST_F(NameDays, PrayerWhileF10IsHeldThenTodaysNames)
{
    writeLines({"15.12 Павел, Трифон"});
    lookupNameDays(form, services.date);

    nameDaysKeyDown(form, keyF10);
    EXPECT_EQ(panel().caption(), prayer);
    EXPECT_EQ(panel().font().points, 14);
    nameDaysKeyDown(form, keyF10); // the held key repeats
    EXPECT_EQ(panel().caption(), prayer);

    nameDaysKeyUp(form, keyF10);
    EXPECT_EQ(panel().caption(), "Павел, Трифон");
    EXPECT_EQ(panel().font().points, 16);
}

// With no match nameLine stays empty, so the release has nothing to put back. It still takes the
// prayer away and sets 16 points.
TEST_F(NameDays, NoLineForTodayLeavesThePanelEmptyAroundThePrayer)
{
    writeLines({"14.12 Спиридон", "16.12 Савва"});

    lookupNameDays(form, services.date);
    EXPECT_EQ(panel().caption(), "");
    EXPECT_EQ(form.handlerState().nameLine, "");

    nameDaysKeyDown(form, keyF10);
    EXPECT_EQ(panel().caption(), prayer);

    nameDaysKeyUp(form, keyF10);
    EXPECT_EQ(panel().caption(), "");
    EXPECT_EQ(panel().font().points, 16);
}

TEST_F(NameDays, F10ReleaseLeavesAnyOtherCaptionAlone)
{
    writeLines({"15.12 Павел, Трифон"});
    lookupNameDays(form, services.date);
    struct Case {
        const char* name;
        std::string caption;
    };
    const Case cases[] = {
        {"today's names", "Павел, Трифон"},
        {"the prayer with LF alone", "Моли Бога о мне, святой угодниче Божий (имя), яко аз\n"
                                     " усердно к тебе прибегаю, скорому помощнику и молитвеннику о душе моей"},
        {"the prayer's first line", "Моли Бога о мне, святой угодниче Божий (имя), яко аз"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The form is shared by all cases, so caption and font are set anew each time. With 14.25
        // points beforehand, a release that took the caption for the prayer would show by the
        // change to 16.
        panel().setCaption(c.caption);
        panel().setFontSize(14.25);

        nameDaysKeyUp(form, keyF10);

        EXPECT_EQ(panel().caption(), c.caption);
        EXPECT_EQ(panel().font().points, 14.25);
    }
}

TEST_F(NameDays, KeysOtherThanF10DoNothing)
{
    writeLines({"15.12 Павел, Трифон"});
    lookupNameDays(form, services.date);
    // int{'Y'} keeps every element an int; a plain char among them would stop the list's type from
    // being deduced. The panel is not reset between keys, as none of them may change it.
    for (int key : {keyF9, keyF11, int{'Y'}, 0}) {
        nameDaysKeyDown(form, key);
        nameDaysKeyUp(form, key);
        EXPECT_EQ(panel().caption(), "Павел, Трифон") << key;
        EXPECT_EQ(panel().font().points, 14.25) << key;
    }
    // Nor does the release of another key take the prayer away.
    nameDaysKeyDown(form, keyF10);
    nameDaysKeyUp(form, keyF11);
    EXPECT_EQ(panel().caption(), prayer);
}

// No file is written here. The lookup then leaves the caption and lineBuffer as they were instead
// of clearing them, but F10 rebuilds the panel from the empty nameLine, so "before" is gone after
// the release.
TEST_F(NameDays, MissingFileChangesNothing)
{
    form.handlerState().lineBuffer = "earlier";
    panel().setCaption("before");

    lookupNameDays(form, services.date);

    EXPECT_EQ(panel().caption(), "before");
    EXPECT_EQ(form.handlerState().nameLine, "");
    EXPECT_EQ(form.handlerState().lineBuffer, "earlier");

    pressAndReleaseF10();
    EXPECT_EQ(panel().caption(), "");
}

TEST_F(NameDays, MatchingLineShorterThanSevenCharactersEmptiesThePanel)
{
    // The date and its space take six characters, so names begin at the seventh. "15.12" has five
    // and "15.12 " six, and both still match today. Coming after the line with Павел, they win as
    // the later line and leave the panel empty.
    for (const char* shortLine : {"15.12", "15.12 "}) {
        SCOPED_TRACE(shortLine);
        writeLines({"15.12 Павел", shortLine});
        HandlerState caseState;
        Form caseForm(services, caseState);

        lookupNameDays(caseForm, services.date);

        EXPECT_EQ(caseForm.label(Label113).caption(), "");
        EXPECT_EQ(caseForm.handlerState().nameLine, shortLine);
    }
}

// However the file is written, the panel, nameLine and lineBuffer come out the same.
TEST_F(NameDays, EveryEncodingAndLineEndShowsTheSameNames)
{
    const std::string lines[] = {"14.12 Спиридон, Александр", "15.12 Павел, Трифон, Фёкла, Ёлка", "16.12 Савва"};
    struct Encoding {
        const char* name;
        std::string (*bytes)(const std::string&);
    };
    const Encoding encodings[] = {
        {"Windows-1251", [](const std::string& text) { return toCp1251(text); }},
        {"UTF-8", [](const std::string& text) { return text; }},
        {"UTF-8 with BOM", [](const std::string& text) { return "\xEF\xBB\xBF" + text; }},
    };
    struct LineEnd {
        const char* name;
        std::string_view bytes;
    };
    const LineEnd lineEnds[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
    // Writes the bytes as given, without the conversion in writeLines, and looks them up with a
    // new state and form. The expected lines are UTF-8 whatever the file's encoding.
    const auto showsTheNames = [&](const std::string& bytes) {
        folder.writeNameFile(bytes);
        HandlerState caseState;
        Form caseForm(services, caseState);

        lookupNameDays(caseForm, services.date);

        EXPECT_EQ(caseForm.label(Label113).caption(), "Павел, Трифон, Фёкла, Ёлка");
        EXPECT_EQ(caseForm.handlerState().nameLine, lines[1]);
        EXPECT_EQ(caseForm.handlerState().lineBuffer, lines[2]);
    };
    for (const Encoding& encoding : encodings) {
        for (const LineEnd& end : lineEnds) {
            SCOPED_TRACE(std::string(encoding.name) + ", " + end.name);
            const std::string text = joinLines({lines[0], lines[1], lines[2]}, end.bytes);
            showsTheNames(encoding.bytes(text));
            SCOPED_TRACE("no end after the last line");
            // Cuts the final line end, two bytes for CR LF and one for the others, so the last
            // line is ended by the end of the file alone. It must still reach lineBuffer.
            showsTheNames(encoding.bytes(text.substr(0, text.size() - end.bytes.size())));
        }
    }
    SCOPED_TRACE("UTF-8, mixed ends");
    showsTheNames(lines[0] + "\r" + lines[1] + "\n" + lines[2] + "\r\n");
}

// Reads the real file from the source tree, so it needs no fixture folder. It looks for the one
// name within the caption, so other names on that line may change without breaking the test.
TEST(NameDaysShippedFile, ShowsTatianaOnHerDay)
{
    FakeServices services;
    services.programDir = std::filesystem::path(OREVIN_SOURCE_DIR) / "resources";
    services.date = {2026, 1, 25};
    HandlerState state;
    Form form(services, state);

    lookupNameDays(form, services.date);

    EXPECT_NE(form.label(Label113).caption().find("Татьяна"), std::string::npos) << form.label(Label113).caption();
    EXPECT_TRUE(form.handlerState().nameLine.starts_with("25.01 "));
}

TEST_F(NameDays, LinesAfterThe366thAreNotRead)
{
    // 366 lines for other days, then today's: only the first 366 are read.
    const auto fileWithTodayAsLine = [](int lineNumber) {
        std::string text;
        for (int line = 1; line <= 367; ++line)
            text += line == lineNumber ? "15.12 Trifon\r\n" : "14.12 Spiridon " + std::to_string(line) + "\r\n";
        return text;
    };
    struct Case {
        const char* name;
        int lineNumber;
        const char* shown;
        const char* lastRead;
    };
    const Case cases[] = {
        {"today as line 366", 366, "Trifon", "15.12 Trifon"},
        {"today as line 367", 367, "", "14.12 Spiridon 366"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.writeNameFile(fileWithTodayAsLine(c.lineNumber));
        HandlerState caseState;
        Form caseForm(services, caseState);

        lookupNameDays(caseForm, services.date);

        EXPECT_EQ(caseForm.label(Label113).caption(), c.shown);
        EXPECT_EQ(caseForm.handlerState().lineBuffer, c.lastRead);
    }
}

} // namespace
