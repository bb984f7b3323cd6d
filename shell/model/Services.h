#pragma once
// What the window's logic asks of the system. The program gives the real
// services (Qt, SDL, the file system, the clock); unit tests give stand-ins
// with a fixed date and recorded calls.

#include "platform/Date.h"
#include "platform/Paths.h"
#include "shell/model/Controls.h"
#include "shell/model/TextMeasure.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace orevin {

// The native window of the form, as the view gives it.
using WindowHandle = std::uintptr_t;

inline constexpr long HWND_TOPMOST = -1;
inline constexpr unsigned SWP_NOSIZE = 0x0001;
inline constexpr unsigned SWP_NOMOVE = 0x0002;
inline constexpr unsigned SWP_NOACTIVATE = 0x0010;

struct ScreenSize {
    double width = 0;  // twips
    double height = 0; // twips
};

class Services : public TextMeasure {
public:
    // Date and time: the system's local clock, read afresh on every call.
    virtual Date today() = 0;
    virtual TimeOfDay timeOfDay() = 0;

    // Random numbers in [0, 1), seeded from the clock once per run.
    virtual void randomize() = 0;
    virtual float nextRandom() = 0;

    // The media command service: "play" or "stop" and a quoted path; nonzero on success.
    virtual std::int32_t mciExecute(const std::string& command) = 0;

    // Files: where relative and drive paths resolve, and the program's own folder.
    virtual PathRoots pathRoots() = 0;
    virtual std::filesystem::path programFolder() = 0;
    // A decoded picture, or null when the file is missing or unreadable.
    virtual std::shared_ptr<const Picture> loadPicture(const std::filesystem::path& file) = 0;
    virtual std::shared_ptr<const Picture> builtinPicture(const std::string& name) = 0;

    // Process.
    virtual bool anotherInstanceRunning() = 0;
    virtual std::string commandLine() = 0;
    // Modal; returns when the user has pressed OK.
    virtual void messageBox(const std::string& text, int flags, const std::string& title) = 0;
    // Ends the program at once with exit code 0.
    virtual void endProgram() = 0;

    // Window system.
    virtual ScreenSize screenSize() = 0;
    // Places the window in the stacking order; only HWND_TOPMOST with
    // SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE is asked for. Nonzero on success.
    virtual long SetWindowPos(WindowHandle hWnd, long hWndInsertAfter, int x, int y, int cx, int cy,
                              unsigned flags) = 0;
};

// Message box flags, as the message texts are paired with them.
inline constexpr int MB_OK = 0;
inline constexpr int MB_ICONWARNING = 48;

} // namespace orevin
