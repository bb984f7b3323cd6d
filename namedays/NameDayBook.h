#pragma once
// The name-day book as loaded from the file, and the names of a day in it.

#include "platform/Date.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orevin {

// The decoded lines of the name-day file, each "dd.mm", one separator and
// the names, in the order of the file.
struct NameDayBook {
    std::vector<std::string> lines;
};

// One line for each day of a leap year; anything after them is not read.
inline constexpr std::size_t nameDayBookLines = 366;

// The first lines of the file, each with at most namesKept characters of
// names, so that a file of any size costs bounded memory; nothing when the
// path names no readable regular file.
std::optional<NameDayBook> loadNameDayBook(const std::filesystem::path& file, std::size_t namesKept);

// The line dated that day: its first five characters read as dd.mm of the
// day's year, so 29.02 matches no day of a common year. A later line for the
// day replaces an earlier one; the order of the file is not relied on.
std::optional<std::string_view> lineOfDay(const NameDayBook& book, const Date& day);

// The names of a line: from its seventh character on, after "dd.mm" and a
// separator that is not read; empty when the line is shorter.
std::string namesOfLine(std::string_view line);

// The names of the line dated that day; nothing when no line is.
std::optional<std::string> namesOfDay(const NameDayBook& book, const Date& day);

} // namespace orevin
