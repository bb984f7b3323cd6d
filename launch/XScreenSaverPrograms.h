#pragma once
/* The program on the "programs:" list of a ~/.xscreensaver file.

   The file is a list of "key: value" lines; a line that ends with a backslash
   goes on in the next one, and in a value "\n" separates the entries of a list.
   XScreenSaver writes the list one entry per line, an empty line after it:

       programs:                                                        \
                       maze --root                                    \n\
         "Оревин"  orevin --root  \n\

   An entry is [-] [visual:] ["name"] command; "-" keeps it on the list but off. */

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orevin::launch {

// The program's entry as it is added: one line of the list, with its continuation.
inline constexpr std::string_view programsEntryLine = "  \"Оревин\"  orevin --root  \\n\\\n";

struct ProgramsEdit {
    std::string text;
    // False when the program was on the list already, switched on or off; the
    // text is then the file's own.
    bool changed = false;
};

// The file's text with the program added at the end of its programs list, so
// that "selected:" keeps pointing at the same entry; every line outside that
// list stays byte for byte. A file without a list gets one at its end. No file
// at all: a new one in which the program is the one screensaver shown;
// XScreenSaver puts its own screensavers after it when it starts.
ProgramsEdit addToProgramsList(std::optional<std::string_view> fileText);

struct ProgramsRemoval {
    std::string text;
    // The places on the list (from 0, as "selected:" counts them) that the
    // program's entries had; empty when it was not on the list, and the text
    // is then the file's own.
    std::vector<std::size_t> removedAt;
    // False when an entry of the program runs over several lines among other
    // entries and was left in place.
    bool complete = true;
};

// The file's text with every entry of the program, switched on or off, taken
// off its programs list: a line that holds nothing else goes, a line shared
// with other entries loses only the program's; every other line stays byte for byte.
ProgramsRemoval removeFromProgramsList(std::string_view fileText);

// The file's text without the note that a file made by addToProgramsList
// starts with (who wrote it); every other line stays byte for byte.
std::string withoutRegistrationNote(std::string_view fileText);

// The commands on the file's programs list, in order, as XScreenSaver reads
// them ("-", visual and name taken off); the last "programs:" line counts.
std::vector<std::string> programsOnList(std::string_view fileText);

// The value of the file's last "key:" line, blanks trimmed; nothing without one.
std::optional<std::string> preferenceValue(std::string_view fileText, std::string_view key);
// The file with the value of its last "key:" line replaced, the key and the
// blanks after the colon kept; the file's own text when it has no such line.
std::string withPreferenceValue(std::string_view fileText, std::string_view key, std::string_view value);

} // namespace orevin::launch
