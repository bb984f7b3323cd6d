// The yardstick: a bare frameless full-screen Qt window with one label in it,
// the floor of what any Qt Widgets program that shows text costs.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Bare"));
    QLabel label(QStringLiteral("Оревин"), &window);
    label.move(100, 100);
    // Without a window manager (Xvfb) nobody makes the window full-screen on
    // request: it takes the screen's size itself, as the calendar's window does.
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.showFullScreen();
    return QApplication::exec();
}
