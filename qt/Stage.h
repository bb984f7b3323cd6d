#pragma once
// Where the calendar is shown: the whole primary monitor, with every other
// monitor covered, or a window that another program gave it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orevin {

class Form;
class FormView;
class HostedCalendar;
class QtServices;
class ScreenCovers;

class Stage {
public:
    Stage(Form& form, FormView& view, QtServices& services);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Before the load, with the window to draw into, if any, and whether it is
    // XScreenSaver's. Answers one line for stderr when the calendar cannot be
    // drawn there.
    std::optional<std::string> prepare(std::optional<std::uint32_t> hostWindow, bool byXScreenSaver);
    // After the load: shown, the timers running.
    void show();
    // The exit handlers have run for the signal. XScreenSaver takes only death
    // by the signal it sent for a screensaver's normal end, and any exit, code
    // 0 included, for a crash: under it the program dies by the signal now.
    // Elsewhere the program ends with code 0 as on any other way out.
    void endedBySignal(int signal);

private:
    Form& form_;
    FormView& view_;
    QtServices& services_;
    std::unique_ptr<HostedCalendar> hosted_;
    std::unique_ptr<ScreenCovers> covers_;
    bool byXScreenSaver_ = false;
};

} // namespace orevin
