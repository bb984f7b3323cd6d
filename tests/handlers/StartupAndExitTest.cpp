/*
 * Checks the way into and out of the program on a form with fake services. Form_Load first looks
 * for the installation folder, then for another running copy, and only then sets up the window;
 * either check can end the run before the steps after it. The command line can end it too, and so
 * can a click, a character key or closing the window, which also stop the music. Ending only marks
 * the form as ended and is counted by the services, so the tests can look at the state afterwards.
 */
#include "form/Form.h"
#include "handlers/FormEvents.h"
#include "handlers/HandlerState.h"
#include "handlers/Startup.h"
#include "support/InstalledForm.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace orevin;

namespace {

// The first break is LF and the second CR LF. The text is compared byte for byte, so the mix has
// to stay.
const char* const warningText = "Гром и молния!\nВы не загрузили на борт программу!\r\nСначала установите программу!";
const char* const warningTitle = "Календарь \"Оревин\"";

using Fixture = orevin::testing::InstalledForm;

} // namespace

TEST(InstallationCheck, MissingFolderWarnsOnceAndEndsBeforeAnythingElse)
{
    Fixture f;
    std::filesystem::remove_all(f.installationFolder());
    // Another running copy would end the program silently. Setting it as well shows the order: the
    // warning appears, so the folder is checked first.
    f.services.otherInstance = true;

    Form_Load(f.form);

    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_EQ(f.services.messages[0].text, warningText);
    EXPECT_EQ(f.services.messages[0].flags, 48);
    EXPECT_EQ(f.services.messages[0].title, warningTitle);
    EXPECT_TRUE(f.form.ended());
    EXPECT_EQ(f.services.endCalls, 1);
    EXPECT_TRUE(f.services.setWindowPosCalls.empty()) << "no window is set up after the warning";
    EXPECT_EQ(f.services.randomizeCalls, 0);
}

