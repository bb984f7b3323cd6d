/*
 * Registers the program in a real .xscreensaver file, unregisters it again, and compares the files
 * on disk byte for byte. Every test works in its own Home, a pair of temporary folders, so no test
 * sees another's files. The text expected after a registration comes from addToProgramsList, so
 * what is tested here is the handling of files: which one changes, its backup, its permissions and
 * its links. Registering leaves a selection file outside the home which unregistering uses up, so
 * the tests of the way back must register first, then edit, then unregister.
 */
#include "launch/XScreenSaverRegistration.h"
#include "launch/XScreenSaverPrograms.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

using namespace orevin::launch;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, the same as an empty file, so absence has to
// be checked with fs::exists.
std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Opening truncates an existing file in place, so its permissions stay and a link is followed. The
// temporary stream closes at the end of the statement, so the text is on disk before the next call
// reads it.
void write(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

mode_t permissions(const fs::path& path)
{
    // Zeroed first, so a failed stat gives 0 and cannot pass for 0600. The mask drops the file
    // type bits and keeps the permission bits.
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// Unescaped, the entry reads "maze --root \n\": a written-out \n ends the entry, and the last
// backslash continues the value on the next line. The empty line after it ends the list, so
// timeout is a setting of its own.
const std::string userFile = "# mine\nlock:\tTrue\nprograms: \\\n  maze --root \\n\\\n\ntimeout: 0:05:00\n";

// Members are initialized in the order they are declared, so each TempFolder must stand before the
// paths built from it.
struct Home {
    orevin::testing::TempFolder temp;
    fs::path file = temp.path() / ".xscreensaver";
    fs::path backup = temp.path() / ".xscreensaver.bak";
    // The program's private folder, kept apart so the home holds only the files above.
    orevin::testing::TempFolder data;
    // Only a path: nothing here makes the orevin folder, so registering has to create it.
    fs::path selection = data.path() / "orevin" / "xscreensaver-selection";
};

} // namespace

TEST(XScreenSaverRegistration, ChangesAnExistingFileOnceAndKeepsTheOldOne)
{
    Home home;
    write(home.file, userFile);
    ::chmod(home.file.c_str(), 0600);

    const Registration first = registerInXScreenSaver(home.temp.path(), home.selection);
    EXPECT_TRUE(first.error.empty()) << first.error;
    EXPECT_TRUE(first.added);
    EXPECT_EQ(first.file, home.file);
    EXPECT_EQ(first.backup, home.backup);
    EXPECT_EQ(contents(home.file), addToProgramsList(userFile).text);
    EXPECT_EQ(contents(home.backup), userFile);
    EXPECT_EQ(permissions(home.file), 0600u) << "a private file stays private";
    EXPECT_EQ(permissions(home.backup), 0600u);

    // The backup is overwritten with a text that no run would write, so any rewrite of it by the
    // second run shows.
    const std::string afterFirst = contents(home.file);
    write(home.backup, "older backup");
    const Registration second = registerInXScreenSaver(home.temp.path(), home.selection);
    EXPECT_TRUE(second.error.empty()) << second.error;
    EXPECT_FALSE(second.added);
    EXPECT_FALSE(second.backup);
    EXPECT_EQ(contents(home.file), afterFirst);
    EXPECT_EQ(contents(home.backup), "older backup") << "a run that changes nothing leaves the backup alone";
    // The iterator also counts names with a leading dot, so 2 means .xscreensaver and its backup.
    // The selection file lies in the other temporary folder and is not counted.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.temp.path()), fs::directory_iterator()), 2)
        << "no temporary file is left";
}

TEST(XScreenSaverRegistration, CreatesAMissingFileWithoutABackup)
{
    Home home;
    const Registration registration = registerInXScreenSaver(home.temp.path(), home.selection);
    EXPECT_TRUE(registration.error.empty()) << registration.error;
    EXPECT_TRUE(registration.added);
    EXPECT_FALSE(registration.backup);
    EXPECT_EQ(contents(home.file), addToProgramsList(std::nullopt).text);
    EXPECT_FALSE(fs::exists(home.backup));
}

TEST(XScreenSaverRegistration, ALinkedFileIsChangedWhereItLives)
{
    Home home;
    const fs::path dotfiles = home.temp.path() / "dotfiles";
    fs::create_directory(dotfiles);
    write(dotfiles / "xscreensaver", userFile);
    fs::create_symlink(dotfiles / "xscreensaver", home.file);

    const Registration registration = registerInXScreenSaver(home.temp.path(), home.selection);
    EXPECT_TRUE(registration.added);
    // Renaming a new file over the path would replace the link with a plain file and leave the one
    // in dotfiles unchanged. The backup likewise belongs beside the target and takes the target's
    // name.
    EXPECT_TRUE(fs::is_symlink(home.file));
    EXPECT_EQ(contents(dotfiles / "xscreensaver"), addToProgramsList(userFile).text);
    EXPECT_EQ(contents(dotfiles / "xscreensaver.bak"), userFile);
}

TEST(XScreenSaverRegistration, AFileThatCannotBeWrittenIsAnError)
{
    Home home;
    // A path below a regular file cannot be opened by anyone, root included, while a folder made
    // read-only would not stop a test run as root.
    const fs::path notAFolder = home.temp.path() / "home";
    write(notAFolder, "a file where the home folder should be");
    const Registration registration = registerInXScreenSaver(notAFolder, home.selection);
    EXPECT_FALSE(registration.added);
    EXPECT_NE(registration.error.find((notAFolder / ".xscreensaver").string()), std::string::npos)
        << registration.error;
    EXPECT_EQ(contents(notAFolder), "a file where the home folder should be");
}

namespace {

// mode one, selected 1 (qix); registered, the program is entry 2.
const std::string chosenFile =
    "mode:\t\tone\nselected:\t1\n\nprograms: \\\n  maze --root \\n\\\n  qix --root \\n\\\n\n";

// The key "selected:" and its tab are 10 characters, so from "1" to "2" replaces 11 characters.
// The text must hold the key with exactly one tab and that value, else find gives npos and replace
// throws. Only the start of the value is compared: "1" would also match in "10".
std::string withSelected(const std::string& text, const std::string& from, const std::string& to)
{
    std::string changed = text;
    changed.replace(changed.find("selected:\t" + from), from.size() + 10, "selected:\t" + to);
    return changed;
}

} // namespace

TEST(XScreenSaverRegistration, UnregisteringGivesTheFileBackByteForByte)
{
    Home home;
    write(home.file, chosenFile);
    ::chmod(home.file.c_str(), 0600);
    ASSERT_TRUE(registerInXScreenSaver(home.temp.path(), home.selection).added);
    EXPECT_TRUE(fs::exists(home.selection)) << "the selection is kept for the way back";
    // The user picks Оревин in xscreensaver-settings.
    const std::string chosen = withSelected(contents(home.file), "1", "2");
    write(home.file, chosen);

    // The list is now maze 0, qix 1, the program 2, and 2 is selected. That entry goes, so the
    // number has to return to the 1 kept in the selection file.
    const Unregistration first = unregisterFromXScreenSaver(home.temp.path(), home.selection);
    EXPECT_TRUE(first.error.empty()) << first.error;
    EXPECT_TRUE(first.removed);
    EXPECT_EQ(first.backup, home.backup);
    EXPECT_EQ(contents(home.file), chosenFile) << "the entry gone, qix selected again";
    // Registering had left chosenFile in the backup; unregistering replaces it with the text as it
    // stood just before this change.
    EXPECT_EQ(contents(home.backup), chosen);
    EXPECT_EQ(permissions(home.file), 0600u);
    EXPECT_FALSE(fs::exists(home.selection.parent_path())) << "nothing is left behind";

    const Unregistration second = unregisterFromXScreenSaver(home.temp.path(), home.selection);
    EXPECT_TRUE(second.error.empty()) << second.error;
    EXPECT_FALSE(second.removed);
    EXPECT_FALSE(second.backup);
    EXPECT_EQ(contents(home.file), chosenFile);
    EXPECT_EQ(contents(home.backup), chosen) << "a run that changes nothing leaves the backup alone";
    EXPECT_EQ(std::distance(fs::directory_iterator(home.temp.path()), fs::directory_iterator()), 2)
        << "no temporary file is left";
}

namespace {

// What happens to the file the registration created before it is unregistered.
struct CreatedFileCase {
    const char* name;
    // Takes the text the registration wrote and returns what is on disk when unregistering starts.
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    std::string (*change)(const std::string& created);
    // Empty when the file should be gone, as it was before the registration.
    std::string expected;
};

// Must stay above the table: both are built at startup in the order they are defined, and the
// table copies this text.
const std::string settingsLeft = "# XScreenSaver Preferences File\n\nmode:\t\trandom\nselected:\t-1\n\n";

// In the last row maze is 0 and the program 1, so selected 1 is the entry that goes. The
// registration made the file, so there is no earlier choice to return to, and the result is random
// with -1. In the second row the programs key stays, with an empty list.
const CreatedFileCase createdFileCases[] = {
    {"left as it was made", [](const std::string& created) { return created; }, ""},
    {"the user added a line", [](const std::string& created) { return created + "timeout:\t0:20:00\n"; },
     settingsLeft + "programs:\t\t\t\t\t\t\t\t      \\\n\ntimeout:\t0:20:00\n"},
    {"XScreenSaver wrote it anew",
     [](const std::string&) {
         return std::string("# XScreenSaver Preferences File\n# Written by xscreensaver-settings 6.06.\n\n"
                            "mode:\t\tone\nselected:\t1\n\nprograms: \\\n  maze --root \\n\\\n") +
                std::string(programsEntryLine) + "\n";
     },
     "# XScreenSaver Preferences File\n# Written by xscreensaver-settings 6.06.\n\n"
     "mode:\t\trandom\nselected:\t-1\n\nprograms: \\\n  maze --root \\n\\\n\n"},
};

} // namespace

TEST(XScreenSaverRegistration, UnregisteringWhatTheRegistrationCreated)
{
    for (const CreatedFileCase& row : createdFileCases) {
        SCOPED_TRACE(row.name);
        Home home;
        ASSERT_TRUE(registerInXScreenSaver(home.temp.path(), home.selection).added);
        // The argument is read in full before write truncates the same file.
        write(home.file, row.change(contents(home.file)));

        const Unregistration unregistration = unregisterFromXScreenSaver(home.temp.path(), home.selection);
        EXPECT_TRUE(unregistration.error.empty()) << unregistration.error;
        EXPECT_TRUE(unregistration.removed);
        // An empty expected text doubles as the sign that the file itself must be deleted, not
        // merely emptied.
        EXPECT_EQ(unregistration.deleted, row.expected.empty());
        if (row.expected.empty()) {
            EXPECT_FALSE(fs::exists(home.file)) << "nothing of the user's was in it";
            EXPECT_FALSE(fs::exists(home.backup)) << "nor is a copy of it kept";
        } else {
            EXPECT_EQ(contents(home.file), row.expected) << "the user's lines stay, the note that we wrote it goes";
        }
        EXPECT_FALSE(fs::exists(home.selection.parent_path())) << "the program's emptied folder goes";
    }
}

TEST(XScreenSaverRegistration, UnregisteringWithoutARecordOrAFile)
{
    Home home;
    const Unregistration none = unregisterFromXScreenSaver(home.temp.path(), home.selection);
    EXPECT_TRUE(none.error.empty()) << none.error;
    EXPECT_FALSE(none.removed);
    EXPECT_FALSE(fs::exists(home.file)) << "no file is made";

    // Registered by a version that kept no record, and chosen.
    write(home.file, withSelected(addToProgramsList(chosenFile).text, "1", "2"));
    // The entry at 2 is selected, but no selection file tells that qix was chosen before. So the
    // mode falls back to random with -1, unlike the run with a record, which gives back one and 1.
    const Unregistration older = unregisterFromXScreenSaver(home.temp.path(), home.selection);
    EXPECT_TRUE(older.removed);
    EXPECT_EQ(contents(home.file),
              "mode:\t\trandom\nselected:\t-1\n\nprograms: \\\n  maze --root \\n\\\n  qix --root \\n\\\n\n");
}
