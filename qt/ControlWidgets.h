#pragma once
// The Qt widgets that mirror the window's labels and images. They only show the
// model and pass the mouse on; every decision is in the handlers.

#include "form/Controls.h"

#include <QLabel>
#include <QStaticText>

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
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Label& label_;
    // The caption laid out once: the clock repaints every second, and QLabel
    // would shape its text anew each time. Empty while the caption or font change.
    QStaticText laidOut_;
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
