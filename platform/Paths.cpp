#include "platform/Paths.h"

#include <QRegularExpression>
#include <QString>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace orevin {

namespace fs = std::filesystem;

namespace {

constexpr int errFileNotFound = 53;
constexpr int errPathNotFound = 76;

fs::path defaultDriveC()
{
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local/share/orevin/drive_c";
}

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
    for (std::size_t i = first; i < parts.size(); ++i)
        result /= fs::path(parts[i]);
    return result;
}

ListResult listFirstMatch(std::string_view windowsPattern, ListFilter filter, const PathRoots& roots)
{
    if (splitComponents(windowsPattern).empty())
        return {{}, errFileNotFound}; // an empty pattern names no entry
    try {
        const fs::path full = resolveWindowsPath(windowsPattern, roots);
        if (full.empty())
            return {{}, errPathNotFound};
        const fs::path folder = full.parent_path();
        const QString pattern = QString::fromStdString(full.filename().string());

        std::error_code ec;
        if (!fs::is_directory(folder, ec))
            return {{}, errPathNotFound};

        const QRegularExpression matcher(
            QRegularExpression::anchoredPattern(QRegularExpression::wildcardToRegularExpression(pattern)),
            QRegularExpression::CaseInsensitiveOption);

        std::string best;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (isHidden(name) || !matcher.match(QString::fromStdString(name)).hasMatch())
                continue;
            std::error_code typeError;
            const bool isFile = it->is_regular_file(typeError);
            const bool isDir = it->is_directory(typeError);
            const bool wanted = isFile || (filter == ListFilter::FilesAndDirectories && isDir);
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
