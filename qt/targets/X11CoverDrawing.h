#pragma once
// On X11 the server draws the monitors' covers. It holds the background
// picture once for all covers of a size (at the picture's own size, or at the
// covers' when they are smaller) and scales it as it fills each exposed
// rectangle, with RENDER's bilinear filter. The program keeps no pixels of a
// cover: drawn by Qt, each cover would hold a backing store of its size and a
// copy of the picture.

#include <QSize>
#include <QSizeF>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

class QRegion;
struct xcb_connection_t;

namespace orevin {

class Form;
struct Picture;
class ScreenCover;
class SharedBackgrounds;

class X11CoverDrawing {
public:
    // Null when the server cannot draw them so (no RENDER, pixels laid out
    // otherwise than 32 bits, low byte first): Qt paints them then.
    // The picture is sent from the backgrounds' copy at the covers' size.
    static std::unique_ptr<X11CoverDrawing> on(xcb_connection_t* connection, Form& form,
                                               std::shared_ptr<SharedBackgrounds> backgrounds);
    ~X11CoverDrawing();
    X11CoverDrawing(const X11CoverDrawing&) = delete;
    X11CoverDrawing& operator=(const X11CoverDrawing&) = delete;

    // From now on the server draws the cover; it must not outlive this.
    void take(ScreenCover& cover);

private:
    // The picture as the server holds it for windows of one size.
    struct Held {
        std::shared_ptr<const Picture> picture;
        std::uint32_t pixmap = 0;
        std::uint32_t source = 0;
        QSizeF scale; // window pixel to held pixel
    };
    using Key = std::tuple<const Picture*, int, int>;

    X11CoverDrawing(xcb_connection_t* connection, Form& form, std::shared_ptr<SharedBackgrounds> backgrounds,
                    std::uint32_t root, std::uint32_t pictureFormat);
    void draw(ScreenCover& cover, const QRegion& exposed);
    const Held* heldFor(const ScreenCover& cover);
    // The background as the cover shows it, sent into a new pixmap; its size, none without a picture.
    std::optional<QSize> send(const ScreenCover& cover, std::uint32_t pixmap);
    // The server's copies of any other picture (a background since changed) freed.
    void forgetOtherThan(const Picture* picture);
    std::uint32_t windowFormat(std::uint32_t window);

    xcb_connection_t* connection_;
    Form& form_;
    std::shared_ptr<SharedBackgrounds> backgrounds_;
    std::uint32_t root_;
    // Depth 24, 32 bits a pixel, red in bits 16 to 23: what QImage::Format_RGB32 holds.
    std::uint32_t pictureFormat_;
    std::map<Key, Held> held_;
    std::map<std::uint32_t, std::uint32_t> formatOfVisual_;
};

} // namespace orevin
