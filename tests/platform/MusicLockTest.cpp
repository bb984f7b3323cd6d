/*
 * Checks that one lock file has a single holder at a time, first between two objects in one
 * process, then between a parent and its forked child. Each test takes its path from its own
 * TempFolder.
 */
#include "platform/MusicLock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using orevin::MusicLock;
using orevin::testing::TempFolder;

TEST(MusicLock, OneHolderAtATime)
{
    TempFolder folder;
    const auto file = folder.path() / "orevin-music.lock";
    // Built before the holder, so it is refused while first lives and succeeds once first's
    // destructor has run.
    MusicLock second(file);
    {
        MusicLock first(file);
        EXPECT_TRUE(first.tryTake());
        EXPECT_TRUE(first.tryTake()) << "the holder asks again";
        EXPECT_FALSE(second.tryTake());
        EXPECT_FALSE(second.tryTake()) << "still held";
    }
    EXPECT_TRUE(second.tryTake()) << "the holder is gone";
}

TEST(MusicLock, AKilledHolderLetsGo)
{
    TempFolder folder;
    const auto file = folder.path() / "orevin-music.lock";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        MusicLock lock(file);
        const char taken = lock.tryTake() ? 1 : 0;
        // Written only after the attempt, so the parent's read cannot return before the outcome is
        // settled.
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &taken, 1);
        ::pause();
        ::_exit(0);
    }
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 1);
    MusicLock lock(file);
    EXPECT_FALSE(lock.tryTake()) << "another process holds it";

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // waitpid has returned, so the child is gone; asking right after kill would race with its
    // death.
    EXPECT_TRUE(lock.tryTake());
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(MusicLock, NoFolderIsNoLock)
{
    TempFolder folder;
    MusicLock lock(folder.path() / "missing" / "orevin-music.lock");
    EXPECT_FALSE(lock.tryTake());
}
