/*
 * Checks that only regular files open, directly or through a link, and that whole-file reads
 * respect a size bound. Refusals come back as an empty optional. The later tests look at the
 * opened object itself: its recorded size, and the descriptor that release hands over.
 */
#include "platform/RegularFile.h"
#include "support/HostileEntries.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orevin;
using namespace orevin::testing;

namespace fs = std::filesystem;

TEST(RegularFile, NothingButARegularFileOpens)
{
    for (const HostileEntry& entry : hostileEntries) {
        SCOPED_TRACE(entry.name);
        TempFolder temp;
        const fs::path at = temp.path() / "name.txt";
        entry.make(at);
        // Opening a pipe for reading normally waits for a writer, so the watchdog has to be
        // running before the first open.
        PipeWatchdog watchdog(temp.path());
        EXPECT_FALSE(RegularFile::open(at).has_value());
        EXPECT_FALSE(readRegularFile(at, 1 << 20).has_value());
        EXPECT_FALSE(watchdog.blocked()) << "the open waited for a writer";
    }
}

TEST(RegularFile, ReadsWholeFilesUpToTheBound)
{
    // The explicit length keeps all six bytes; built from the pointer alone, the string would end
    // at the first NUL and hold just "a".
    const std::string nulBytes("a\0b\0\0c", 6);
    std::string randomBytes;
    // Unsigned multiplication wraps, so the bytes are well defined and the same on every run.
    for (unsigned i = 0; i < 5000; ++i)
        randomBytes.push_back(static_cast<char>((i * 2654435761u) >> 13));
    struct Case {
        const char* name;
        std::string content;
        std::size_t bound;
        bool read;
    };
    // The bound is inclusive: ten bytes pass a bound of 10, while eleven are refused outright
    // rather than cut short.
    const Case cases[] = {
        {"empty", "", 10, true},
        {"NUL bytes kept", nulBytes, 10, true},
        {"random bytes", randomBytes, 5000, true},
        {"exactly the bound", "0123456789", 10, true},
        {"one byte over the bound", "0123456789A", 10, false},
        {"over a zero bound", "x", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        writeBytes(temp.path() / "f", c.content);
        const auto got = readRegularFile(temp.path() / "f", c.bound);
        ASSERT_EQ(got.has_value(), c.read);
        if (c.read) {
            EXPECT_EQ(*got, c.content);
        }
        // Reached through a link, a regular file is read as well.
        fs::create_symlink(temp.path() / "f", temp.path() / "link");
        // Compares whole optionals, so a file refused directly must be refused through the link
        // too.
        EXPECT_EQ(readRegularFile(temp.path() / "link", c.bound), got);
    }
}

TEST(RegularFile, AHugeSparseFileIsRefusedWithoutReadingIt)
{
    TempFolder temp;
    const fs::path huge = temp.path() / "huge";
    writeBytes(huge, "x");
    fs::resize_file(huge, std::uintmax_t{1} << 40); // a terabyte of holes
    EXPECT_FALSE(readRegularFile(huge, 64 << 20).has_value());
    // Opening sets no size limit; the bound belongs to readRegularFile, so the same file opens
    // here and reports its full size.
    const auto opened = RegularFile::open(huge);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->sizeWhenOpened(), std::uint64_t{1} << 40);
}

TEST(RegularFile, DescriptorBlocksOnReadsAndClosesOnExec)
{
    TempFolder temp;
    writeBytes(temp.path() / "f", "abc");
    auto opened = RegularFile::open(temp.path() / "f");
    ASSERT_TRUE(opened.has_value());
    // From here the test owns the descriptor and has to close it.
    const int descriptor = opened->release();
    EXPECT_EQ(::fcntl(descriptor, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_NE(::fcntl(descriptor, F_GETFD) & FD_CLOEXEC, 0);
    char bytes[8];
    EXPECT_EQ(::read(descriptor, bytes, sizeof bytes), 3);
    ::close(descriptor);
    EXPECT_FALSE(opened->read(bytes, sizeof bytes).has_value()) << "released, it reads no more";
}

TEST(RegularFile, UnreadableFileIsAbsent)
{
    // Root bypasses permission bits, so the refusal could not be observed.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads a file of mode 000";
    TempFolder temp;
    writeBytes(temp.path() / "f", "abc");
    fs::permissions(temp.path() / "f", fs::perms::none);
    EXPECT_FALSE(readRegularFile(temp.path() / "f", 10).has_value());
}
