#pragma once
// Opening the files the program reads (pictures, music, the name-day file) so
// that whatever lies at their paths can neither block nor crash it: a named
// pipe, a directory, a device, a symbolic link to one of these or to nowhere,
// a link loop. Only a regular file is opened, as the descriptor shows it once
// open, not as the name looked a moment earlier; anything else, and any error,
// counts as no file at all.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace orevin {

class RegularFile {
public:
    // Nothing when the path names no readable regular file. Never blocks on
    // the open: a pipe without a writer or a device that waits is given up.
    static std::optional<RegularFile> open(const std::filesystem::path& file);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    // Up to `size` bytes into `buffer`: 0 at the end of the file, nothing on
    // an error. A read that a signal interrupts is taken up again.
    std::optional<std::size_t> read(char* buffer, std::size_t size);

    // The size the file had when it was opened.
    std::uint64_t sizeWhenOpened() const { return size_; }

    // The descriptor, still owned by this file.
    int descriptor() const { return descriptor_; }

    // Hands the descriptor over to a new owner, who closes it.
    int release();

private:
    RegularFile(int descriptor, std::uint64_t size) : descriptor_(descriptor), size_(size) {}

    int descriptor_ = -1;
    std::uint64_t size_ = 0;
};

// The whole content of a readable regular file of at most maxBytes bytes;
// nothing for anything else, a larger file included.
std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

} // namespace orevin
