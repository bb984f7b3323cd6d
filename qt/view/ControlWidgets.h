#pragma once
// The Qt widgets that mirror the window's images (the labels are drawn by the
// label layer). They only show the model and pass the mouse on; every decision
// is in the handlers.

#include "form/Controls.h"

#include <QLabel>

namespace orevin {

// Window twips to logical pixels.
QRect pixelRect(const Rect& twips);

class ImageWidget : public QLabel {
    Q_OBJECT

public:
    ImageWidget(Image& image, const QPixmap& picture, QWidget* parent);
    Image& image() { return image_; }
    void refresh(Change change);

signals:
    void clicked();
    void doubleClicked();
    // Button code 1 left, 2 right, 4 middle; the point in twips from the image's corner.
    void pressed(int button, int shift, float x, float y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Image& image_;
};

} // namespace orevin
