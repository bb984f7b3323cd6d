#pragma once
// What XScreenSaver shows ("mode:" and "selected:" of ~/.xscreensaver), kept
// when the program is registered and given back when it is unregistered.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orevin::launch {

struct Selection {
    // XScreenSaver's own defaults, for a file without these lines or no file.
    std::string mode = "random";
    int selected = -1;
    // The command of the selected entry, to find it again should the list
    // have changed; empty when "selected:" names none.
    std::string command;
};

// The selection a ~/.xscreensaver file makes; no file: XScreenSaver's defaults.
Selection selectionIn(std::optional<std::string_view> fileText);

// The selection as the registration keeps it in a file of its own, and back.
std::string selectionRecord(const Selection& selection);
std::optional<Selection> parseSelectionRecord(std::string_view recordText);

// The file once the program's entries at removedAt (places before the
// removal) are off its list: a "selected:" past them moves up with its entry;
// one that selected the program goes back to `before`, the selection from
// before the registration (found by its command), or with no record to
// XScreenSaver's defaults. The mode changes only from "one".
std::string withSelectionRestored(std::string_view fileText, const std::vector<std::size_t>& removedAt,
                                  const std::optional<Selection>& before);

} // namespace orevin::launch
