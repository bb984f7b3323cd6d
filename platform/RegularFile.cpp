#include "platform/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace orevin {

std::optional<RegularFile> RegularFile::open(const std::filesystem::path& file)
{
    if (file.empty())
        return std::nullopt;
    // Without O_NONBLOCK the open of a pipe waits for a writer that never comes.
    int descriptor;
    do {
        descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    const int flags = ::fstat(descriptor, &status) == 0 ? ::fcntl(descriptor, F_GETFL) : -1;
    if (flags < 0 || !S_ISREG(status.st_mode) || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(descriptor);
        return std::nullopt;
    }
    return RegularFile(descriptor, static_cast<std::uint64_t>(status.st_size));
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), size_(other.size_)
{
}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    if (this != &other) {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        size_ = other.size_;
    }
    return *this;
}

RegularFile::~RegularFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

std::optional<std::size_t> RegularFile::read(char* buffer, std::size_t size)
{
    if (descriptor_ < 0)
        return std::nullopt;
    ssize_t got;
    do {
        got = ::read(descriptor_, buffer, size);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        return std::nullopt;
    return static_cast<std::size_t>(got);
}

int RegularFile::release()
{
    return std::exchange(descriptor_, -1);
}

std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::size_t maxBytes)
{
    std::optional<RegularFile> opened = RegularFile::open(file);
    if (!opened || opened->sizeWhenOpened() > maxBytes)
        return std::nullopt;
    std::string content;
    content.resize(static_cast<std::size_t>(opened->sizeWhenOpened()));
    std::size_t filled = 0;
    // One byte past the bound tells a file that has grown since it was opened.
    for (;;) {
        if (filled == content.size()) {
            if (content.size() > maxBytes)
                return std::nullopt;
            content.resize(std::min(maxBytes + 1, std::max<std::size_t>(content.size() * 2, 4096)));
        }
        const std::optional<std::size_t> got = opened->read(content.data() + filled, content.size() - filled);
        if (!got)
            return std::nullopt;
        if (*got == 0)
            break;
        filled += *got;
    }
    if (filled > maxBytes)
        return std::nullopt;
    content.resize(filled);
    return content;
}

} // namespace orevin
