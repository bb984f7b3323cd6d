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

    // Before the load, with the window to draw into, if any. Answers one line
    // for stderr when the calendar cannot be drawn there.
    std::optional<std::string> prepare(std::optional<std::uint32_t> hostWindow);
    // After the load: shown, the timers running.
    void show();

private:
    Form& form_;
    FormView& view_;
    QtServices& services_;
    std::unique_ptr<HostedCalendar> hosted_;
    std::unique_ptr<ScreenCovers> covers_;
};

} // namespace orevin
