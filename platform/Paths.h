#pragma once
// The program's paths keep their Windows form ("Data\orevin.jpg",
// "C:\Program Files\Варлон\Оревин"); this is where they become Linux paths.
//
// - the backslash separates (a forward slash is taken as well);
// - a relative path is against the current directory;
// - the drive "C:" is the folder named by OREVIN_DRIVE_C, or, when that is
//   unset or empty, ~/.local/share/orevin/drive_c;
// - any other drive letter names no folder: such a path matches nothing.

#include <filesystem>
#include <string>
#include <string_view>

namespace orevin {

struct PathRoots {
    std::filesystem::path currentDir;
    std::filesystem::path driveC;
};

// Roots of the running process: its current directory and drive C from the environment.
PathRoots processPathRoots();

// Empty when the path names a drive that has no folder here.
std::filesystem::path resolveWindowsPath(std::string_view windowsPath, const PathRoots& roots);

enum class ListFilter {
    FilesOnly,           // plain files
    FilesAndDirectories, // plain files and directories
};

// The error numbers of a listing, as the program's file calls have always
// numbered them.
inline constexpr int errFileNotFound = 53;
inline constexpr int errPathNotFound = 76;

struct ListResult {
    std::string firstName; // bare name of the first match, empty when none
    int error = 0;         // 0, errFileNotFound or errPathNotFound
};

// Lists the entries whose name matches the last component of the path ('*' and
// '?' are wildcards) inside the folder the rest of the path names. Names match
// without regard to letter case, as on the file system the paths come from.
// A name beginning with a dot is hidden and never listed. Matches are taken in
// ascending order of their UTF-8 bytes, so the first match does not depend on
// the order the file system happens to keep. Never throws.
ListResult listFirstMatch(std::string_view windowsPattern, ListFilter filter, const PathRoots& roots);

} // namespace orevin
