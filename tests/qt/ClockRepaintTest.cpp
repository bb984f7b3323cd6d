/*
 * Checks that the window repaints no more than it must: a clock tick touches only the clock's box,
 * and focus changes repaint nothing. Each test lets the window finish its opening paints, installs
 * a PaintLog as event filter, causes a change, lets the events run and then reads the log.
 * Installing the log before the first settle would mix the opening paint into the result.
 */
#include "form/Form.h"
#include "handlers/FormEvents.h"
#include "qt/view/FormView.h"
#include "qt/view/ScreenCover.h"
#include "support/LoadedView.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace orevin;
using orevin::testing::FakeServices;

namespace {

// Which widgets paint, and where, from the moment it is installed.
struct PaintLog : QObject {
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted[object] |= static_cast<QPaintEvent*>(event)->region();
        // False passes the event on, so a watched widget still paints as usual.
        return false;
    }
    std::map<QObject*, QRegion> painted;
};

void settle()
{
    // An update is posted rather than painted at once, so the log is worth reading only after
    // this. The five waits add up to about 100 ms.
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

} // namespace

TEST(ViewClock, TickRepaintsOnlyTheClocksOwnBox)
{
    orevin::testing::LoadedView loaded;
    FakeServices& services = loaded.services;
    Form& form = loaded.form;
    FormView& view = loaded.view;
    view.show();
    services.time = {9, 59, 59};
    Timer_Timer(form, Timer13);
    settle();

    PaintLog log;
    view.installEventFilter(&log);
    for (QObject* child : view.children())
        child->installEventFilter(&log);
    // From 9:59:59 to 10:00:00 the hours, minutes and seconds all change, so the tick has the
    // whole time to redraw.
    services.time = {10, 0, 0};
    Timer_Timer(form, Timer13);
    settle();

    const QRect clock = view.labelBox(form.label(Label12));
    QWidget* labels = view.childAt(clock.center());
    // Without this check a tick that painted nothing would pass, since the loop below would find
    // nothing to test.
    ASSERT_TRUE(log.painted.count(labels)) << "the clock shows the new time";
    for (const auto& [object, region] : log.painted) {
        const auto* widget = static_cast<QWidget*>(object);
        // A child's region is in its own coordinates, while clock is in the view's. A child at (0,
        // 100) that paints at (5, 5) therefore counts as (5, 105).
        const QRect painted = widget == &view ? region.boundingRect() : region.boundingRect().translated(widget->pos());
        EXPECT_TRUE(clock.contains(painted)) << object->metaObject()->className() << " repainted outside the clock";
    }
}

// Nothing shows the focus, so its coming and going repaints nothing: on a
// large screen each whole-window frame holds up the fill by tens of milliseconds.
TEST(ViewFocus, ComingAndGoingRepaintsNeitherTheCalendarNorACover)
{
    orevin::testing::LoadedView loaded;
    ScreenCover cover(loaded.form, QGuiApplication::primaryScreen(), false, loaded.view.backgrounds());
    for (QWidget* window : {static_cast<QWidget*>(&loaded.view), static_cast<QWidget*>(&cover)}) {
        SCOPED_TRACE(window->metaObject()->className());
        window->show();
        settle();
        PaintLog log;
        window->installEventFilter(&log);
        for (const QEvent::Type type : {QEvent::FocusOut, QEvent::FocusIn}) {
            QFocusEvent focus(type, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(window, &focus);
        }
        settle();
        EXPECT_TRUE(log.painted.empty());
        window->removeEventFilter(&log);
    }
}
