#pragma once
// How the calendar fills a window that another program gave it.

#include <QSize>

namespace orevin {

struct CalendarFit {
    // The screen the form is laid out for, in logical pixels.
    QSize layoutSize;
    // Drawn at this scale into the window.
    double scale = 1;
};

// The smallest window shown at its own size; smaller ones are previews
// (XScreenSaver's settings dialog shows one of about 300 x 200 pixels).
inline constexpr QSize smallestUnscaledWindow{800, 600};

// A window of at least 800 x 600 is a screen of its size. A smaller one shows
// the whole calendar as a full screen shows it, drawn smaller, never a corner
// of it: laid out for the smallest screen of the window's shape that holds
// the 1024 x 768 design canvas, then scaled down to the window.
CalendarFit fitCalendar(QSize window);

} // namespace orevin
