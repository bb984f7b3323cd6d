#include "launch/XScreenSaverPrograms.h"

#include <gtest/gtest.h>

using namespace orevin::launch;

namespace {

// A file as xscreensaver-settings writes it: tabs up to the backslashes, one
// entry per line, an empty line after the list.
const std::string settingsHead = R"x(# XScreenSaver Preferences File
# Written by xscreensaver-settings 6.06 for anna on Mon Dec 15 10:00:00 2025.
# https://www.jwz.org/xscreensaver/

timeout:	0:10:00
cycle:		0:10:00
lock:		False

mode:		one
selected:	2

textMode:	url
textURL:	https://planet.debian.org/rss20.xml

programs:								      \
				maze --root				    \n\
- GL: 				superquadrics --root			    \n\
  "Qix (solid)" 	qix -root -solid -segments 100		    \n\
				attraction --root			    \n\
)x";
const std::string settingsTail = "\npointerHysteresis:\t10\n";
const std::string settingsFile = settingsHead + settingsTail;
const std::string settingsFileWithProgram = settingsHead + "  \"Оревин\"  orevin --root  \\n\\\n" + settingsTail;

const std::string newList = "programs:\t\t\t\t\t\t\t\t      \\\n"
                            "  \"Оревин\"  orevin --root  \\n\\\n"
                            "\n";

struct Case {
    const char* name;
    std::optional<std::string> before;
    std::string after;
};

const Case additions[] = {
    {"no file: a new one that shows the program", std::nullopt,
     "# XScreenSaver Preferences File\n"
     "# Written by orevin --register-xscreensaver. XScreenSaver adds its own\n"
     "# screensavers to the list after Оревин when it starts.\n"
     "\n"
     "mode:\t\tone\n"
     "selected:\t0\n"
     "\n" +
         newList},
    {"the settings' own file: last on the list, before the empty line that ends it", settingsFile,
     settingsFileWithProgram},
    {"a one-line list goes on into the entry", "programs: maze --root\nlock: False\n",
     "programs: maze --root \\n\\\n  \"Оревин\"  orevin --root  \\n\\\n\nlock: False\n"},
    {"a last entry without \\n gets one", "programs: \\\n  maze --root \\n\\\n  qix --root\nlock: False\n",
     "programs: \\\n  maze --root \\n\\\n  qix --root \\n\\\n  \"Оревин\"  orevin --root  \\n\\\n\nlock: False\n"},
    {"entries joined without \\n get one of their own", "programs: \\\n  maze --root  \\\n\nlock: False\n",
     "programs: \\\n  maze --root  \\\n\\n\\\n  \"Оревин\"  orevin --root  \\n\\\n\nlock: False\n"},
    {"an empty list", "programs:\t\\\n\nlock: False\n",
     "programs:\t\\\n  \"Оревин\"  orevin --root  \\n\\\n\nlock: False\n"},
    {"a list that goes on to the end of the file", "programs: \\\n  maze --root \\n\\\n",
     "programs: \\\n  maze --root \\n\\\n  \"Оревин\"  orevin --root  \\n\\\n\n"},
    {"a program whose name only begins the same is another one", "programs: \\\n  orevinx --root \\n\\\n\n",
     "programs: \\\n  orevinx --root \\n\\\n  \"Оревин\"  orevin --root  \\n\\\n\n"},
    {"the key in capitals", "Programs: maze --root\n",
     "Programs: maze --root \\n\\\n  \"Оревин\"  orevin --root  \\n\\\n\n"},
    {"of two lists the last one counts, the first stays as it is",
     "programs: orevin --root\nlock: False\nprograms: maze --root\n",
     "programs: orevin --root\nlock: False\nprograms: maze --root \\n\\\n  \"Оревин\"  orevin --root  \\n\\\n\n"},
    {"no list: a new one at the end", "timeout:\t0:05:00\nmode:\t\trandom\n",
     "timeout:\t0:05:00\nmode:\t\trandom\n" + newList},
    {"no list and no line feed at the end", "mode: random", "mode: random\n" + newList},
    {"no list and a last line that goes on", "textLiteral: hello \\\n", "textLiteral: hello \\\n\n" + newList},
    {"an empty file", "", newList},
    {"a list in comments is none", "# programs: orevin --root\n! programs: orevin --root\n",
     "# programs: orevin --root\n! programs: orevin --root\n" + newList},
    {"a comment that goes on swallows the list after it", "# old list \\\nprograms: orevin --root\n",
     "# old list \\\nprograms: orevin --root\n" + newList},
};

struct Listed {
    const char* name;
    std::string file;
};

const Listed alreadyListed[] = {
    {"added before", settingsFileWithProgram},
    {"switched off", "programs: \\\n  maze --root \\n\\\n-\t\t\torevin --root \\n\\\n\n"},
    {"by its full path", "programs: /usr/libexec/xscreensaver/orevin -root\n"},
    {"with a visual and a name of the user's", "programs: \\\n  GL: \"Календарь\" orevin --root\n"},
};

} // namespace

TEST(XScreenSaverPrograms, AddsTheProgramKeepingEveryOtherLine)
{
    for (const Case& c : additions) {
        SCOPED_TRACE(c.name);
        const ProgramsEdit edit = addToProgramsList(c.before);
        EXPECT_TRUE(edit.changed);
        EXPECT_EQ(edit.text, c.after);
    }
}

TEST(XScreenSaverPrograms, TheListAfterwardsIsTheOldOneAndTheProgramLast)
{
    for (const Case& c : additions) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> expected = programsOnList(c.before.value_or(""));
        expected.emplace_back("orevin --root");
        const ProgramsEdit edit = addToProgramsList(c.before);
        EXPECT_EQ(programsOnList(edit.text), expected);
        const ProgramsEdit again = addToProgramsList(edit.text);
        EXPECT_FALSE(again.changed) << "a second run changes the file again";
        EXPECT_EQ(again.text, edit.text);
    }
}

