#include "qt/targets/fullscreen/InputGrab.h"

#include "qt/targets/X11Connection.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>

namespace orevin {

namespace {

using namespace std::chrono_literals;

// Until both are held, tried again soon; once held, taken again only when the
// server tells that a grab has ended.
constexpr auto waitingForGrab = 100ms;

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

// The major opcode of XInput, whose crossing and focus events Qt's windows
// select in place of the core ones; 0 when the server has none.
std::uint8_t inputExtensionOf(xcb_connection_t* connection)
{
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_input_id);
    return extension && extension->present ? extension->major_opcode : 0;
}

// Whether an event tells that a grab has ended: the focus or the pointer
// going back from the grab window to where it would be without one.
bool endsAGrab(const xcb_generic_event_t& event, std::uint8_t inputExtension)
{
    switch (event.response_type & 0x7f) {
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
        return reinterpret_cast<const xcb_focus_in_event_t&>(event).mode == XCB_NOTIFY_MODE_UNGRAB;
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY:
        return reinterpret_cast<const xcb_enter_notify_event_t&>(event).mode == XCB_NOTIFY_MODE_UNGRAB;
    case XCB_GE_GENERIC: {
        // Enter, leave, focus in and out share one layout.
        const auto& crossing = reinterpret_cast<const xcb_input_enter_event_t&>(event);
        return inputExtension != 0 && crossing.extension == inputExtension && crossing.event_type >= XCB_INPUT_ENTER &&
               crossing.event_type <= XCB_INPUT_FOCUS_OUT && crossing.mode == XCB_INPUT_NOTIFY_MODE_UNGRAB;
    }
    default:
        return false;
    }
}

} // namespace

InputGrab::InputGrab(QWidget& window, QObject* parent) : QObject(parent), window_(&window)
{
    if (!x11Connection())
        return;
    inputExtension_ = inputExtensionOf(x11Connection());
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &InputGrab::hold);
    QCoreApplication::instance()->installNativeEventFilter(this);
    hold();
}

InputGrab::~InputGrab()
{
    release();
}

bool InputGrab::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!released_ && eventType == "xcb_generic_event_t" &&
        endsAGrab(*static_cast<const xcb_generic_event_t*>(message), inputExtension_))
        retry_.start(0);
    // Qt sees them too.
    return false;
}

void InputGrab::hold()
{
    xcb_connection_t* connection = x11Connection();
    if (released_ || !connection || !window_)
        return;
    // While a button is down a click or a drag is under way, and Qt's drag
    // holds the pointer itself.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        retry_.start(waitingForGrab);
        return;
    }
    const auto window = static_cast<xcb_window_t>(window_->winId());
    const bool keyboard = grabKeyboard(connection, window);
    const bool pointer = grabPointer(connection, window);
    if (!keyboard || !pointer)
        retry_.start(waitingForGrab);
}

void InputGrab::release()
{
    retry_.stop();
    xcb_connection_t* connection = x11Connection();
    if (released_ || !connection)
        return;
    released_ = true;
    xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_flush(connection);
}

} // namespace orevin
