// Windows for the calendar to be drawn into, as XScreenSaver makes them:
// plain X11 windows on the default screen. Commands, one a line, on standard
// input; each is done on the server when its one line of answer is printed:
//     open W H           a new W x H window at the top-left corner; answers its id
//     resize ID W H      the window becomes W x H pixels
//     destroy ID         the window is destroyed
//     black ID           answers the percentage of the window's pixels still
//                        black, the colour it was made with (24-bit screens)
// It ends at the end of its input.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace {

xcb_window_t openWindow(xcb_connection_t* connection, std::uint16_t width, std::uint16_t height)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t background[] = {screen->black_pixel};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, width, height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, background);
    const std::string name = "host window";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(name.size()), name.data());
    xcb_map_window(connection, window);
    return window;
}

// A window id as the test gives it, in hex or decimal; X ids are 32 bits.
xcb_window_t windowId(const std::string& text)
{
    return static_cast<xcb_window_t>(std::stoul(text, nullptr, 0));
}

// Read without a grab of the server, which would hold up the clients that
// draw into the window while a test waits for them.
int blackPercent(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry)
        return -1;
    const std::uint16_t width = geometry->width, height = geometry->height;
    std::free(geometry);
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection, xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, width, height, ~0U), nullptr);
    if (!image)
        return -1;
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image));
    const int count = xcb_get_image_data_length(image) / 4;
    int black = 0;
    for (int i = 0; i < count; ++i)
        black += (pixels[i] & 0xffffff) == screen->black_pixel;
    std::free(image);
    return count ? black * 100 / count : -1;
}

} // namespace

int main()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::cerr << "host_window: no display\n";
        return 1;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        std::string answer = "done";
        words >> command;
        if (command == "open") {
            std::uint16_t width = 0, height = 0;
            words >> width >> height;
            char id[16];
            std::snprintf(id, sizeof id, "0x%x", openWindow(connection, width, height));
            answer = id;
        } else if (command == "resize") {
            std::string id;
            std::uint32_t size[2] = {};
            words >> id >> size[0] >> size[1];
            xcb_configure_window(connection, windowId(id), XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        } else if (command == "destroy") {
            std::string id;
            words >> id;
            xcb_destroy_window(connection, windowId(id));
        } else if (command == "black") {
            std::string id;
            words >> id;
            answer = std::to_string(blackPercent(connection, windowId(id)));
        } else {
            answer = "unknown command";
        }
        // A round trip: the server has done the command when it answers.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        std::cout << answer << std::endl;
    }
    xcb_disconnect(connection);
    return 0;
}
