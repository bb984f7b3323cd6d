/*
 * Has the X server paint the covers from pixels it holds itself. The factory first checks that the
 * server can do so and notes the picture format of each visual; its null answer leaves the
 * painting to Qt. A cover taken on calls back with each exposed region, and the drawing composites
 * the held picture onto its window. The first draw at a given size in device pixels sends the
 * background; later ones, and other covers of that size, reuse it until the form's background
 * changes.
 */
#include "qt/targets/X11CoverDrawing.h"

#include "form/Form.h"
#include "qt/view/ScreenCover.h"
#include "qt/view/WindowBackground.h"

#include <QImage>
#include <QRegion>

#include <malloc.h>
#include <xcb/render.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

namespace orevin {

namespace {

constexpr std::uint8_t rgbDepth = 24;

// Replies from xcb are malloc'ed and belong to the caller, so they are released with free, not
// delete.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> owned(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

// The pixels of QImage::Format_RGB32 are what the server takes for depth 24.
bool serverTakesRgb32(xcb_connection_t* connection)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    // The first entry of depth 24 decides. Rows must be 4 bytes a pixel without padding, as send
    // hands over image memory unconverted.
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats)) {
        if (formats.data->depth == rgbDepth)
            return formats.data->bits_per_pixel == 32 && formats.data->scanline_pad == 32;
    }
    return false;
}

bool isRgb32(const xcb_render_pictforminfo_t& format)
{
    const xcb_render_directformat_t& direct = format.direct;
    return format.type == XCB_RENDER_PICT_TYPE_DIRECT && format.depth == rgbDepth && direct.red_shift == 16 &&
           direct.red_mask == 0xff && direct.green_shift == 8 && direct.green_mask == 0xff && direct.blue_shift == 0 &&
           direct.blue_mask == 0xff;
}

// Render's 16.16 fixed point: 0.5 becomes 32768, and 1 becomes 65536.
xcb_render_fixed_t fixed(double value)
{
    return static_cast<xcb_render_fixed_t>(std::lround(value * 65536.0));
}

} // namespace

std::unique_ptr<X11CoverDrawing> X11CoverDrawing::on(xcb_connection_t* connection, Form& form,
                                                     std::shared_ptr<SharedBackgrounds> backgrounds)
{
    // These checks read the setup data the connection already has; the format query further down
    // waits for an answer from the server.
    if (!connection || !serverTakesRgb32(connection))
        return nullptr;
    const xcb_query_extension_reply_t* render = xcb_get_extension_data(connection, &xcb_render_id);
    if (!render || !render->present)
        return nullptr;
    const auto formats =
        owned(xcb_render_query_pict_formats_reply(connection, xcb_render_query_pict_formats(connection), nullptr));
    if (!formats)
        return nullptr;
    // Zero is no valid id, so it stands for "none found" and also lets the loop stop at the first
    // match.
    std::uint32_t rgb32 = 0;
    for (auto each = xcb_render_query_pict_formats_formats_iterator(formats.get()); each.rem && !rgb32;
         xcb_render_pictforminfo_next(&each)) {
        if (isRgb32(*each.data))
            rgb32 = each.data->id;
    }
    if (!rgb32)
        return nullptr;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    std::unique_ptr<X11CoverDrawing> drawing(
        new X11CoverDrawing(connection, form, std::move(backgrounds), root, rgb32));
    // Noted once here, so that windowFormat can look up a window's visual without querying the
    // formats again. The iterators point into the reply, which has to stay alive through these
    // loops.
    for (auto screens = xcb_render_query_pict_formats_screens_iterator(formats.get()); screens.rem;
         xcb_render_pictscreen_next(&screens)) {
        for (auto depths = xcb_render_pictscreen_depths_iterator(screens.data); depths.rem;
             xcb_render_pictdepth_next(&depths)) {
            for (auto visuals = xcb_render_pictdepth_visuals_iterator(depths.data); visuals.rem;
                 xcb_render_pictvisual_next(&visuals))
                drawing->formatOfVisual_[visuals.data->visual] = visuals.data->format;
        }
    }
    return drawing;
}

X11CoverDrawing::X11CoverDrawing(xcb_connection_t* connection, Form& form,
                                 std::shared_ptr<SharedBackgrounds> backgrounds, std::uint32_t root,
                                 std::uint32_t pictureFormat)
    : connection_(connection),
      form_(form),
      backgrounds_(std::move(backgrounds)),
      root_(root),
      pictureFormat_(pictureFormat)
{
}

X11CoverDrawing::~X11CoverDrawing()
{
    forgetOtherThan(nullptr);
    xcb_flush(connection_);
}

void X11CoverDrawing::forgetOtherThan(const Picture* picture)
{
    std::erase_if(held_, [this, picture](const auto& entry) {
        if (std::get<0>(entry.first) == picture)
            return false;
        xcb_render_free_picture(connection_, entry.second.source);
        xcb_free_pixmap(connection_, entry.second.pixmap);
        return true;
    });
}

void X11CoverDrawing::take(ScreenCover& cover)
{
    // The function refers to both this object and the cover, so neither may be gone when it is
    // called.
    cover.drawWith([this, &cover](const QRegion& exposed) { draw(cover, exposed); });
}

