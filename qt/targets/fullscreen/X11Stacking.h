#pragma once
// Above every other window under any window manager, or none. The calendar
// and the monitor covers bypass the window manager (override-redirect), so
// no manager moves, resizes, hides or stacks them: its layers for panels,
// always-on-top and full-screen windows, which differ from one manager to
// the next, have no say. What a manager or another client can still do is
// put a window of its own over them, as when a window opens; each such map
// or restack among the desktop's top-level windows is answered by raising
// ours again, bottom to top in the order given: the covers, then the
// calendar, so a cover never hides the calendar; our passing windows
// (tooltips, the dragged picture) go on top of those.
//
// The desktop's windows are watched on a connection of this object's own,
// so that Qt's connection sees no events it did not ask for.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <vector>

class QSocketNotifier;
struct xcb_connection_t;

namespace orevin {

class X11Stacking : public QObject {
    Q_OBJECT

public:
    // Does nothing when the program is not on X11.
    explicit X11Stacking(QObject* parent);
    ~X11Stacking() override;

    // Raised now, bottom to top, and kept so.
    void keepOnTop(const std::vector<QWidget*>& bottomToTop);

private:
    void readEvents();
    // After a burst of the desktop's events: raised again if another window is above.
    void check();
    bool isOurs(std::uint32_t window) const;
    bool anotherAbove() const;
    void raise();

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    QSocketNotifier* events_ = nullptr;
    std::vector<QPointer<QWidget>> stack_;
    QTimer check_;
};

} // namespace orevin
