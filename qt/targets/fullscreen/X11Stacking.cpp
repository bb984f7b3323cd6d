/*
 * Keeps a list of widgets above the other top-level windows, in the order given. keepOnTop stores
 * the list and raises it at once; after that, events on a second X connection drive the work:
 * readEvents starts a short timer, and check compares the server's stack with the list and raises
 * only when something is out of place. Where the constructor returns early, root_ stays 0, and
 * raising and checking do nothing.
 */
#include "qt/targets/fullscreen/X11Stacking.h"

#include "qt/targets/X11Connection.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace orevin {

namespace {

using namespace std::chrono_literals;

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};

template <typename Reply>
using Owned = std::unique_ptr<Reply, FreeDeleter>;

// The window an event of the desktop's top-level windows is about, or none.
std::uint32_t windowOf(const xcb_generic_event_t* event)
{
    switch (event->response_type & 0x7f) {
    case XCB_MAP_NOTIFY:
        return reinterpret_cast<const xcb_map_notify_event_t*>(event)->window;
    case XCB_CONFIGURE_NOTIFY:
        return reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window;
    case XCB_CIRCULATE_NOTIFY:
        return reinterpret_cast<const xcb_circulate_notify_event_t*>(event)->window;
    default:
        return 0;
    }
}

// A widget's window as the X server names it: X ids are 32 bits, which Qt
// keeps in a wider type.
std::uint32_t x11Window(WId id)
{
    return static_cast<std::uint32_t>(id);
}

std::vector<std::uint32_t> topLevelsBottomToTop(xcb_connection_t* connection, std::uint32_t root)
{
    // The server lists the children of the root from the bottom of the stack to the top, which is
    // the order anotherAbove relies on.
    const Owned<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

} // namespace

X11Stacking::X11Stacking(QObject* parent) : QObject(parent)
{
    if (!x11Connection())
        return;
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // Steps to the screen that the display name selects; rem reaches 0 if the server has fewer
    // screens.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return;
    root_ = screens.data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    events_ = new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read, this);
    connect(events_, &QSocketNotifier::activated, this, &X11Stacking::readEvents);
    // A window manager restacks in bursts (the frame, then the window); one
    // look at the stack after each.
    check_.setSingleShot(true);
    check_.setInterval(20ms);
    connect(&check_, &QTimer::timeout, this, &X11Stacking::check);
}

X11Stacking::~X11Stacking()
{
    // xcb_connect returns an object even when connecting failed, and that too has to be given back
    // here.
    if (connection_)
        xcb_disconnect(connection_);
}

void X11Stacking::keepOnTop(const std::vector<QWidget*>& bottomToTop)
{
    stack_.assign(bottomToTop.begin(), bottomToTop.end());
    raise();
}

void X11Stacking::readEvents()
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const std::uint32_t window = windowOf(event);
        std::free(event);
        // Our own raising comes back as configure events; without the isOurs test each raise would
        // bring on another check. Each start begins the 20 ms anew, so a burst ends in one check.
        if (window && !isOurs(window))
            check_.start();
    }
    // A broken connection leaves its socket readable, which would wake the notifier without end.
    if (xcb_connection_has_error(connection_))
        events_->setEnabled(false);
}

void X11Stacking::check()
{
    if (anotherAbove())
        raise();
    // Events read along with the reply are not announced by the socket again.
    readEvents();
}

bool X11Stacking::isOurs(std::uint32_t window) const
{
    const QWindowList windows = QGuiApplication::allWindows();
    // winId() creates a native window where there is none yet, so handle() is tested first.
    return std::any_of(windows.begin(), windows.end(),
                       [window](const QWindow* ours) { return ours->handle() && ours->winId() == window; });
}

bool X11Stacking::anotherAbove() const
{
    if (!connection_ || !root_)
        return false;
    const std::vector<std::uint32_t> windows = topLevelsBottomToTop(connection_, root_);
    // Each of ours above the one before it, and nobody else's above the last.
    auto last = windows.end();
    // Each search begins above the window found before it. With A and B to keep, the stack A, x, B
    // passes, since x is below the last of ours; B, A fails, as B is not found above A; A, B, x
    // fails at the final test.
    for (const QPointer<QWidget>& widget : stack_) {
        if (!widget || !widget->isVisible())
            continue;
        last = std::find(last == windows.end() ? windows.begin() : std::next(last), windows.end(), widget->winId());
        if (last == windows.end())
            return true;
    }
    return last != windows.end() &&
           std::any_of(std::next(last), windows.end(), [this](std::uint32_t window) { return !isOurs(window); });
}

void X11Stacking::raise()
{
    if (!connection_ || !root_)
        return;
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    std::vector<std::uint32_t> order;
    for (const QPointer<QWidget>& widget : stack_) {
        if (widget && widget->isVisible())
            order.push_back(x11Window(widget->winId()));
    }
    for (QWindow* passing : QGuiApplication::topLevelWindows()) {
        if (passing->handle() && passing->isVisible() &&
            std::find(order.begin(), order.end(), x11Window(passing->winId())) == order.end())
            order.push_back(x11Window(passing->winId()));
    }
    // With no sibling named, each window goes to the very top, so the last one raised ends up
    // highest.
    for (std::uint32_t window : order)
        xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_flush(connection_);
}

} // namespace orevin
