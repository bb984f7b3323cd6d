#pragma once
// The form's background as a window of the program draws it, from whichever
// copy of the picture holds fewer pixels. A window no larger than the picture
// keeps it decoded at the window's size in device pixels, so that a repaint
// only copies pixels and a high-density screen gets them sharp. A larger
// window keeps the picture at its own size and scales it smoothly as it
// paints: a copy at the window's size would hold more pixels than the picture
// has. Either copy is kept in 24 bits a pixel unless it has transparency, and
// widened to the window's 32 as it is drawn.
//
// SharedBackgrounds makes one for each size and shares it while any window
// shows it: three monitors alike hold one copy of the picture, not three.

#include "form/Controls.h"

#include <QImage>
#include <QRectF>
#include <QSize>

#include <map>
#include <memory>
#include <tuple>

class QPainter;
class QRect;

namespace orevin {

class Form;

class WindowBackground {
public:
    // No background: the window shows its own colour.
    WindowBackground() = default;
    // Null when there is no picture the view can draw.
    WindowBackground(const Picture* picture, QSize logicalSize, qreal devicePixelRatio);

    bool isNull() const { return kept_.isNull(); }
    // In device pixels: the window's size, or the picture's own when the window has more.
    QSize keptSize() const { return kept_.size(); }
    // Rows of the copy in 32 bits a pixel, for a window system that draws it
    // (scaled to the window when larger).
    QImage keptRows(int top, int count) const;
    // Whether the background hides the whole of a rectangle of the window.
    bool covers(const QRect& rect) const;

    // The background under an exposed rectangle of the window.
    void drawExposedPart(QPainter& painter, const QRect& exposed) const;

private:
    QImage kept_;
    // The window's rectangle in logical pixels.
    QRectF window_;
    bool scaledWhenDrawn_ = false;
};

class SharedBackgrounds {
public:
    explicit SharedBackgrounds(Form& form) : form_(form) {}

    // The form's present background at this size; null when there is none.
    std::shared_ptr<const WindowBackground> at(QSize logicalSize, qreal devicePixelRatio);

private:
    using Key = std::tuple<const Picture*, int, int, qreal>;
    struct Entry {
        // Held so that the key's picture is never another one at the same address.
        std::shared_ptr<const Picture> picture;
        std::weak_ptr<const WindowBackground> background;
    };

    Form& form_;
    std::map<Key, Entry> made_;
};

} // namespace orevin
