#pragma once
// The window on the screen: a frameless top-level widget that mirrors Form1,
// paints the background kept from load, and turns Qt's input and timers into
// the form's events.

#include "form/Form.h"

#include <QCursor>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

class QMimeData;

namespace orevin {

class LabelWidget;
class ImageWidget;

class FormView : public QWidget, private ControlObserver {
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
    // In another program's window only that program ends this one: clicks and
    // character keys that reach the window leave it running.
    void keepRunningOnInput();

    QWidget* widgetFor(const Control& control) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void controlChanged(Control& control, Change change) override;
    void windowChanged(Change change);
    void createLabels();
    void createImages();
    void createTimers();
    void startDrag(ImageWidget& widget);
    // The image a drag carries, while its drag is on.
    ImageWidget* draggedImage(const QMimeData* mime) const;
    bool takesDropAt(QPointF at) const;

    Form& form_;
    // The program's icon as the pointer over everything a click recolours.
    const QCursor programCursor_;
    std::map<const Control*, QWidget*> widgets_;
    std::vector<std::unique_ptr<QTimer>> timers_;
    QPixmap background_;
    QPoint origin_;
    bool endsOnInput_ = true;
};

} // namespace orevin
