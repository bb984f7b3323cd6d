// Windows-form paths and pattern listings: any text resolves under one of the
// two roots or to nothing, and a listing answers without throwing, with a name
// only when it found one.

#include "platform/Paths.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// A small tree to list: files, a folder, a hidden file and a named pipe; in
// the folder the run is started from (scripts/fuzz.sh: the build folder), so
// nothing is left outside it.
const orevin::PathRoots& fixtureRoots()
{
    static const orevin::PathRoots roots = [] {
        const fs::path base = fs::current_path() / "fuzz-paths-fixture";
        std::error_code ec;
        fs::create_directories(base / "cur/muz/orevin.dir", ec);
        fs::create_directories(base / "drive_c/Program Files/Варлон/Оревин", ec);
        for (const char* name : {"cur/muz/orevin.mid", "cur/muz/Orevin.WAV", "cur/muz/.hidden", "cur/Data/name.txt"})
            std::ofstream(base / name) << "x";
        const fs::path pipe = base / "cur/muz/orevin.fifo";
        if (!fs::exists(pipe, ec))
            ::mkfifo(pipe.c_str(), 0600);
        return orevin::PathRoots{base / "cur", base / "drive_c"};
    }();
    return roots;
}

bool startsWith(const fs::path& path, const fs::path& root)
{
    return path.native().compare(0, root.native().size(), root.native()) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const orevin::PathRoots& roots = fixtureRoots();

    const fs::path resolved = orevin::resolveWindowsPath(text, roots);
    if (!resolved.empty() && !startsWith(resolved, roots.currentDir) && !startsWith(resolved, roots.driveC))
        std::abort();

    for (auto filter : {orevin::ListFilter::FilesOnly, orevin::ListFilter::FilesAndDirectories}) {
        const orevin::ListResult found = orevin::listFirstMatch(text, filter, roots);
        if (found.error != 0 && found.error != 53 && found.error != 76)
            std::abort();
        if (found.firstName.empty() != (found.error != 0))
            std::abort();
        if (!found.firstName.empty() && (found.firstName.front() == '.' || found.firstName == "orevin.fifo"))
            std::abort();
    }
    return 0;
}