TEST(InstallationCheck, WhatCountsAsTheFolder)
{
    struct Case {
        const char* name;
        void (*prepare)(const std::filesystem::path& folder);
        bool passes;
    };
    const Case cases[] = {
        {"the folder", [](const std::filesystem::path&) {}, true},
        {"a plain file of that name",
         [](const std::filesystem::path& folder) {
             // The folder must go first, or the stream could not create a file under the same
             // name.
             std::filesystem::remove_all(folder);
             std::ofstream(folder) << "x";
         },
         true},
        {"the folder in other letter case",
         [](const std::filesystem::path& folder) {
             // Only the name in capitals is left on disk. Linux tells letter case apart in file
             // names, so a plain lookup of the path would miss it.
             std::filesystem::remove_all(folder);
             std::filesystem::create_directories(folder.parent_path() / "ОРЕВИН");
         },
         true},
        {"nothing there", [](const std::filesystem::path& folder) { std::filesystem::remove_all(folder); }, false},
        {"no parent folder either",
         [](const std::filesystem::path& folder) { std::filesystem::remove_all(folder.parent_path()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        c.prepare(f.installationFolder());
        // A copy of the constant in a variable, so that the check below can show the call left it
        // unchanged.
        std::string path = installationFolder;
        EXPECT_EQ(nasDirExists(f.form, path), c.passes);
        EXPECT_EQ(path, installationFolder) << "the path is not changed";
        EXPECT_EQ(passesInstallationCheck(f.form), c.passes);
        // Counts the messages of both calls together: a missing folder may warn once, not once per
        // call.
        EXPECT_EQ(f.services.messages.size(), c.passes ? 0u : 1u);
    }
}

TEST(InstallationCheck, NasDirExistsNeverFails)
{
    Fixture f;
    std::filesystem::create_directories(f.temp.path() / "cwd" / ".hidden");
    std::ofstream(f.temp.path() / "cwd" / "file.txt") << "x";
    // Covers an empty path, a missing drive, a hidden folder, a path through a plain file, a
    // pattern, steps above the root and a name far longer than Linux allows. Only "*" is found,
    // thanks to file.txt; ".hidden" exists and still counts as not there.
    for (std::string path :
         {std::string(), std::string("D:\\Program Files"), std::string(".hidden"), std::string("file.txt\\below"),
          std::string("*"), std::string("C:\\..\\..\\nowhere"), std::string(5000, 'a')}) {
        SCOPED_TRACE(path.substr(0, 40));
        // Starts as true, so a call that throws cannot pass for the false expected of nearly all
        // these paths.
        bool answer = true;
        EXPECT_NO_THROW(answer = nasDirExists(f.form, path));
        if (path == "*")
            EXPECT_TRUE(answer) << "a visible entry matches the pattern";
        else
            EXPECT_FALSE(answer);
    }
}

// The folder is in place here, so it is the other copy that ends the run, with no message and
// before any window call.
TEST(PreviousInstance, SecondCopyEndsSilentlyAfterTheInstallationCheck)
{
    Fixture f;
    f.services.otherInstance = true;
    Form_Load(f.form);
    EXPECT_TRUE(f.form.ended());
    EXPECT_TRUE(f.services.messages.empty());
    EXPECT_TRUE(f.services.setWindowPosCalls.empty());
}

TEST(Load, RunsItsStepsForAFirstCopy)
{
    Fixture f;
    Form_Load(f.form);
    EXPECT_FALSE(f.form.ended());
    ASSERT_EQ(f.services.setWindowPosCalls.size(), 1u);
    EXPECT_EQ(f.services.setWindowPosCalls[0].first, HWND_TOPMOST);
    EXPECT_EQ(f.services.setWindowPosCalls[0].second, 0x13u);
    EXPECT_TRUE(f.form.window().topMost());
    EXPECT_EQ(f.services.randomizeCalls, 1);
    for (const FillCounters& counters : f.form.handlerState().fill) {
        EXPECT_EQ(counters.fillCell, -1);
        EXPECT_EQ(counters.fillDay, 0);
    }
    EXPECT_EQ(f.form.window().rect(), (Rect{0, 0, 15360, 11520}));
}

TEST(CheckCommandLine, Switches)
{
    struct Case {
        const char* arguments;
        bool ends;
        bool message;
    };
    // Spaces around a switch and its letter case do not matter. "/c" ends after a message and "/p"
    // ends without one, even with a number behind it. "/c:123" is not taken for "/c", so the
    // calendar is shown as for any unknown text.
    const Case cases[] = {
        {"", false, false},       {"/s", false, false},   {" /S ", false, false},  {"/c", true, true},
        {"/C", true, true},       {"  /c  ", true, true}, {"/p 123", true, false}, {"/P", true, false},
        {"/c:123", false, false}, {"/x", false, false},   {"hello", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        Fixture f;
        f.services.arguments = c.arguments;
        EXPECT_EQ(commandLineShowsCalendar(c.arguments), !c.ends);
        CheckCommandLine(f.form);
        EXPECT_EQ(f.form.ended(), c.ends);
        // ASSERT, because messages[0] is read next and would be out of range in an empty list.
        ASSERT_EQ(f.services.messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(f.services.messages[0].text, "Конфигурации не требуется!");
            EXPECT_EQ(f.services.messages[0].flags, 0);
            EXPECT_EQ(f.services.messages[0].title, "");
        }
    }
}

TEST(Exit, ClickKeyAndCloseStopTheMusicAndEnd)
{
    struct Case {
        const char* name;
        void (*event)(Form&);
        std::size_t stops;
    };
    // A click or a character key sends the stop command twice, closing the window once. The end
    // itself is counted once in all three cases.
    const Case cases[] = {
        {"background click", [](Form& form) { Form_Click(form); }, 2},
        {"character key", [](Form& form) { Form_KeyPress(form, 'x'); }, 2},
        {"window closed", [](Form& form) { Form_Unload(form); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.form.handlerState().musicFile = "muz\\orevin.mid";
        // The stop command is made to fail. The program ends all the same, and the result is kept
        // as text in mciReply.
        f.services.mciResult = 263;
        c.event(f.form);
        EXPECT_TRUE(f.form.ended());
        EXPECT_EQ(f.services.endCalls, 1);
        EXPECT_EQ(f.services.mciCommands, std::vector<std::string>(c.stops, "stop \"muz\\orevin.mid\""));
        EXPECT_EQ(f.form.handlerState().mciReply, "263");

        // Once ended, nothing more happens.
        Form_Click(f.form);
        Timer_Timer(f.form, Timer1);
        EXPECT_EQ(f.services.mciCommands.size(), c.stops);
        EXPECT_EQ(f.form.handlerState().fill[0].fillDay, 0);
    }
}

// With no music file set, no stop command goes out, so mciReply keeps its earlier text.
TEST(Exit, WithoutMusicSendsNothing)
{
    Fixture f;
    f.form.handlerState().mciReply = "kept";
    Form_KeyPress(f.form, 13);
    EXPECT_TRUE(f.form.ended());
    EXPECT_TRUE(f.services.mciCommands.empty());
    EXPECT_EQ(f.form.handlerState().mciReply, "kept");
}

// Only a character, through Form_KeyPress, ends the program. Key down and key up do not, which
// lets F10 be held for the prayer.
TEST(Exit, OtherKeysDoNotEnd)
{
    Fixture f;
    for (int key : {37, 16, 116, 121}) { // Left, Shift, F5, F10
        Form_KeyDown(f.form, key, 0);
        Form_KeyUp(f.form, key, 0);
    }
    EXPECT_FALSE(f.form.ended());
}
