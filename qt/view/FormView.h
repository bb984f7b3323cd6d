#pragma once
// The window on the screen: a frameless top-level widget that mirrors Form1,
// paints the background kept from load, and turns Qt's input and timers into
// the form's events.

#include "form/Form.h"
#include "qt/view/InputWindow.h"
#include "qt/view/WindowBackground.h"

#include <QCursor>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QMimeData;

namespace orevin {

class ImageWidget;
class LabelLayer;

class FormView : public InputWindow, private ControlObserver {
    Q_OBJECT

public:
    explicit FormView(Form& form);
    ~FormView() override;

    // After the load: the window and the timers start.
    void start();
    // The timers alone, when another widget shows the view.
    void startTimers();

    // With several monitors the window goes on the primary one, wherever that
    // lies on the desktop; the form's coordinates stay the screen's own.
    void setScreenOrigin(QPoint origin);
    // An image's widget; labels have none, they are drawn by one layer.
    QWidget* widgetFor(const Control& control) const;
    // Where a label is drawn on the window, and the visible label on top at a point.
    QRect labelBox(const Label& label) const;
    const Label* labelAt(QPoint point) const;

    // The form's background pictures, made once a size for this window and
    // any other that shows the picture at the same size (covers of monitors).
    const std::shared_ptr<SharedBackgrounds>& backgrounds() const { return backgrounds_; }
    // The picture this window shows; null before the load paints one.
    const WindowBackground* background() const { return background_.get(); }

signals:
    // From within the first paint.
    void firstPainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void controlChanged(Control& control, Change change) override;
    void windowChanged(Change change);
    void createLabels();
    void createImages();
    void createTimers();
    // The images stacked under the labels, for the layer to let the mouse through to.
    QRegion imagesUnderLabels() const;
    void startDrag(ImageWidget& widget);
    // The image a drag carries, while its drag is on.
    ImageWidget* draggedImage(const QMimeData* mime) const;
    bool takesDropAt(QPointF at) const;

    Form& form_;
    // The program's icon as the pointer over everything a click recolours.
    const QCursor programCursor_;
    LabelLayer* labels_ = nullptr;
    std::map<const Control*, QWidget*> widgets_;
    // The form's timers, made when the view starts.
    std::vector<QTimer*> timers_;
    std::shared_ptr<SharedBackgrounds> backgrounds_;
    std::shared_ptr<const WindowBackground> background_;
    QPoint origin_;
    bool painted_ = false;
};

} // namespace orevin
