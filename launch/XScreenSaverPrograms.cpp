#include "launch/XScreenSaverPrograms.h"

#include <algorithm>

namespace orevin::launch {

namespace {

// XScreenSaver's own layout of the list's first line: the backslash at column 77.
constexpr std::string_view programsKeyLine = "programs:\t\t\t\t\t\t\t\t      \\\n";

// A new file: XScreenSaver's own first line, the note that says who wrote
// it, and the program as the one screensaver shown.
constexpr std::string_view preferencesHead = "# XScreenSaver Preferences File\n";
constexpr std::string_view registrationNote = "# Written by orevin --register-xscreensaver. XScreenSaver adds its own\n"
                                              "# screensavers to the list after Оревин when it starts.\n";
constexpr std::string_view newFileSettings = "\n"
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

// The value of a "key:" line (the key without regard to letter case);
// nothing for other keys, comments and blanks.
std::optional<std::string> keyValue(const std::string& logicalText, std::string_view wanted)
{
    const std::string_view text = trimmed(logicalText);
    if (text.empty() || text.front() == '#' || text.front() == '!' || text.front() == ';')
        return std::nullopt;
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = text.substr(0, colon);
    const bool isWanted =
        std::ranges::equal(key, wanted, [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
    if (!isWanted)
        return std::nullopt;
    return std::string(text.substr(colon + 1));
}

std::optional<std::string> programsValue(const std::string& logicalText)
{
    return keyValue(logicalText, "programs");
}

std::optional<LogicalLine> lastLineOfKey(const std::vector<std::string_view>& lines, std::string_view key)
{
    std::optional<LogicalLine> found;
    for (const LogicalLine& logical : logicalLines(lines))
        if (keyValue(unescaped(lines, logical), key))
            found = logical;
    return found;
}

std::optional<LogicalLine> lastProgramsLine(const std::vector<std::string_view>& lines)
{
    return lastLineOfKey(lines, "programs");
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

// A line of the list cut in three: the key and its colon (on the list's
// first line only), the entries' text, and the line's end ("\\\n", "\n" or none).
struct ListLinePieces {
    std::string_view head;
    std::string_view body;
    std::string_view tail;
};

ListLinePieces piecesOf(std::string_view line, bool keyLine, bool lineGoesOn)
{
    ListLinePieces pieces;
    const std::size_t end = lineGoesOn ? 2 : line.ends_with('\n') ? 1 : 0;
    pieces.tail = line.substr(line.size() - end);
    line.remove_suffix(end);
    if (keyLine) {
        pieces.head = line.substr(0, line.find(':') + 1);
        line.remove_prefix(pieces.head.size());
    }
    pieces.body = line;
    return pieces;
}

// The texts between the body's "\n" escapes; other escapes stay as they are.
std::vector<std::string_view> entryTexts(std::string_view body)
{
    std::vector<std::string_view> entries;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < body.size(); ++i) {
        if (body[i] != '\\')
            continue;
        if (body[i + 1] == 'n') {
            entries.push_back(body.substr(start, i - start));
            start = i + 2;
        }
        ++i;
    }
    entries.push_back(body.substr(start));
    return entries;
}

std::string joinedEntries(const std::vector<std::string_view>& entries)
{
    std::string text;
    for (std::size_t k = 0; k < entries.size(); ++k)
        text += (k == 0 ? "" : "\\n") + std::string(entries[k]);
    return text;
}

// The line as it stays once the program's entries are out of it. A line left
// with no entry goes; the list's last line becomes an empty one instead, so
// the line before, which goes on, does not run on into the next key.
std::string lineWithout(std::string_view line, const ListLinePieces& pieces, const std::vector<std::string_view>& kept,
                        std::size_t entries, bool keyLine, bool lastLine)
{
    if (kept.size() == entries)
        return std::string(line);
    const bool empty = std::ranges::all_of(kept, [](std::string_view entry) { return trimmed(entry).empty(); });
    if (empty && !keyLine)
        return lastLine ? "\n" : "";
    return std::string(pieces.head) + joinedEntries(kept) + std::string(pieces.tail);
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
        return {
            withNewList(std::string(preferencesHead) + std::string(registrationNote) + std::string(newFileSettings)),
            true};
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

ProgramsRemoval removeFromProgramsList(std::string_view fileText)
{
    const std::vector<std::string_view> lines = physicalLines(fileText);
    const std::optional<LogicalLine> list = lastProgramsLine(lines);
    if (!list)
        return {std::string(fileText), {}, true};

    ProgramsRemoval removal;
    std::string text;
    for (std::size_t i = 0; i < list->first; ++i)
        text += lines[i];
    std::size_t place = 0;
    // The beginning of an entry that runs on from an earlier line.
    std::string carried;
    for (std::size_t i = list->first; i <= list->last; ++i) {
        const ListLinePieces pieces = piecesOf(lines[i], i == list->first, list->continues(lines, i));
        const std::vector<std::string_view> entries = entryTexts(pieces.body);
        std::vector<std::string_view> kept;
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const bool runsOn = k + 1 == entries.size() && i < list->last;
            const bool spansLines = !trimmed(carried).empty();
            const std::string entry = carried + std::string(entries[k]);
            carried = runsOn ? entry : std::string();
            const std::string command = runsOn ? std::string() : commandOf(withEscapesUndone(entry));
            const bool counted = !command.empty();
            if (counted && isThisProgram(command) && !spansLines)
                removal.removedAt.push_back(place);
            else
                kept.push_back(entries[k]);
            if (counted && isThisProgram(command) && spansLines)
                removal.complete = false;
            place += counted ? 1 : 0;
        }
        text += lineWithout(lines[i], pieces, kept, entries.size(), i == list->first, i == list->last);
    }
    for (std::size_t i = list->last + 1; i < lines.size(); ++i)
        text += lines[i];
    if (removal.removedAt.empty())
        return {std::string(fileText), {}, removal.complete};
    removal.text = std::move(text);
    return removal;
}

std::string withoutRegistrationNote(std::string_view fileText)
{
    std::string text(fileText);
    for (std::size_t at = text.find(registrationNote); at != std::string::npos;
         at = text.find(registrationNote, at + 1)) {
        if (at == 0 || text[at - 1] == '\n') {
            text.erase(at, registrationNote.size());
            break;
        }
    }
    return text;
}

std::optional<std::string> preferenceValue(std::string_view fileText, std::string_view key)
{
    const std::vector<std::string_view> lines = physicalLines(fileText);
    const std::optional<LogicalLine> line = lastLineOfKey(lines, key);
    if (!line)
        return std::nullopt;
    return std::string(trimmed(*keyValue(unescaped(lines, *line), key)));
}

std::string withPreferenceValue(std::string_view fileText, std::string_view key, std::string_view value)
{
    const std::vector<std::string_view> lines = physicalLines(fileText);
    const std::optional<LogicalLine> line = lastLineOfKey(lines, key);
    if (!line)
        return std::string(fileText);
    std::string text;
    for (std::size_t i = 0; i < line->first; ++i)
        text += lines[i];
    const std::string_view first = lines[line->first];
    std::size_t valueStart = first.find(':') + 1;
    while (valueStart < first.size() && (first[valueStart] == ' ' || first[valueStart] == '\t'))
        ++valueStart;
    text += first.substr(0, valueStart);
    text += value;
    text += '\n';
    for (std::size_t i = line->last + 1; i < lines.size(); ++i)
        text += lines[i];
    return text;
}

} // namespace orevin::launch
