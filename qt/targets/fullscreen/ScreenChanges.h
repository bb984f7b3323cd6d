#pragma once
// The monitors as RandR reports them change in bursts: a new size, a monitor
// plugged in or out, the primary moved (a laptop docked) each come as several
// of Qt's screen signals. One `settled` follows each burst, when the screens
// say what the desktop now is.

#include <QObject>
#include <QTimer>

class QScreen;

namespace orevin {

class ScreenChanges : public QObject {
    Q_OBJECT

public:
    explicit ScreenChanges(QObject* parent);

signals:
    void settled();

private:
    void watch(QScreen* screen);

    QTimer burst_;
};

} // namespace orevin
