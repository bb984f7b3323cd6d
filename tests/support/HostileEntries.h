#pragma once
// Whatever may lie at a path the program reads instead of the file it expects:
// each row makes one kind of entry that is no readable regular file. A reader
// that opens such an entry carelessly hangs (a pipe without a writer, a device
// without end) or fails (a directory, a loop of links).

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orevin::testing {

struct HostileEntry {
    const char* name;
    void (*make)(const std::filesystem::path& at);
};

namespace hostile {

inline void fifo(const std::filesystem::path& at)
{
    ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0) << at;
}
inline void directory(const std::filesystem::path& at)
{
    std::filesystem::create_directory(at);
}
inline void linkTo(const std::filesystem::path& at, const std::filesystem::path& target)
{
    std::filesystem::create_symlink(target, at);
}
inline void linkToZeroDevice(const std::filesystem::path& at)
{
    linkTo(at, "/dev/zero");
}
inline void linkToNullDevice(const std::filesystem::path& at)
{
    linkTo(at, "/dev/null");
}
inline void danglingLink(const std::filesystem::path& at)
{
    linkTo(at, at.parent_path() / "nowhere" / "at-all");
}
inline void linkLoop(const std::filesystem::path& at)
{
    linkTo(at, at.string() + ".other");
    linkTo(at.string() + ".other", at);
}
inline void linkToFifo(const std::filesystem::path& at)
{
    fifo(at.string() + ".fifo");
    linkTo(at, at.string() + ".fifo");
}
inline void linkToDirectory(const std::filesystem::path& at)
{
    directory(at.string() + ".dir");
    linkTo(at, at.string() + ".dir");
}

} // namespace hostile

inline constexpr HostileEntry hostileEntries[] = {
    {"named pipe", hostile::fifo},
    {"directory", hostile::directory},
    {"link to /dev/zero", hostile::linkToZeroDevice},
    {"link to /dev/null", hostile::linkToNullDevice},
    {"dangling link", hostile::danglingLink},
    {"link loop", hostile::linkLoop},
    {"link to a named pipe", hostile::linkToFifo},
    {"link to a directory", hostile::linkToDirectory},
};

// Opens the writing end of any named pipe in `folder` that a reader still waits
// on after a few seconds, so a reader that blocked on its open comes free and
// the test can fail instead of hanging. blocked() tells whether it had to.
class PipeWatchdog {
public:
    explicit PipeWatchdog(std::filesystem::path folder) : folder_(std::move(folder)), thread_([this] { watch(); }) {}
    ~PipeWatchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    bool blocked() const { return blocked_; }

private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!done_) {
            if (wake_.wait_for(lock, std::chrono::seconds(3), [this] { return done_; }))
                return;
            std::error_code ec;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, ec)) {
                std::error_code typeError;
                if (!entry.is_fifo(typeError))
                    continue;
                // Without a waiting reader this open fails at once and does nothing.
                const int writer = ::open(entry.path().c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (writer >= 0) {
                    blocked_ = true;
                    ::close(writer);
                }
            }
        }
    }

    std::filesystem::path folder_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> blocked_ = false;
    std::thread thread_;
};

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace orevin::testing
