/*
 * Takes the X keyboard and pointer grabs for one window and keeps asking for them. The constructor
 * calls `hold`, which sets the timer for its own next run: soon while a grab is missing or a
 * button is down, slower once both are held. `release` ends this for good, as `released_` stops
 * any later `hold`. Off X11 the timer is never started.
 */
#include "qt/targets/fullscreen/InputGrab.h"

#include "qt/targets/X11Connection.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>

namespace orevin {

namespace {

using namespace std::chrono_literals;

// Until both are held, tried again soon; once held, renewed with the clock's tick.
constexpr auto waitingForGrab = 100ms;
constexpr auto keepingGrab = 1s;

// Waits for the reply; none, or any status but success, counts as not held. The `true` leaves our
// own windows their keys, and the asynchronous modes keep events flowing.
bool grabKeyboard(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(
        connection,
        xcb_grab_keyboard(connection, true, window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    const bool held = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    return held;
}

bool grabPointer(xcb_connection_t* connection, xcb_window_t window)
{
    const std::uint16_t events = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                 XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW |
                                 XCB_EVENT_MASK_LEAVE_WINDOW;
    xcb_grab_pointer_reply_t* reply =
        xcb_grab_pointer_reply(connection,
                               xcb_grab_pointer(connection, true, window, events, XCB_GRAB_MODE_ASYNC,
                                                XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
                               nullptr);
    const bool held = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    return held;
}

} // namespace

InputGrab::InputGrab(QWidget& window, QObject* parent) : QObject(parent), window_(&window)
{
    if (!x11Connection())
        return;
    renew_.setTimerType(Qt::VeryCoarseTimer);
    connect(&renew_, &QTimer::timeout, this, &InputGrab::hold);
    hold();
}

InputGrab::~InputGrab()
{
    release();
}

void InputGrab::hold()
{
    xcb_connection_t* connection = x11Connection();
    if (released_ || !connection || !window_)
        return;
    // While a button is down a click or a drag is under way, and Qt's drag
    // holds the pointer itself.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        renew_.start(waitingForGrab);
        return;
    }
    // Asking again for a grab we already hold succeeds, so a renewal needs no release first and
    // leaves no gap.
    const auto window = static_cast<xcb_window_t>(window_->winId());
    const bool keyboard = grabKeyboard(connection, window);
    const bool pointer = grabPointer(connection, window);
    // A very coarse timer keeps time only to whole seconds, too rough for the 100 ms wait.
    renew_.setTimerType(keyboard && pointer ? Qt::VeryCoarseTimer : Qt::PreciseTimer);
    renew_.start(keyboard && pointer ? keepingGrab : waitingForGrab);
}

// Reached both when the application quits and from the destructor; the second call changes
// nothing.
void InputGrab::release()
{
    renew_.stop();
    xcb_connection_t* connection = x11Connection();
    if (released_ || !connection)
        return;
    released_ = true;
    xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    // No reply is waited for, so the queued requests must be pushed out here.
    xcb_flush(connection);
}

} // namespace orevin
