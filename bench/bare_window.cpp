// The yardstick for start-up: a bare frameless full-screen Qt window, nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Bare"));
    window.showFullScreen();
    return QApplication::exec();
}
