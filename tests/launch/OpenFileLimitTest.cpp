/*
 * Checks how the program fits itself to the limit on open files: how many pool threads it allows,
 * whether there is room for music or for starting at all, and the raising of the soft limit.
 */
#include "launch/OpenFileLimit.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>

using namespace orevin::launch;

TEST(OpenFileLimit, QtsPoolKeepsToTheDescriptorsLeft)
{
    struct Case {
        const char* name;
        std::uint64_t limit;
        int ideal;
        int threads;
    };
    // The expected counts follow from keeping 64 descriptors back: 68 leaves 4 threads, 64 leaves
    // none and is lifted to 1. Limits under 64 must not wrap round in the unsigned subtraction,
    // and RLIM_INFINITY must be capped before it becomes an int.
    const Case cases[] = {
        {"a usual limit: a thread per core", 1024, 15, 15},
        {"no limit at all", RLIM_INFINITY, 15, 15},
        {"a few left over the program's own", 68, 15, 4},
        {"just the program's own: one thread", 64, 15, 1},
        {"ulimit -n 16: one thread", 16, 15, 1},
        {"a limit of none: still one", 0, 15, 1},
        {"a machine of one core", 1024, 1, 1},
        {"no core count known", 1024, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(poolThreadsUnder(c.limit, c.ideal), c.threads);
    }
}

TEST(OpenFileLimit, TheMusicNeedsRoomOfItsOwn)
{
    EXPECT_TRUE(musicFitsUnder(1024));
    EXPECT_TRUE(musicFitsUnder(64));
    EXPECT_FALSE(musicFitsUnder(63));
    EXPECT_FALSE(musicFitsUnder(16));
}

// The test's own process holds its standard descriptors, at least.
TEST(OpenFileLimit, TooFewFreeDescriptorsRefuseTheStart)
{
    EXPECT_TRUE(roomToStart(1024));
    EXPECT_TRUE(roomToStart(RLIM_INFINITY));
    EXPECT_FALSE(roomToStart(12));
    EXPECT_FALSE(roomToStart(3));
}

TEST(OpenFileLimit, TheSoftLimitRisesToTheHardOne)
{
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit lowered = before;
    // The soft limit may not be above the hard one, or setrlimit fails. The hard limit stays as it
    // is, since an ordinary process could not raise it again.
    lowered.rlim_cur = std::min<rlim_t>(32, before.rlim_max);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    // EXPECT from here on, so a failure still reaches the last line, which restores the limit for
    // the whole process.
    EXPECT_EQ(raiseOpenFileLimit(), before.rlim_max);
    rlimit after{};
    ::getrlimit(RLIMIT_NOFILE, &after);
    EXPECT_EQ(after.rlim_cur, before.rlim_max);
    ::setrlimit(RLIMIT_NOFILE, &before);
}
