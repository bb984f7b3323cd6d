/*
 * Turns Windows path texts into Linux paths and finds the first directory entry matching a
 * wildcard pattern. A path is split at its separators, given a starting folder from the PathRoots
 * passed in, and joined again component by component. The listing resolves its pattern the same
 * way, then scans the one folder that holds the last component. The environment is read only when
 * the roots are made.
 */
#include "platform/Paths.h"

#include <clocale>
#include <fnmatch.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace orevin {

namespace fs = std::filesystem;

namespace {

fs::path defaultDriveC()
{
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local/share/orevin/drive_c";
}

// Runs of separators count as one and leading ones vanish, so "\muz\\a.mid" gives "muz" and
// "a.mid"; a caller who cares about a leading separator must look at the text itself.
std::vector<std::string> splitComponents(std::string_view text)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == '\\' || c == '/') {
            if (!current.empty())
                parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        parts.push_back(current);
    return parts;
}

bool isDriveSpec(std::string_view part)
{
    return part.size() == 2 && part[1] == ':' &&
           ((part[0] >= 'A' && part[0] <= 'Z') || (part[0] >= 'a' && part[0] <= 'z'));
}

bool isHidden(const std::string& name)
{
    return !name.empty() && name.front() == '.';
}

// fnmatch folds letter case by the thread's locale; the names are UTF-8 and
// Cyrillic must fold too, whatever locale the process was started in.
class Utf8LocaleScope {
public:
    Utf8LocaleScope() : locale_(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr)))
    {
        if (locale_)
            previous_ = uselocale(locale_);
    }
    ~Utf8LocaleScope()
    {
        // The previous locale goes back first, because a locale still in use by the thread must
        // not be freed.
        if (locale_) {
            uselocale(previous_);
            freelocale(locale_);
        }
    }
    Utf8LocaleScope(const Utf8LocaleScope&) = delete;
    Utf8LocaleScope& operator=(const Utf8LocaleScope&) = delete;

private:
    locale_t locale_;
    locale_t previous_ = LC_GLOBAL_LOCALE;
};

bool matchesWithoutCase(const std::string& pattern, const std::string& name)
{
    return fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD | FNM_NOESCAPE) == 0;
}

} // namespace

PathRoots processPathRoots()
{
    std::error_code ec;
    PathRoots roots;
    roots.currentDir = fs::current_path(ec);
    const char* driveC = std::getenv("OREVIN_DRIVE_C");
    roots.driveC = driveC && *driveC ? fs::path(driveC) : defaultDriveC();
    return roots;
}

fs::path resolveWindowsPath(std::string_view windowsPath, const PathRoots& roots)
{
    std::vector<std::string> parts = splitComponents(windowsPath);
    fs::path result = roots.currentDir;
    std::size_t first = 0;
    if (!parts.empty() && isDriveSpec(parts.front())) {
        if (parts.front()[0] != 'C' && parts.front()[0] != 'c')
            return {};
        result = roots.driveC;
        first = 1;
    } else if (!windowsPath.empty() && (windowsPath.front() == '\\' || windowsPath.front() == '/')) {
        // A rooted path without a drive is on the current drive, which is C.
        result = roots.driveC;
    }
    // No component holds a slash, so none is absolute and /= can't replace the root gathered so
    // far. "C:\muz\a.mid" becomes driveC/muz/a.mid.
    for (std::size_t i = first; i < parts.size(); ++i)
        result /= fs::path(parts[i]);
    return result;
}

ListResult listFirstMatch(std::string_view windowsPattern, ListFilter filter, const PathRoots& roots)
{
    // Checked before resolving: an empty pattern would resolve to the root folder itself, and the
    // search would then look for that folder's name in its parent.
    if (splitComponents(windowsPattern).empty())
        return {{}, errFileNotFound}; // an empty pattern names no entry
    try {
        const fs::path full = resolveWindowsPath(windowsPattern, roots);
        if (full.empty())
            return {{}, errPathNotFound};
        const fs::path folder = full.parent_path();
        const std::string pattern = full.filename().string();

        std::error_code ec;
        if (!fs::is_directory(folder, ec))
            return {{}, errPathNotFound};

        const Utf8LocaleScope utf8;
        std::string best;
        // A read error ends the scan without an exception, and the best name found until then
        // still counts.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (isHidden(name) || !matchesWithoutCase(pattern, name))
                continue;
            std::error_code typeError;
            const bool isFile = it->is_regular_file(typeError);
            const bool isDir = it->is_directory(typeError);
            const bool wanted = isFile || (filter == ListFilter::FilesAndDirectories && isDir);
            // Keeps the smallest name by bytes, so capitals come first: "B.jpg" wins over "a.jpg".
            if (wanted && (best.empty() || name < best))
                best = name;
        }
        if (best.empty())
            return {{}, errFileNotFound};
        return {best, 0};
    } catch (...) {
        // A listing that cannot be made answers "nothing here", never an error of its own.
        return {{}, errPathNotFound};
    }
}

} // namespace orevin
