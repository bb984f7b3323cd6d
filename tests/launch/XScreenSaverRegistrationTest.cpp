#include "launch/XScreenSaverPrograms.h"
#include "launch/XScreenSaverRegistration.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

using namespace orevin::launch;
namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

mode_t permissions(const fs::path& path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

const std::string userFile = "# mine\nlock:\tTrue\nprograms: \\\n  maze --root \\n\\\n\ntimeout: 0:05:00\n";

struct Home {
    orevin::testing::TempFolder temp;
    fs::path file = temp.path() / ".xscreensaver";
    fs::path backup = temp.path() / ".xscreensaver.bak";
};

} // namespace

TEST(XScreenSaverRegistration, ChangesAnExistingFileOnceAndKeepsTheOldOne)
{
    Home home;
    write(home.file, userFile);
    ::chmod(home.file.c_str(), 0600);

    const Registration first = registerInXScreenSaver(home.temp.path());
    EXPECT_TRUE(first.error.empty()) << first.error;
    EXPECT_TRUE(first.added);
    EXPECT_EQ(first.file, home.file);
    EXPECT_EQ(first.backup, home.backup);
    EXPECT_EQ(contents(home.file), addToProgramsList(userFile).text);
    EXPECT_EQ(contents(home.backup), userFile);
    EXPECT_EQ(permissions(home.file), 0600u) << "a private file stays private";
    EXPECT_EQ(permissions(home.backup), 0600u);

    const std::string afterFirst = contents(home.file);
    write(home.backup, "older backup");
    const Registration second = registerInXScreenSaver(home.temp.path());
    EXPECT_TRUE(second.error.empty()) << second.error;
    EXPECT_FALSE(second.added);
    EXPECT_FALSE(second.backup);
    EXPECT_EQ(contents(home.file), afterFirst);
    EXPECT_EQ(contents(home.backup), "older backup") << "a run that changes nothing leaves the backup alone";
    EXPECT_EQ(std::distance(fs::directory_iterator(home.temp.path()), fs::directory_iterator()), 2)
        << "no temporary file is left";
}

TEST(XScreenSaverRegistration, CreatesAMissingFileWithoutABackup)
{
    Home home;
    const Registration registration = registerInXScreenSaver(home.temp.path());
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

    const Registration registration = registerInXScreenSaver(home.temp.path());
    EXPECT_TRUE(registration.added);
    EXPECT_TRUE(fs::is_symlink(home.file));
    EXPECT_EQ(contents(dotfiles / "xscreensaver"), addToProgramsList(userFile).text);
    EXPECT_EQ(contents(dotfiles / "xscreensaver.bak"), userFile);
}

TEST(XScreenSaverRegistration, AFileThatCannotBeWrittenIsAnError)
{
    Home home;
    const fs::path notAFolder = home.temp.path() / "home";
    write(notAFolder, "a file where the home folder should be");
    const Registration registration = registerInXScreenSaver(notAFolder);
    EXPECT_FALSE(registration.added);
    EXPECT_NE(registration.error.find((notAFolder / ".xscreensaver").string()), std::string::npos)
        << registration.error;
    EXPECT_EQ(contents(notAFolder), "a file where the home folder should be");
}
