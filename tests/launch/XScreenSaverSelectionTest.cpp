/*
 * Checks how an XScreenSaver selection is read out of settings text, survives being written to a
 * record and parsed again, and is put back once entries have left the programs list. The helper
 * below builds settings text from a mode, a position and a programs list, so a case can state both
 * its input and its expected output as whole files. Comparing whole files also shows that the
 * lines around the selection come through unchanged.
 */
#include "launch/XScreenSaverSelection.h"

#include <gtest/gtest.h>

using namespace orevin::launch;

namespace {

// An entry ends with a backslash and the letter n, and the backslash at the line's end carries the
// value on to the next line. The second entry holds \"a\\b\" in escaped form, so a reader has to
// undo the escapes to get "a\b".
const std::string list = "programs: \\\n"
                         "  maze --root \\n\\\n"
                         "  xmatrix -text \\\"a\\\\b\\\" \\n\\\n"
                         "  qix --root \\n\\\n"
                         "\n";

std::string file(const std::string& mode, int selected, const std::string& entries = list)
{
    // The position is written as given, -1 included, which stands for nothing selected.
    return "lock:\tFalse\nmode:\t\t" + mode + "\nselected:\t" + std::to_string(selected) + "\n\n" + entries;
}

} // namespace

TEST(XScreenSaverSelection, ReadFromTheFile)
{
    const Selection none = selectionIn(std::nullopt);
    EXPECT_EQ(none.mode, "random");
    EXPECT_EQ(none.selected, -1);
    EXPECT_EQ(none.command, "");

    // Positions count from 0, so 2 is the third entry. Its command comes without the indent before
    // it and the \n mark after it.
    const Selection chosen = selectionIn(file("one", 2));
    EXPECT_EQ(chosen.mode, "one");
    EXPECT_EQ(chosen.selected, 2);
    EXPECT_EQ(chosen.command, "qix --root");

    EXPECT_EQ(selectionIn(file("one", 9)).command, "") << "a number past the list names no entry";
    EXPECT_EQ(selectionIn(std::string("lock: False\n")).mode, "random");
}

TEST(XScreenSaverSelection, RecordReadsBackAsWritten)
{
    const Selection kept = selectionIn(file("one", 1));
    // The command must hold quotes and a backslash here, or the round trip below would not cover
    // the characters a record could mangle.
    ASSERT_EQ(kept.command, "xmatrix -text \"a\\b\"");
    const std::optional<Selection> read = parseSelectionRecord(selectionRecord(kept));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->mode, "one");
    EXPECT_EQ(read->selected, 1);
    EXPECT_EQ(read->command, kept.command);

    EXPECT_FALSE(parseSelectionRecord("mode:\tone\n")) << "no number";
    EXPECT_FALSE(parseSelectionRecord("mode:\tone\nselected:\tfour\n"));
    EXPECT_FALSE(parseSelectionRecord(""));
}

TEST(XScreenSaverSelection, GivenBackWhenTheProgramIsRemoved)
{
    // What was selected before the program took over: position 2 in the three-entry list.
    const Selection qix{"one", 2, "qix --root"};
    struct Case {
        const char* name;
        std::string after;
        // Positions count in the list as it was before the removal, while the text in "after"
        // already lacks those entries but still has the old number. With 3 selected and 0 and 1
        // removed, two entries before it are gone, so the result is 3 - 2 = 1.
        std::vector<std::size_t> removedAt;
        std::optional<Selection> before;
        std::string expected;
    };
    const Case cases[] = {
        {"the program selected: the old selection back", file("one", 3), {3}, qix, file("one", 2)},
        {"found by its command when the list moved",
         file("one", 0, "programs: maze --root \\n qix --root\n"),
         {0},
         qix,
         file("one", 1, "programs: maze --root \\n qix --root\n")},
        {"the old entry gone: XScreenSaver's defaults",
         file("one", 3, "programs: maze --root\n"),
         {3},
         qix,
         file("random", -1, "programs: maze --root\n")},
        {"no record, as older registrations left none: the defaults",
         file("one", 3),
         {3},
         std::nullopt,
         file("random", -1)},
        {"a mode other than one stays", file("random-same", 3), {3}, qix, file("random-same", 2)},
        {"a selection past the program moves up with its entry", file("one", 3), {0, 1}, qix, file("one", 1)},
        {"a selection before it stays", file("one", 1), {3}, qix, file("one", 1)},
        {"nothing selected stays so", file("blank", -1), {3}, qix, file("blank", -1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withSelectionRestored(c.after, c.removedAt, c.before), c.expected);
    }
}
