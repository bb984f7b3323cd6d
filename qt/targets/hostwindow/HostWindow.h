#pragma once
// A window of another program's that the calendar is drawn into
// (XScreenSaver's, or one named by --window-id). Qt makes such a foreign
// window a parent but neither reads its size nor follows it, so that is done
// here, on Qt's own X11 connection: its size at start, each resize, and its end.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSize>

#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace orevin {

class HostWindow : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // Nothing when the program is not on X11 or there is no such window.
    static std::unique_ptr<HostWindow> open(std::uint32_t window);
    ~HostWindow() override;
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    std::uint32_t id() const { return id_; }
    // In device pixels, as X11 has it.
    QSize size() const { return size_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // From the event loop, with the new size in device pixels.
    void resized(QSize size);
    // The window is gone, and with it everything drawn inside it.
    void gone();

private:
    HostWindow(std::uint32_t window, QSize size) : id_(window), size_(size) {}

    std::uint32_t id_;
    QSize size_;
};

} // namespace orevin
