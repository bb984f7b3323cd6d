#pragma once
// The one modal dialog the program shows: a message box with an OK button.

#include <string>

namespace orevin {

// Message box flags, as the message texts are paired with them.
inline constexpr int MB_OK = 0;
inline constexpr int MB_ICONWARNING = 48;

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Modal; returns when the user has pressed OK.
    virtual void messageBox(const std::string& text, int flags, const std::string& title) = 0;
};

} // namespace orevin
