#include "platform/InstanceLock.h"
#include "support/HostileEntries.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace orevin;
using namespace orevin::testing;

namespace fs = std::filesystem;

namespace {

mode_t modeOf(const fs::path& path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777;
}

TEST(InstanceLock, FoldersFromTheEnvironment)
{
    struct Case {
        const char* name;
        const char* runtime;
        const char* dataHome;
        const char* home;
        std::vector<std::pair<const char*, bool>> folders;
    };
    const Case cases[] = {
        {"runtime folder, then the home",
         "/run/user/7",
         nullptr,
         "/home/u",
         {{"/run/user/7", false}, {"/home/u/.local/share/orevin", true}}},
        {"data home in place of the home",
         "/run/user/7",
         "/data",
         "/home/u",
         {{"/run/user/7", false}, {"/data/orevin", true}}},
        {"no runtime folder", nullptr, nullptr, "/home/u", {{"/home/u/.local/share/orevin", true}}},
        {"empty and relative values name nothing", "", "rel", "home/u", {}},
        {"no HOME", "/run/user/7", nullptr, nullptr, {{"/run/user/7", false}}},
        {"nothing at all", nullptr, nullptr, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<LockFolder> folders = instanceLockFolders(c.runtime, c.dataHome, c.home);
        ASSERT_EQ(folders.size(), c.folders.size());
        for (std::size_t i = 0; i < folders.size(); ++i) {
            EXPECT_EQ(folders[i].path, c.folders[i].first);
            EXPECT_EQ(folders[i].createPrivate, c.folders[i].second);
        }
    }
}

TEST(InstanceLock, OneHolderAtATimeAndAPrivateFile)
{
    TempFolder temp;
    const std::vector<LockFolder> folders{{temp.path(), false}};
    InstanceLock first;
    ASSERT_EQ(first.take(folders), LockResult::Taken);
    EXPECT_EQ(modeOf(temp.path() / instanceLockName), 0600u);

    InstanceLock second;
    EXPECT_EQ(second.take(folders), LockResult::HeldByAnother);
    EXPECT_FALSE(second.held());

    first.release();
    EXPECT_EQ(second.take(folders), LockResult::Taken);
}

// Locks of other names (the music's, one copy per host window) hold apart
// from each other; a wait for a held lock ends when its holder lets go.
TEST(InstanceLock, NamesHoldApartAndAWaitEndsWithTheHolder)
{
    TempFolder temp;
    const std::vector<LockFolder> folders{{temp.path(), false}};
    InstanceLock program;
    InstanceLock music;
    ASSERT_EQ(program.take(folders), LockResult::Taken);
    ASSERT_EQ(music.take(folders, musicLockName), LockResult::Taken);
    EXPECT_EQ(modeOf(temp.path() / musicLockName), 0600u);

    InstanceLock secondMusic;
    EXPECT_EQ(secondMusic.take(folders, musicLockName), LockResult::HeldByAnother);

    std::thread letGo([&music] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        music.release();
    });
    EXPECT_EQ(secondMusic.take(folders, musicLockName, std::chrono::seconds(5)), LockResult::Taken);
    letGo.join();
}

// The lock goes with its process, however that ends.
TEST(InstanceLock, ALockOfAKilledProcessIsFree)
{
    TempFolder temp;
    const std::vector<LockFolder> folders{{temp.path(), false}};
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        InstanceLock held;
        const char taken = held.take(folders) == LockResult::Taken ? 1 : 0;
        [[maybe_unused]] const auto written = ::write(ready[1], &taken, 1);
        ::pause();
        ::_exit(0);
    }
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 1);
    InstanceLock mine;
    EXPECT_EQ(mine.take(folders), LockResult::HeldByAnother);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(fs::exists(temp.path() / instanceLockName)) << "a killed copy removes nothing";
    EXPECT_EQ(mine.take(folders), LockResult::Taken);
    mine.release();
    EXPECT_FALSE(fs::exists(temp.path() / instanceLockName)) << "the file it left was taken over and removed";
    ::close(ready[0]);
    ::close(ready[1]);
}

std::vector<fs::path> entriesOf(const fs::path& folder)
{
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        entries.push_back(entry.path().filename());
    return entries;
}

// Copies that come and go, one per host window, leave no file behind: not
// the one that held a lock, nor one that found it held.
TEST(InstanceLock, ALockLetGoLeavesNothingBehind)
{
    TempFolder temp;
    const std::vector<LockFolder> folders{{temp.path() / "home/.local/share/orevin", true}};
    for (int window = 0; window < 5; ++window) {
        const std::string name = "orevin-window-0x" + std::to_string(window) + ".lock";
        InstanceLock copy;
        ASSERT_EQ(copy.take(folders, name), LockResult::Taken);
        InstanceLock another;
        EXPECT_EQ(another.take(folders, name), LockResult::HeldByAnother);
        EXPECT_EQ(entriesOf(folders[0].path), std::vector<fs::path>{name});
        if (window % 2 == 0)
            copy.release();
    }
    EXPECT_EQ(entriesOf(folders[0].path), std::vector<fs::path>{}) << "let go or destroyed, every file is gone";
}

