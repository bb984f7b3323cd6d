// The yardstick: a bare frameless full-screen Qt window with one label in it,
// the floor of what any Qt Widgets program that shows text costs. With
// --clock the label shows the time, set once a second, in a box and font as
// large as the calendar's clock: the floor of what a window with that clock
// costs once it is idle. With --timers a second line is centred again every
// 1.5 s as well, as the calendar's feast line is: the calendar's two idle timers.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Bare"));
    QLabel label(QStringLiteral("Оревин"), &window);
    label.move(100, 100);
    QLabel line(QStringLiteral("Праздник"), &window);
    line.hide();
    QTimer clock;
    QTimer centring;
    const bool timers = QApplication::arguments().contains(QStringLiteral("--timers"));
    if (timers || QApplication::arguments().contains(QStringLiteral("--clock"))) {
        // The calendar's clock: 24-point serif in a fixed box of 2010 x 540 twips.
        label.setFont(QFont(QStringLiteral("Liberation Serif"), 24));
        label.setFixedSize(134, 36);
        const auto showTime = [&label] { label.setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))); };
        showTime();
        clock.setTimerType(Qt::VeryCoarseTimer);
        QObject::connect(&clock, &QTimer::timeout, &label, showTime);
        clock.start(1000);
    }
    if (timers) {
        line.show();
        const auto centre = [&line, &window] {
            line.setText(QStringLiteral("Праздник"));
            line.adjustSize();
            line.move((window.width() - line.width()) / 2, line.y());
        };
        centring.setTimerType(Qt::VeryCoarseTimer);
        QObject::connect(&centring, &QTimer::timeout, &line, centre);
        centring.start(1500);
    }
    // Without a window manager (Xvfb) nobody makes the window full-screen on
    // request: it takes the screen's size itself, as the calendar's window does.
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.showFullScreen();
    return QApplication::exec();
}
