#pragma once
// Qt's own connection to the X server, for what Qt does not do itself; none
// when the program runs on another platform (Wayland, offscreen).

struct xcb_connection_t;

namespace orevin {

xcb_connection_t* x11Connection();

} // namespace orevin
