#pragma once
// The real system behind the window's logic: Qt for the clock, fonts,
// pictures and message boxes; the file system; the media player; the lock
// that keeps one copy running. The screen is the drawing target's.

#include "form/ports/Ports.h"
#include "platform/InstanceLock.h"
#include "qt/system/CopyLock.h"
#include "qt/system/MusicCommands.h"
#include "qt/system/Twips.h"

#include <QFontMetricsF>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace orevin {

class QtServices : public SystemPorts {
public:
    // screen: where the calendar is drawn; switches: the screensaver switches
    // the program was started with; musicWanted: not switched off.
    QtServices(Screen& screen, CopyLock lock, std::string switches = {}, bool musicWanted = true);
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
    bool musicWanted() override { return musicWanted_; }
    void messageBox(const std::string& text, int flags, const std::string& title) override;
    void endProgram() override;
    ScreenSize screenSize() override;
    long SetWindowPos(WindowHandle hWnd, long hWndInsertAfter, int x, int y, int cx, int cy, unsigned flags) override;

    // The window's first picture is on the screen: a play the load sent may start.
    void windowDrawn();
    // Whether the music was ever asked for: then nothing of the audio side is
    // waited for at the end (the process ends with std::_Exit).
    bool musicStarted() const { return music_.playerStarted(); }

private:
    bool holdsMusicLock();
    QFontMetricsF metricsOf(const Font& font) const;

    // The window has a handful of fonts and hundreds of captions to measure.
    mutable std::vector<std::pair<Font, QFontMetricsF>> metrics_;
    std::mt19937 random_;
    InstanceLock instanceLock_;
    Screen& screen_;
    CopyLock copyLock_;
    std::string switches_;
    bool musicWanted_;
    // Taken at the first play: a run without music takes no lock.
    InstanceLock musicLock_;
    MusicCommands music_;
};

} // namespace orevin
