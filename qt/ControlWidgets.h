#pragma once
// The Qt widgets that mirror the window's labels and images. They only show the
// model and pass the mouse on; every decision is in the handlers.

#include "form/Controls.h"

#include <QLabel>

#include <functional>

namespace orevin {

// Window twips to logical pixels.
QRect pixelRect(const Rect& twips);

class LabelWidget : public QLabel {
public:
    LabelWidget(Label& label, QWidget* parent);
    Label& label() { return label_; }
    void refresh(Change change);

    std::function<void()> clicked;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Label& label_;
};

struct ImageMouse {
    std::function<void()> clicked;
    std::function<void()> doubleClicked;
    // Button code 1 left, 2 right, 4 middle; the point in twips from the image's corner.
    std::function<void(int button, int shift, float x, float y)> pressed;
};

class ImageWidget : public QLabel {
public:
    ImageWidget(Image& image, const QPixmap& picture, QWidget* parent);
    Image& image() { return image_; }
    void refresh(Change change);

    ImageMouse mouse;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Image& image_;
};

} // namespace orevin
