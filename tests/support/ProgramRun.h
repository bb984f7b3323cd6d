#pragma once
// A run as the program makes it, and the comparison of what two runs show.

#include "handlers/FormEvents.h"
#include "handlers/HandlerState.h"
#include "support/FillDriver.h"
#include "support/InstalledForm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orevin::testing {

// With the shipped name-day file; start() runs the load, the twelve fills to
// their end, one feast tick and one clock tick.
struct ProgramRun : InstalledForm {
    explicit ProgramRun(Date today)
    {
        services.date = today;
        services.programDir = std::filesystem::path(OREVIN_SOURCE_DIR) / "resources";
    }
    void start()
    {
        Form_Load(form);
        fillAll();
        Timer_Timer(form, Timer14);
        Timer_Timer(form, Timer13);
    }
    void fillAll()
    {
        for (int month = 1; month <= 12; ++month)
            runFill(form, month);
    }
    // The clock ticks on the given day, then any fill it restarted runs out.
    void tickOn(Date day)
    {
        services.date = day;
        Timer_Timer(form, Timer13);
        fillAll();
    }
};

// Everything a label shows, and where, with the state behind the date line
// and the feast line. Sizes are left out: an auto-sized label fits its text
// only when its caption changes, so a cell that was emptied and written again
// is fitted where a fresh start kept the design size, and an empty label
// shows nothing wherever it stands.
inline void expectSameScreen(Form& run, Form& expected)
{
    const std::vector<Label*> shown = run.allLabels();
    const std::vector<Label*> wanted = expected.allLabels();
    ASSERT_EQ(shown.size(), wanted.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Label& a = *shown[i];
        const Label& b = *wanted[i];
        SCOPED_TRACE(a.name() + "(" + std::to_string(a.index()) + ")");
        EXPECT_EQ(a.caption(), b.caption());
        EXPECT_EQ(a.foreColor(), b.foreColor());
        EXPECT_EQ(a.border(), b.border());
        EXPECT_EQ(a.tooltip(), b.tooltip());
        EXPECT_EQ(a.font(), b.font());
        if (!b.caption().empty()) {
            EXPECT_EQ(a.left(), b.left());
            EXPECT_EQ(a.top(), b.top());
        }
    }
    EXPECT_EQ(run.handlerState().easter.year, expected.handlerState().easter.year);
    EXPECT_EQ(run.handlerState().easter.reckoning.easter, expected.handlerState().easter.reckoning.easter);
    EXPECT_EQ(run.handlerState().currentYear, expected.handlerState().currentYear);
    EXPECT_EQ(run.handlerState().shownDay, expected.handlerState().shownDay);
}

} // namespace orevin::testing