void X11CoverDrawing::draw(ScreenCover& cover, const QRegion& exposed)
{
    const auto window = static_cast<xcb_window_t>(cover.winId());
    const std::uint32_t format = windowFormat(window);
    const Held* held = heldFor(cover);
    if (!format || !held)
        return;
    const xcb_render_picture_t target = xcb_generate_id(connection_);
    xcb_render_create_picture(connection_, target, window, format, 0, nullptr);
    // The transform leads from a place on the cover to one in the held pixmap. With a pixmap 960
    // wide and a cover 1920 wide the scale is 0.5, so x = 100 on the cover is sampled at x = 50.
    const xcb_render_transform_t toHeld{
        fixed(held->scale.width()), 0, 0, 0, fixed(held->scale.height()), 0, 0, 0, fixed(1)};
    xcb_render_set_picture_transform(connection_, held->source, toHeld);
    for (const QRect& rect : exposed) {
        // Source and target are given the same corner, because the transform is applied to the
        // source position.
        xcb_render_composite(connection_, XCB_RENDER_PICT_OP_SRC, held->source, XCB_NONE, target,
                             static_cast<std::int16_t>(rect.x()), static_cast<std::int16_t>(rect.y()), 0, 0,
                             static_cast<std::int16_t>(rect.x()), static_cast<std::int16_t>(rect.y()),
                             static_cast<std::uint16_t>(rect.width()), static_cast<std::uint16_t>(rect.height()));
    }
    xcb_render_free_picture(connection_, target);
    // xcb only queues requests; without the flush the cover could stay unpainted until something
    // else is sent.
    xcb_flush(connection_);
}

const X11CoverDrawing::Held* X11CoverDrawing::heldFor(const ScreenCover& cover)
{
    const std::shared_ptr<const Picture>& picture = form_.window().background();
    // Device pixels, so covers that differ in logical size and ratio can share an entry: 1280x720
    // at 1.5 and 1920x1080 at 1 both give 1920x1080.
    const QSize device = cover.size() * cover.devicePixelRatioF();
    const Key key{picture.get(), device.width(), device.height()};
    // Done before anything new is sent, so the server need not hold the old background's pixmaps
    // beside the new one's.
    forgetOtherThan(picture.get());
    if (const auto found = held_.find(key); found != held_.end())
        return &found->second;
    // An empty size would be divided by below.
    if (device.isEmpty())
        return nullptr;
    // The ids are only reserved on this side. When send returns nothing it has created no pixmap,
    // so there is nothing to free, and the next draw tries again.
    Held held{picture, xcb_generate_id(connection_), xcb_generate_id(connection_), {}};
    const std::optional<QSize> sent = send(cover, held.pixmap);
    // The copy made to be sent lands in the heap once glibc has raised its
    // threshold for mapping large blocks apart; it is given back, as the
    // server keeps the pixels.
    malloc_trim(0);
    if (!sent)
        return nullptr;
    held.scale = QSizeF(double(sent->width()) / device.width(), double(sent->height()) / device.height());
    // Pad: the edges are sampled from themselves, not darkened by the outside.
    const std::uint32_t pad = XCB_RENDER_REPEAT_PAD;
    xcb_render_create_picture(connection_, held.source, held.pixmap, pictureFormat_, XCB_RENDER_CP_REPEAT, &pad);
    constexpr std::string_view bilinear = "bilinear";
    // The kept copy can be smaller than the cover; bilinear smooths the stretching. The name goes
    // with its length, not a terminator.
    xcb_render_set_picture_filter(connection_, held.source, static_cast<std::uint16_t>(bilinear.size()),
                                  bilinear.data(), 0, nullptr);
    return &held_.emplace(key, std::move(held)).first->second;
}

std::optional<QSize> X11CoverDrawing::send(const ScreenCover& cover, std::uint32_t pixmap)
{
    // The calendar's own copy when it is of the cover's size: not decoded again.
    const std::shared_ptr<const WindowBackground> background =
        backgrounds_->at(cover.size(), cover.devicePixelRatioF());
    if (background->isNull())
        return std::nullopt;
    const QSize kept = background->keptSize();
    const auto width = static_cast<std::uint16_t>(kept.width());
    xcb_create_pixmap(connection_, rgbDepth, pixmap, root_, width, static_cast<std::uint16_t>(kept.height()));
    const xcb_gcontext_t gc = xcb_generate_id(connection_);
    xcb_create_gc(connection_, gc, pixmap, 0, nullptr);
    // In bands of rows that fit a request, each widened to 32 bits a pixel on
    // its own; 1 MiB keeps the requests short.
    const std::uint32_t lineBytes = 4U * width;
    // The maximum is counted in units of 4 bytes; the 64 bytes taken off leave room for the
    // request's header.
    const std::uint32_t requestBytes =
        std::min<std::uint32_t>(xcb_get_maximum_request_length(connection_) * 4 - 64, 1U << 20);
    // At 1920 pixels a line is 7680 bytes, so 1 MiB holds 136 rows, and 1080 rows go in seven full
    // bands and one of 128. At least one row keeps the loop advancing.
    const int bandRows = std::max<int>(1, static_cast<int>(requestBytes / lineBytes));
    for (int y = 0; y < kept.height(); y += bandRows) {
        const int rows = std::min(bandRows, kept.height() - y);
        const QImage band = background->keptRows(y, rows);
        // xcb has copied or written the data when this returns, so the band may go at the end of
        // each turn.
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, width, static_cast<std::uint16_t>(rows), 0,
                      static_cast<std::int16_t>(y), 0, rgbDepth, lineBytes * static_cast<std::uint32_t>(rows),
                      band.constBits());
    }
    xcb_free_gc(connection_, gc);
    // The size actually sent, from which heldFor works out the scale.
    return kept;
}

std::uint32_t X11CoverDrawing::windowFormat(std::uint32_t window)
{
    // Waits for the server's answer at each draw.
    const auto attributes =
        owned(xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr));
    if (!attributes)
        return 0;
    const auto found = formatOfVisual_.find(attributes->visual);
    // Zero for an unknown visual makes draw leave the window alone.
    return found == formatOfVisual_.end() ? 0 : found->second;
}

} // namespace orevin