// A copy that opened the file just before its holder removed it and let go
// must not hold a lock on that removed file: the next copy would make a new
// one at the path and run beside it.
TEST(InstanceLock, AWaitThatOutlivesTheHoldersFileTakesTheNewOne)
{
    TempFolder temp;
    const std::vector<LockFolder> folders{{temp.path(), false}};
    InstanceLock holder;
    ASSERT_EQ(holder.take(folders), LockResult::Taken);

    InstanceLock waiter;
    std::thread letGo([&holder] {
        // Well after the waiter has opened the holder's file and found it locked.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder.release();
    });
    EXPECT_EQ(waiter.take(folders, instanceLockName, std::chrono::seconds(5)), LockResult::Taken);
    letGo.join();

    InstanceLock third;
    EXPECT_EQ(third.take(folders), LockResult::HeldByAnother) << "two copies would run";
    EXPECT_TRUE(fs::exists(temp.path() / instanceLockName));
}

// Many copies taking and letting go of one lock at once: never two holders.
TEST(InstanceLock, CopiesComingAndGoingNeverHoldItTogether)
{
    TempFolder temp;
    const std::vector<LockFolder> folders{{temp.path(), false}};
    std::atomic<int> holders = 0;
    std::atomic<int> mostAtOnce = 0;
    std::atomic<int> taken = 0;
    constexpr int copyCount = 4;
    std::vector<std::thread> copies;
    copies.reserve(copyCount);
    for (int copy = 0; copy < copyCount; ++copy) {
        copies.emplace_back([&] {
            for (int turn = 0; turn < 100; ++turn) {
                InstanceLock lock;
                if (lock.take(folders, instanceLockName, std::chrono::seconds(10)) != LockResult::Taken)
                    continue;
                ++taken;
                const int now = ++holders;
                int most = mostAtOnce;
                while (now > most && !mostAtOnce.compare_exchange_weak(most, now)) {
                }
                std::this_thread::yield();
                --holders;
            }
        });
    }
    for (std::thread& copy : copies)
        copy.join();
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_EQ(taken, 400);
    EXPECT_FALSE(fs::exists(temp.path() / instanceLockName));
}

// What stands at the path when the lock is let go is removed only when it is
// still the locked file: a file put in its place is the user's.
TEST(InstanceLock, ReleaseRemovesOnlyItsOwnFile)
{
    TempFolder temp;
    const std::vector<LockFolder> folders{{temp.path(), false}};
    InstanceLock lock;
    ASSERT_EQ(lock.take(folders), LockResult::Taken);
    std::ofstream(temp.path() / "replacement") << "keep";
    fs::rename(temp.path() / "replacement", temp.path() / instanceLockName);
    lock.release();
    std::ifstream kept(temp.path() / instanceLockName);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
}

// Whatever is planted at the lock's path is neither followed nor opened as the
// lock: the next folder is taken, and without one the program runs unlocked.
TEST(InstanceLock, AnEntryPlantedAtItsPathIsPassedOver)
{
    for (const HostileEntry& entry : hostileEntries) {
        SCOPED_TRACE(entry.name);
        TempFolder temp;
        fs::create_directory(temp.path() / "runtime");
        entry.make(temp.path() / "runtime" / instanceLockName);
        PipeWatchdog watchdog(temp.path());
        const LockFolder runtime{temp.path() / "runtime", false};
        const LockFolder fallback{temp.path() / "home/.local/share/orevin", true};

        InstanceLock alone;
        EXPECT_EQ(alone.take({runtime}), LockResult::NotPossible);
        InstanceLock lock;
        EXPECT_EQ(lock.take({runtime, fallback}), LockResult::Taken);
        EXPECT_TRUE(fs::is_regular_file(fallback.path / instanceLockName));
        EXPECT_FALSE(watchdog.blocked());
    }

    // A link to a file that is not there yet: the file is not made.
    TempFolder temp;
    fs::create_symlink(temp.path() / "target", temp.path() / instanceLockName);
    InstanceLock lock;
    EXPECT_EQ(lock.take({{temp.path(), false}}), LockResult::NotPossible);
    EXPECT_FALSE(fs::exists(temp.path() / "target"));

    // A link to a file of the user's: the file is left as it was.
    std::ofstream(temp.path() / "precious") << "keep";
    fs::remove(temp.path() / instanceLockName);
    fs::create_symlink(temp.path() / "precious", temp.path() / instanceLockName);
    EXPECT_EQ(lock.take({{temp.path(), false}}), LockResult::NotPossible);
    std::ifstream precious(temp.path() / "precious");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(precious), {}), "keep");
}

TEST(InstanceLock, FolderThatCannotHoldALockIsPassedOver)
{
    TempFolder temp;
    std::ofstream(temp.path() / "a-file") << "x";
    const LockFolder fallback{temp.path() / "home/.local/share/orevin", true};
    struct Case {
        const char* name;
        fs::path folder;
    };
    const Case cases[] = {
        {"missing folder", temp.path() / "missing"},
        {"a file, not a folder", temp.path() / "a-file"},
        {"not writable even for root", "/proc/self"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstanceLock lock;
        EXPECT_EQ(lock.take({{c.folder, false}}), LockResult::NotPossible);
        EXPECT_EQ(lock.take({{c.folder, false}, fallback}), LockResult::Taken);
    }
    EXPECT_EQ(modeOf(fallback.path), 0700u) << "the fallback folder is the user's alone";
}

} // namespace
