/*
 * Loads the name-day lines, each cut to a bounded length, and finds the names for a date by fixed
 * columns. The date is parsed anew at each lookup.
 */
#include "namedays/NameDayBook.h"

#include "namedays/NameDayFile.h"
#include "namedays/Utf8Text.h"

namespace orevin {

namespace {

constexpr std::size_t dateLength = 5;
constexpr std::size_t namesColumn = 7;

bool isDated(std::string_view line, const Date& day)
{
    // The columns hold only day and month, so the wanted day's year is supplied for the
    // comparison.
    return parseDayMonth(midCharacters(line, 1, dateLength), day.year) == day;
}

} // namespace

std::optional<NameDayBook> loadNameDayBook(const std::filesystem::path& file, std::size_t namesKept)
{
    // The date and its separator, then no more names than are ever shown.
    auto lines = readNameDayLines(file, nameDayBookLines, namesColumn - 1 + namesKept);
    if (!lines)
        return std::nullopt;
    return NameDayBook{std::move(*lines)};
}

std::optional<std::string_view> lineOfDay(const NameDayBook& book, const Date& day)
{
    // The search runs on after a match, so the last line with the date wins. The view points into
    // the book, which has to outlive it.
    std::optional<std::string_view> found;
    for (const std::string& line : book.lines) {
        if (isDated(line, day))
            found = line;
    }
    return found;
}

std::string namesOfLine(std::string_view line)
{
    return midCharacters(line, namesColumn, std::string_view::npos);
}

std::optional<std::string> namesOfDay(const NameDayBook& book, const Date& day)
{
    const auto line = lineOfDay(book, day);
    if (!line)
        return std::nullopt;
    return namesOfLine(*line);
}

} // namespace orevin
