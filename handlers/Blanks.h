#pragma once
// Texts the handlers take from outside (the command line, a file name) lose
// their leading and trailing blanks; only the blank itself, not tabs or line
// ends, as the program has always trimmed.

#include <string>
#include <string_view>

namespace orevin {

inline std::string trimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

} // namespace orevin
