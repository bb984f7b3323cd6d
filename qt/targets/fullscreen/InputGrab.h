#pragma once
// While the calendar shows, the keyboard and the pointer are its, as a
// screensaver's: a window that opens later, or a window manager handing the
// focus on, gets no key and no click. Our own windows (the covers, tooltips)
// get theirs as usual; everything else comes to the calendar. A grab another
// client holds at the start (a menu, a launcher's key binding) is waited for;
// one that ends without us (Qt's drag and drop takes the pointer and lets it
// go) is taken again. Released when the program ends.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace orevin {

class InputGrab : public QObject {
    Q_OBJECT

public:
    // Does nothing when the program is not on X11.
    InputGrab(QWidget& window, QObject* parent);
    ~InputGrab() override;

    void release();

private:
    void hold();

    QPointer<QWidget> window_;
    QTimer renew_;
    bool released_ = false;
};

} // namespace orevin
