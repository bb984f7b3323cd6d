#pragma once
// The real system behind the window's logic: Qt for the clock, screen, fonts,
// pictures and message boxes; the file system; the media player; a per-user lock.

#include "form/ports/Ports.h"
#include "platform/InstanceLock.h"
#include "qt/MusicCommands.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace orevin {

class QtPicture : public Picture {
public:
    // Decoded already; the bytes it came from let it be decoded again once released.
    QtPicture(QImage image, QByteArray encoded)
        : encoded_(std::move(encoded)), encodedRead_(true), image_(std::move(image)), decoded_(true) {}
    // Decoded only when first drawn: the built-in background is rarely the one shown.
    // A file outside the program's resources is read as loadPicture reads it.
    explicit QtPicture(QString file) : file_(std::move(file)) {}
    int widthPixels() const override { return size().width(); }
    int heightPixels() const override { return size().height(); }
    const QImage& image() const;
    // At this size in device pixels, decoded straight to it when smaller than
    // the picture; the picture's own decode is let go, as the copy is what is drawn.
    QImage screenCopy(QSize devicePixels) const;
    // At its own size, for a screen larger than it; the decode is let go as by screenCopy.
    QImage ownSizeCopy() const;

private:
    QSize size() const;
    const QByteArray& encoded() const;
    // Only when the bytes are there to decode it again.
    void letGoOfDecode() const;

    QString file_;
    mutable QByteArray encoded_;
    mutable bool encodedRead_ = false;
    mutable QImage image_;
    mutable bool decoded_ = false;
};

class QtServices : public SystemPorts {
public:
    QtServices();
    ~QtServices() override;

    TextSize measure(const std::string& text, const Font& font, std::optional<double> wrapWidth) const override;
    Date today() override;
    TimeOfDay timeOfDay() override;
    void randomize() override;
    float nextRandom() override;
    void mciExecute(const std::string& command, Answer answer) override;
    PathRoots pathRoots() override;
    std::filesystem::path programFolder() override;
    std::shared_ptr<const Picture> loadPicture(const std::filesystem::path& file) override;
    std::shared_ptr<const Picture> builtinPicture(const std::string& name) override;
    bool anotherInstanceRunning() override;
    std::string commandLine() override;
    void messageBox(const std::string& text, int flags, const std::string& title) override;
    void endProgram() override;
    ScreenSize screenSize() override;
    long SetWindowPos(WindowHandle hWnd, long hWndInsertAfter, int x, int y, int cx, int cy,
                      unsigned flags) override;

    // Drawing into another program's window (XScreenSaver's): one copy runs
    // per such window, not per user, and the window is the screen, at the
    // size setScreenSize gives, in logical pixels. It is inside its host, so
    // never above all other windows.
    void drawInHostWindow(std::uint32_t window);
    void setScreenSize(QSize logicalPixels);
    // The window's first picture is on the screen: a play the load sent may start.
    void windowDrawn();

private:
    bool holdsMusicLock();
    QFontMetricsF metricsOf(const Font& font) const;

    // The window has a handful of fonts and hundreds of captions to measure.
    mutable std::vector<std::pair<Font, QFontMetricsF>> metrics_;
    std::mt19937 random_;
    InstanceLock instanceLock_;
    std::optional<std::uint32_t> hostWindow_;
    std::optional<QSize> screenSize_;
    // Taken at the first play: a run without music takes no lock.
    InstanceLock musicLock_;
    MusicCommands music_;
};

// Twips in a logical pixel; Qt's device pixel ratio keeps a HiDPI screen sharp.
inline constexpr double twipsPerPixel = 15.0;

} // namespace orevin
