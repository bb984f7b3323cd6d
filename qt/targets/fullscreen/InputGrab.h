#pragma once
// While the calendar shows, the keyboard and the pointer are its, as a
// screensaver's: a window that opens later, or a window manager handing the
// focus on, gets no key and no click. Our own windows (the covers, tooltips)
// get theirs as usual; everything else comes to the calendar. A grab another
// client holds at the start (a menu, a launcher's key binding) is waited for;
// one that ends without us (Qt's drag and drop takes the pointer and lets it
// go) is taken again as soon as the server says so: it tells the end of a
// grab by focus and crossing events, so a held grab costs no wake-up.
// Released when the program ends.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>

namespace orevin {

class InputGrab : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // Does nothing when the program is not on X11.
    InputGrab(QWidget& window, QObject* parent);
    ~InputGrab() override;
    InputGrab(const InputGrab&) = delete;
    InputGrab& operator=(const InputGrab&) = delete;

    void release();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void hold();

    QPointer<QWidget> window_;
    // Runs only while a grab is still to be taken.
    QTimer retry_;
    std::uint8_t inputExtension_ = 0;
    bool released_ = false;
};

} // namespace orevin
