#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace orevin::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device seed;
        path_ =
            std::filesystem::temp_directory_path() / ("orevin-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
        // The user's alone, as a runtime folder must be for Qt to take it.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace orevin::testing
