// The windows of a desktop that would come between the user and a screensaver,
// for the end-to-end tests: each a plain coloured X11 window that tries what
// its kind does, until the tool is ended.
//     desktop_window dock  R G B X Y W H   a panel: a dock window reserving a strut at its edge
//     desktop_window above R G B X Y W H   an always-on-top window (ABOVE state from the start)
//     desktop_window focus R G B X Y W H   a window that, once mapped, asks for the focus and the
//                                          top three times (as the window manager and the
//                                          window itself), prints "settled", then prints
//                                          "key" for every key it gets
//     desktop_window probe R G B X Y W H   a plain window that ends once shown: whether a window
//                                          manager has begun to manage windows
//     desktop_window topmost               prints the id of the topmost shown top-level window
// Each window prints "mapped" once it is shown.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Box {
    std::int16_t x, y;
    std::uint16_t width, height;
};

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return found;
}

void setAtoms(xcb_connection_t* connection, xcb_window_t window, const char* property,
              const std::vector<xcb_atom_t>& values)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, property), XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(values.size()), values.data());
}

void sync(xcb_connection_t* connection)
{
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// A panel along the edge it touches: left, right, top, bottom and the
// start and end of each along its edge.
void reserveStrut(xcb_connection_t* connection, xcb_window_t window, const xcb_screen_t* screen, Box box)
{
    std::uint32_t strut[12] = {};
    const int right = box.x + box.width - 1;
    if (box.y == 0) {
        strut[2] = box.height;
        strut[8] = static_cast<std::uint32_t>(box.x);
        strut[9] = static_cast<std::uint32_t>(right);
    } else {
        strut[3] = static_cast<std::uint32_t>(screen->height_in_pixels - box.y);
        strut[10] = static_cast<std::uint32_t>(box.x);
        strut[11] = static_cast<std::uint32_t>(right);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, "_NET_WM_STRUT_PARTIAL"),
                        XCB_ATOM_CARDINAL, 32, 12, strut);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL,
                        32, 4, strut);
}

// As a pager asks (source 2), which window managers follow without a check of the user's time.
void askForFocus(xcb_connection_t* connection, xcb_window_t window, const xcb_screen_t* screen)
{
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    sync(connection);
}

bool isShown(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    const bool shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    return shown;
}

int printTopmost(xcb_connection_t* connection, const xcb_screen_t* screen)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, screen->root), nullptr);
    if (!tree)
        return 1;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = xcb_query_tree_children_length(tree) - 1; i >= 0; --i) {
        if (isShown(connection, children[i])) {
            std::printf("0x%x\n", children[i]);
            break;
        }
    }
    std::free(tree);
    return 0;
}

void waitForMap(xcb_connection_t* connection)
{
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped)
            return;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::cerr << "desktop_window: no display\n";
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::string kind = argc > 1 ? argv[1] : "";
    if (kind == "topmost")
        return printTopmost(connection, screen);
    if (argc != 9 || (kind != "dock" && kind != "above" && kind != "focus" && kind != "probe")) {
        std::cerr << "usage: desktop_window dock|above|focus|probe R G B X Y W H | topmost\n";
        return 2;
    }
    const auto colour =
        static_cast<std::uint32_t>((std::stoul(argv[2]) << 16) | (std::stoul(argv[3]) << 8) | std::stoul(argv[4]));
    const Box box{static_cast<std::int16_t>(std::stoi(argv[5])), static_cast<std::int16_t>(std::stoi(argv[6])),
                  static_cast<std::uint16_t>(std::stoi(argv[7])), static_cast<std::uint16_t>(std::stoi(argv[8]))};

    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t values[] = {colour, XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_KEY_PRESS};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, box.x, box.y, box.width, box.height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                      values);
    const std::string name = "desktop " + kind;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(name.size()), name.data());
    // Where it asks to be, as a program that places its own window does.
    const std::uint32_t sizeHints[18] = {1u | 2u | 4u | 8u, static_cast<std::uint32_t>(box.x),
                                         static_cast<std::uint32_t>(box.y), box.width, box.height};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        18, sizeHints);
    if (kind == "dock") {
        setAtoms(connection, window, "_NET_WM_WINDOW_TYPE", {atom(connection, "_NET_WM_WINDOW_TYPE_DOCK")});
        setAtoms(connection, window, "_NET_WM_STATE",
                 {atom(connection, "_NET_WM_STATE_ABOVE"), atom(connection, "_NET_WM_STATE_STICKY")});
        reserveStrut(connection, window, screen, box);
    } else if (kind == "above") {
        setAtoms(connection, window, "_NET_WM_STATE", {atom(connection, "_NET_WM_STATE_ABOVE")});
    }
    xcb_map_window(connection, window);
    xcb_flush(connection);
    waitForMap(connection);
    std::cout << "mapped" << std::endl;
    if (kind == "probe")
        return 0;

    if (kind == "focus") {
        for (int attempt = 0; attempt < 3; ++attempt) {
            askForFocus(connection, window, screen);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        std::cout << "settled" << std::endl;
    }
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7f) == XCB_KEY_PRESS)
            std::cout << "key" << std::endl;
        std::free(event);
    }
    return 0;
}
