/*
 * Asks Qt's application object for its xcb connection; null without an application or off X11.
 */
#include "qt/targets/X11Connection.h"

#include <QGuiApplication>

namespace orevin {

xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace orevin
