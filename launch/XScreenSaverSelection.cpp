/*
 * Works out what XScreenSaver is set to show, turns that into a small record and back, and
 * corrects "selected:" after entries have left the list. The record uses the same "key: value"
 * lines as .xscreensaver, so one reader, preferenceValue, serves both. An entry is remembered by
 * its command as well as its number, because numbers shift when the list changes.
 */
#include "launch/XScreenSaverSelection.h"

#include "launch/XScreenSaverPrograms.h"

#include <algorithm>
#include <charconv>

namespace orevin::launch {

namespace {

constexpr std::string_view recordHead = "# What XScreenSaver showed before orevin --register-xscreensaver;\n"
                                        "# orevin --unregister-xscreensaver gives it back.\n";

// The whole text has to be a decimal int: "12" gives 12, while "12x", an empty text or a number
// too large for int gives nothing.
std::optional<int> number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int selectedIn(std::string_view fileText)
{
    // A missing line and a value that is no number both read as -1, nothing selected.
    const std::optional<std::string> value = preferenceValue(fileText, "selected");
    return value ? number(*value).value_or(-1) : -1;
}

// The place of the first entry with that command; -1 when there is none.
int placeOf(const std::vector<std::string>& commands, const std::string& command)
{
    const auto found = std::ranges::find(commands, command);
    return command.empty() || found == commands.end() ? -1 : static_cast<int>(found - commands.begin());
}

// The selection as it is after the removal, when it was the program.
Selection restored(std::string_view fileText, const std::optional<Selection>& before)
{
    // Without a record this starts from the defaults, whose empty command finds no place, so the
    // result is "random" with -1.
    Selection selection = before.value_or(Selection{});
    // The recorded number is not reused: the command is looked up in the list as it is now, and -1
    // stands for one that is gone.
    selection.selected = placeOf(programsOnList(fileText), selection.command);
    // "one" with nothing selected would show nothing at all.
    if (selection.mode == "one" && selection.selected < 0)
        selection.mode = Selection{}.mode;
    return selection;
}

} // namespace

Selection selectionIn(std::optional<std::string_view> fileText)
{
    Selection selection;
    if (!fileText)
        return selection;
    selection.mode = preferenceValue(*fileText, "mode").value_or(selection.mode);
    selection.selected = selectedIn(*fileText);
    const std::vector<std::string> commands = programsOnList(*fileText);
    // A number past the end of the list is kept, but with an empty command, so it cannot be
    // matched to an entry later.
    if (selection.selected >= 0 && static_cast<std::size_t>(selection.selected) < commands.size())
        selection.command = commands[static_cast<std::size_t>(selection.selected)];
    return selection;
}

std::string selectionRecord(const Selection& selection)
{
    // Read back as XScreenSaver reads its file, where a backslash escapes.
    std::string command;
    // Each backslash is doubled: a command holding \n as two characters is written as \\n and does
    // not turn into a line break when read.
    for (char c : selection.command)
        command += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return std::string(recordHead) + "mode:\t" + selection.mode + "\nselected:\t" + std::to_string(selection.selected) +
           "\ncommand:\t" + command + "\n";
}

std::optional<Selection> parseSelectionRecord(std::string_view recordText)
{
    const std::optional<std::string> mode = preferenceValue(recordText, "mode");
    const std::optional<std::string> selected = preferenceValue(recordText, "selected");
    // Mode and a numeric selection are required, whereas a missing command is taken as empty.
    if (!mode || mode->empty() || !selected || !number(*selected))
        return std::nullopt;
    return Selection{*mode, *number(*selected), preferenceValue(recordText, "command").value_or("")};
}

std::string withSelectionRestored(std::string_view fileText, const std::vector<std::size_t>& removedAt,
                                  const std::optional<Selection>& before)
{
    const int selected = selectedIn(fileText);
    // Negative means no entry is selected, so nothing can have shifted; it also keeps the casts to
    // size_t below from turning -1 into a huge place.
    if (selected < 0)
        return std::string(fileText);
    if (std::ranges::find(removedAt, static_cast<std::size_t>(selected)) != removedAt.end()) {
        const Selection selection = restored(fileText, before);
        std::string text = withPreferenceValue(fileText, "selected", std::to_string(selection.selected));
        // Only "one" depends on the selected entry. It stays "one" if the record says so and its
        // command was found again.
        if (preferenceValue(text, "mode") == "one")
            text = withPreferenceValue(text, "mode", selection.mode);
        return text;
    }
    // Each removed entry before the selected one moves it up by one: with places 1 and 3 removed,
    // a selected 4 becomes 2.
    const auto movedUp = std::ranges::count_if(
        removedAt, [selected](std::size_t place) { return place < static_cast<std::size_t>(selected); });
    if (movedUp == 0)
        return std::string(fileText);
    return withPreferenceValue(fileText, "selected", std::to_string(selected - movedUp));
}

} // namespace orevin::launch
