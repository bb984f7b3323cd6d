/*
 * Checks how Windows-style paths and patterns map onto Linux folders, and which entry a listing
 * returns first. PathRoots supplies the folder for relative names and the one that stands for
 * drive C. The listing tests fill a temporary tree, then compare the name found and the error: 53
 * when nothing matches, 76 when the folder part is no folder.
 */
#include "platform/Paths.h"
#include "support/HostileEntries.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace orevin;
using orevin::testing::TempFolder;

namespace fs = std::filesystem;

TEST(Paths, ResolvesWindowsForms)
{
    const PathRoots roots{"/home/u/work", "/srv/drive_c"};
    struct Case {
        const char* windows;
        const char* linux;
    };
    // Runs of separators collapse, so a/b\\c ends in a/b/c. A leading backslash without a drive
    // goes to the C root, and a drive other than C gives an empty path.
    const Case cases[] = {
        {"Data\\orevin.jpg", "/home/u/work/Data/orevin.jpg"},
        {"muz\\orevin.*", "/home/u/work/muz/orevin.*"},
        {"C:\\Program Files\\Варлон\\Оревин", "/srv/drive_c/Program Files/Варлон/Оревин"},
        {"c:\\x", "/srv/drive_c/x"},
        {"\\rooted\\on C", "/srv/drive_c/rooted/on C"},
        {"a/b\\\\c", "/home/u/work/a/b/c"},
        {"D:\\elsewhere", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveWindowsPath(c.windows, roots).string(), c.linux) << c.windows;
}

TEST(Paths, ListingMatchesWithoutCaseSkipsHiddenAndTakesByteOrder)
{
    TempFolder temp;
    const PathRoots roots{temp.path(), temp.path() / "c"};
    fs::create_directories(temp.path() / "muz" / "orevin.dir");
    for (const char* name : {"orevin.wav", "Orevin.MID", ".orevin.aaa", "other.mid", "orevin.mp3"})
        std::ofstream(temp.path() / "muz" / name) << "x";

    struct Case {
        const char* name;
        const char* pattern;
        ListFilter filter;
        const char* first;
        int error;
    };
    // The pattern muz\orevin.* fits three files in any case; byte order puts O (0x4F) before o
    // (0x6F), so Orevin.MID wins. Only orevin.dir fits orevin.d*, so there the filter alone
    // decides between a name and 53.
    const Case cases[] = {
        {"capitals sort first", "muz\\orevin.*", ListFilter::FilesOnly, "Orevin.MID", 0},
        {"exact name in other case", "muz\\OREVIN.WAV", ListFilter::FilesOnly, "orevin.wav", 0},
        {"folders only with their filter", "muz\\orevin.d*", ListFilter::FilesOnly, "", 53},
        {"folder listed", "muz\\orevin.d*", ListFilter::FilesAndDirectories, "orevin.dir", 0},
        {"hidden never", "muz\\.orevin.*", ListFilter::FilesAndDirectories, "", 53},
        {"no such folder", "nothere\\orevin.*", ListFilter::FilesOnly, "", 76},
        {"question mark", "muz\\orevin.mp?", ListFilter::FilesOnly, "orevin.mp3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ListResult found = listFirstMatch(c.pattern, c.filter, roots);
        EXPECT_EQ(found.firstName, c.first);
        EXPECT_EQ(found.error, c.error);
    }
}

// Listings read names and types only: a pipe, a device or a link loop among the
// entries, or in place of the folder, is neither opened nor waited on, and
// none of them counts as a file or a folder.
TEST(Paths, ListingOpensNoEntryItLists)
{
    for (const orevin::testing::HostileEntry& entry : orevin::testing::hostileEntries) {
        SCOPED_TRACE(entry.name);
        TempFolder temp;
        const PathRoots roots{temp.path(), temp.path() / "c"};
        fs::create_directories(temp.path() / "muz");
        entry.make(temp.path() / "muz" / "orevin.mid");
        // The same kind of entry also stands where a folder is expected, for the data\* listing
        // below.
        entry.make(temp.path() / "data");
        orevin::testing::PipeWatchdog watchdog(temp.path());

        std::error_code ec;
        // Asked with an error code, so a link loop yields false instead of throwing. The answer
        // sets what the later listings should return.
        const bool folderLike = fs::is_directory(temp.path() / "muz" / "orevin.mid", ec);
        const ListResult files = listFirstMatch("muz\\orevin.*", ListFilter::FilesOnly, roots);
        EXPECT_EQ(files.firstName, "");
        EXPECT_EQ(files.error, 53);
        const ListResult any = listFirstMatch("muz\\orevin.*", ListFilter::FilesAndDirectories, roots);
        EXPECT_EQ(any.firstName, folderLike ? "orevin.mid" : "");
        const ListResult inside = listFirstMatch("data\\*", ListFilter::FilesAndDirectories, roots);
        // An entry that counts as a directory can be listed but holds no match, hence 53;
        // otherwise the folder itself is missing, hence 76.
        EXPECT_EQ(inside.error, folderLike ? 53 : 76);
        EXPECT_FALSE(watchdog.blocked()) << "a listing waited on a pipe";
    }
}