TEST(XScreenSaverPrograms, LeavesAFileAloneWhenTheProgramIsListed)
{
    for (const Listed& c : alreadyListed) {
        SCOPED_TRACE(c.name);
        const ProgramsEdit edit = addToProgramsList(c.file);
        EXPECT_FALSE(edit.changed);
        EXPECT_EQ(edit.text, c.file);
    }
}

TEST(XScreenSaverPrograms, ReadsTheListAsXScreenSaverDoes)
{
    struct ListCase {
        const char* name;
        std::string file;
        std::vector<std::string> commands;
    };
    const ListCase cases[] = {
        {"the settings' own file",
         settingsFile,
         {"maze --root", "superquadrics --root", "qix -root -solid -segments 100", "attraction --root"}},
        {"no list", "mode: one\n", {}},
        {"an entry over two lines", "programs: \\\n  qix -root \\\n -solid \\n\\\n\n", {"qix -root  -solid"}},
        {"escapes undone", "programs: xmatrix -text \\\"A\\tB\\\" \\n\n", {"xmatrix -text \"A\tB\""}},
        {"a line of a lone backslash does not go on", "\\\nprograms: maze --root\n", {"maze --root"}},
        {"inside a list it does", "programs: maze --root \\n\\\n\\\nqix --root\n", {"maze --root", "qix --root"}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(programsOnList(c.file), c.commands);
    }
}

TEST(XScreenSaverPrograms, RemovesTheProgramKeepingEveryOtherLine)
{
    struct Removal {
        const char* name;
        std::string before;
        std::string after;
        std::vector<std::size_t> removedAt;
    };
    const Removal cases[] = {
        {"the line the registration added", settingsFileWithProgram, settingsFile, {4}},
        {"switched off",
         "programs: \\\n  maze --root \\n\\\n-\t\t\torevin --root \\n\\\n\n",
         "programs: \\\n  maze --root \\n\\\n\n",
         {1}},
        {"every entry of it",
         "programs: \\\n orevin --root \\n\\\n  maze --root \\n\\\n orevin -root --no-music \\n\\\n\n",
         "programs: \\\n  maze --root \\n\\\n\n",
         {0, 2}},
        {"by its full path, on the key's line",
         "programs: /usr/libexec/xscreensaver/orevin -root\nlock: False\n",
         "programs:\nlock: False\n",
         {0}},
        {"a line shared with others loses only the program",
         "programs: maze --root \\n orevin --root \\n qix --root\n",
         "programs: maze --root \\n qix --root\n",
         {1}},
        {"the list's last line becomes empty, so the one before does not run on",
         "programs: \\\n  maze --root \\n\\\n  orevin --root\nlock: False\n",
         "programs: \\\n  maze --root \\n\\\n\nlock: False\n",
         {1}},
        {"of two lists the last one counts",
         "programs: orevin --root\nlock: False\nprograms: \\\n  orevin --root \\n\\\n\n",
         "programs: orevin --root\nlock: False\nprograms: \\\n\n",
         {0}},
        {"a program whose name only begins the same stays",
         "programs: \\\n  orevinx --root \\n\\\n\n",
         "programs: \\\n  orevinx --root \\n\\\n\n",
         {}},
        {"no list", "mode: one\n", "mode: one\n", {}},
    };
    for (const Removal& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramsRemoval removal = removeFromProgramsList(c.before);
        EXPECT_TRUE(removal.complete);
        EXPECT_EQ(removal.text, c.after);
        EXPECT_EQ(removal.removedAt, c.removedAt);
    }
}

TEST(XScreenSaverPrograms, RemovingUndoesAddingForEveryList)
{
    for (const Case& c : additions) {
        SCOPED_TRACE(c.name);
        const ProgramsRemoval removal = removeFromProgramsList(addToProgramsList(c.before).text);
        EXPECT_EQ(programsOnList(removal.text), programsOnList(c.before.value_or("")));
        EXPECT_EQ(removeFromProgramsList(removal.text).removedAt, std::vector<std::size_t>{})
            << "a second removal finds nothing";
    }
}

TEST(XScreenSaverPrograms, AnEntryRunningOverLinesAmongOthersIsLeftAlone)
{
    const std::string file = "programs: \\\n  maze --root \\n\\\n  orevin --root \\\n --no-music \\n\\\n\n";
    const ProgramsRemoval removal = removeFromProgramsList(file);
    EXPECT_FALSE(removal.complete);
    EXPECT_EQ(removal.text, file);
}

TEST(XScreenSaverPrograms, PreferenceValues)
{
    EXPECT_EQ(preferenceValue(settingsFile, "selected"), "2");
    EXPECT_EQ(preferenceValue(settingsFile, "mode"), "one");
    EXPECT_EQ(preferenceValue("Mode:\trandom\nmode: blank \n", "mode"), "blank") << "the last line counts";
    EXPECT_EQ(preferenceValue("# mode: one\n", "mode"), std::nullopt);

    EXPECT_EQ(withPreferenceValue("lock:\tTrue\nselected:\t12\ntimeout: 1\n", "selected", "-1"),
              "lock:\tTrue\nselected:\t-1\ntimeout: 1\n");
    EXPECT_EQ(withPreferenceValue("mode: one", "mode", "random"), "mode: random\n");
    EXPECT_EQ(withPreferenceValue("lock: True\n", "selected", "3"), "lock: True\n") << "no line, no change";
}
