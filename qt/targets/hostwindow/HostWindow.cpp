#include "qt/targets/hostwindow/HostWindow.h"

#include "qt/targets/X11Connection.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace orevin {

std::unique_ptr<HostWindow> HostWindow::open(std::uint32_t window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return nullptr;
    // Asked for before the size is read, so no resize in between is missed.
    // The mask is this connection's own: the window's owner keeps its own.
    const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &events);
    xcb_generic_error_t* error = nullptr;
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), &error);
    std::free(error);
    if (!geometry)
        return nullptr;
    const QSize size(geometry->width, geometry->height);
    std::free(geometry);
    std::unique_ptr<HostWindow> host(new HostWindow(window, size));
    QCoreApplication::instance()->installNativeEventFilter(host.get());
    return host;
}

HostWindow::~HostWindow()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool HostWindow::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events another client sent.
    switch (event->response_type & 0x7f) {
    case XCB_CONFIGURE_NOTIFY: {
        const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
        const QSize size(configure->width, configure->height);
        if (configure->window == id_ && size != size_) {
            size_ = size;
            emit resized(size);
        }
        break;
    }
    case XCB_DESTROY_NOTIFY:
        if (static_cast<const xcb_destroy_notify_event_t*>(message)->window == id_)
            emit gone();
        break;
    default:
        break;
    }
    // Qt sees them too: for its own windows among them they are its business.
    return false;
}

} // namespace orevin
