#include "launch/XScreenSaverPrograms.h"

#include <algorithm>

namespace orevin::launch {

namespace {

// XScreenSaver's own layout of the list's first line: the backslash at column 77.
constexpr std::string_view programsKeyLine = "programs:\t\t\t\t\t\t\t\t      \\\n";

constexpr std::string_view newFileHead = "# XScreenSaver Preferences File\n"
                                         "# Written by orevin --register-xscreensaver. XScreenSaver adds its own\n"
                                         "# screensavers to the list after Оревин when it starts.\n"
                                         "\n"
                                         "mode:\t\tone\n"
                                         "selected:\t0\n"
                                         "\n";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Each line keeps its line feed; the last one may have none.
std::vector<std::string_view> physicalLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

// XScreenSaver's reader goes on into the next line after a backslash at the
// end of a line; it tests the text read so far, so a line that is nothing but
// that backslash goes on only inside a value, not at its start.
bool goesOn(std::string_view line, bool firstOfValue)
{
    return line.ends_with("\\\n") && (line.size() > 2 || !firstOfValue);
}

bool isBlankLine(std::string_view line)
{
    return trimmed(line).empty();
}

// Lines first..last read as one: backslash-newlines swallowed, escapes undone.
struct LogicalLine {
    std::size_t first;
    std::size_t last;
    bool continues(const std::vector<std::string_view>& lines, std::size_t i) const
    {
        return goesOn(lines[i], i == first);
    }
};

std::vector<LogicalLine> logicalLines(const std::vector<std::string_view>& lines)
{
    std::vector<LogicalLine> logical;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LogicalLine line{i, i};
        while (line.continues(lines, i) && i + 1 < lines.size())
            ++i;
        line.last = i;
        logical.push_back(line);
    }
    return logical;
}

std::string joined(const std::vector<std::string_view>& lines, LogicalLine logical)
{
    std::string text;
    for (std::size_t i = logical.first; i <= logical.last; ++i) {
        std::string_view line = lines[i];
        if (logical.continues(lines, i))
            line.remove_suffix(2);
        else if (line.ends_with('\n'))
            line.remove_suffix(1);
        text += line;
    }
    return text;
}

std::string withEscapesUndone(const std::string& text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const char escaped = text[++i];
        plain += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped == 't' ? '\t' : escaped;
    }
    return plain;
}

std::string unescaped(const std::vector<std::string_view>& lines, LogicalLine logical)
{
    return withEscapesUndone(joined(lines, logical));
}

// The value of a "programs:" line; nothing for other keys, comments and blanks.
std::optional<std::string> programsValue(const std::string& logicalText)
{
    const std::string_view text = trimmed(logicalText);
    if (text.empty() || text.front() == '#' || text.front() == '!' || text.front() == ';')
        return std::nullopt;
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = text.substr(0, colon);
    constexpr std::string_view programs = "programs";
    const bool isPrograms = std::ranges::equal(key, programs, [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
    });
    if (!isPrograms)
        return std::nullopt;
    return std::string(text.substr(colon + 1));
}

std::optional<LogicalLine> lastProgramsLine(const std::vector<std::string_view>& lines)
{
    std::optional<LogicalLine> found;
    for (const LogicalLine& logical : logicalLines(lines))
        if (programsValue(unescaped(lines, logical)))
            found = logical;
    return found;
}

std::string_view skipBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

// An entry read as XScreenSaver reads it: [-] [visual:] ["name"] command.
std::string commandOf(std::string_view entry)
{
    entry = skipBlanks(entry);
    if (entry.starts_with('-'))
        entry = skipBlanks(entry.substr(1));
    const std::size_t word = entry.find_first_of(":\" \t");
    if (word != std::string_view::npos && entry[word] == ':')
        entry = skipBlanks(entry.substr(word + 1));
    if (entry.starts_with('"')) {
        const std::size_t close = entry.find('"', 1);
        entry = skipBlanks(close == std::string_view::npos ? std::string_view{} : entry.substr(close + 1));
    }
    return std::string(trimmed(entry));
}

std::vector<std::string> commandsIn(std::string_view value)
{
    std::vector<std::string> commands;
    while (!value.empty()) {
        const std::size_t end = std::min(value.find('\n'), value.size());
        std::string command = commandOf(value.substr(0, end));
        if (!command.empty())
            commands.push_back(std::move(command));
        value.remove_prefix(std::min(end + 1, value.size()));
    }
    return commands;
}

bool isThisProgram(std::string_view command)
{
    const std::string_view program = command.substr(0, command.find_first_of(" \t"));
    return program == "orevin" || program.ends_with("/orevin");
}

// True when the list has entries and no "\n" closes the last one: a new entry
// would run on in it.
bool lastEntryOpen(const std::string& listText)
{
    std::string_view entries = listText;
    entries.remove_prefix(entries.find(':') + 1);
    entries = entries.substr(0, entries.find_last_not_of(" \t") + 1);
    return !trimmed(entries).empty() && !entries.ends_with('\n');
}

// The list's own lines with the entry added before the empty line that ends
// it; a last line that does not go on is made to.
std::string listWithEntry(const std::vector<std::string_view>& lines, LogicalLine list)
{
    const bool endsWithBlankLine = list.last > list.first && isBlankLine(lines[list.last]);
    const LogicalLine body{list.first, endsWithBlankLine ? list.last - 1 : list.last};
    const bool lastGoesOn = body.continues(lines, body.last);
    const bool needsSeparator = lastEntryOpen(unescaped(lines, body));

    std::string text;
    for (std::size_t i = body.first; i < body.last; ++i)
        text += lines[i];
    const std::string_view last = lines[body.last];
    if (lastGoesOn) {
        text += last;
        if (needsSeparator)
            text += "\\n\\\n";
    } else {
        text += last.ends_with('\n') ? last.substr(0, last.size() - 1) : last;
        text += needsSeparator ? " \\n\\\n" : " \\\n";
    }
    text += programsEntryLine;
    text += endsWithBlankLine ? lines[list.last] : std::string_view("\n");
    return text;
}

std::string withNewList(std::string_view fileText)
{
    std::string text(fileText);
    if (!text.empty() && !text.ends_with('\n'))
        text += '\n';
    // A last line that goes on would swallow the list's first line.
    const std::vector<std::string_view> lines = physicalLines(text);
    const std::vector<LogicalLine> logical = logicalLines(lines);
    if (!logical.empty() && logical.back().continues(lines, logical.back().last))
        text += '\n';
    text += programsKeyLine;
    text += programsEntryLine;
    text += '\n';
    return text;
}

} // namespace

std::vector<std::string> programsOnList(std::string_view fileText)
{
    const std::vector<std::string_view> lines = physicalLines(fileText);
    const std::optional<LogicalLine> list = lastProgramsLine(lines);
    if (!list)
        return {};
    return commandsIn(*programsValue(unescaped(lines, *list)));
}

ProgramsEdit addToProgramsList(std::optional<std::string_view> fileText)
{
    if (!fileText)
        return {withNewList(newFileHead), true};
    const std::vector<std::string_view> lines = physicalLines(*fileText);
    const std::optional<LogicalLine> list = lastProgramsLine(lines);
    if (!list)
        return {withNewList(*fileText), true};
    if (std::ranges::any_of(programsOnList(*fileText), isThisProgram))
        return {std::string(*fileText), false};

    std::string text;
    for (std::size_t i = 0; i < list->first; ++i)
        text += lines[i];
    text += listWithEntry(lines, *list);
    for (std::size_t i = list->last + 1; i < lines.size(); ++i)
        text += lines[i];
    return {text, true};
}

} // namespace orevin::launch
