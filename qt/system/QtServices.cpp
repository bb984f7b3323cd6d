#include "qt/system/QtServices.h"

#include "qt/system/PictureFiles.h"
#include "qt/system/QtFonts.h"

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QImageReader>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QTime>
#include <QWidget>

#include <chrono>

namespace orevin {

QtServices::QtServices(Screen& screen, CopyLock lock, std::string switches, bool musicWanted)
    : screen_(screen), copyLock_(std::move(lock)), switches_(std::move(switches)), musicWanted_(musicWanted)
{
}

QtServices::~QtServices() = default;

QFontMetricsF QtServices::metricsOf(const Font& font) const
{
    for (const auto& [known, metrics] : metrics_) {
        if (known == font)
            return metrics;
    }
    return metrics_.emplace_back(font, QFontMetricsF(toQFont(font))).second;
}

TextSize QtServices::measure(const std::string& text, const Font& font, std::optional<double> wrapWidth) const
{
    const QFontMetricsF metrics = metricsOf(font);
    const QString shown = displayText(text);
    const double wrapPixels = wrapWidth ? *wrapWidth / twipsPerPixel : 1.0e6;
    const int flags =
        static_cast<int>(Qt::AlignLeft | Qt::AlignTop) | (wrapWidth ? static_cast<int>(Qt::TextWordWrap) : 0);
    const QRectF box = metrics.boundingRect(QRectF(0, 0, wrapPixels, 1.0e6), flags, shown);
    const double height = std::max(box.height(), metrics.height());
    return {wrapWidth ? *wrapWidth : box.width() * twipsPerPixel, height * twipsPerPixel};
}

Date QtServices::today()
{
    const QDate date = QDate::currentDate();
    return {date.year(), date.month(), date.day()};
}

TimeOfDay QtServices::timeOfDay()
{
    const QTime time = QTime::currentTime();
    return {time.hour(), time.minute(), time.second()};
}

void QtServices::randomize()
{
    random_.seed(static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
}

float QtServices::nextRandom()
{
    // 24 random bits over 2^24: every value exactly representable and below 1.
    return static_cast<float>(random_() >> 8) * 0x1p-24f;
}

void QtServices::mciExecute(const std::string& command, Answer answer)
{
    // Only the copy that holds the user's music lock sounds (several copies
    // run under XScreenSaver, one per monitor). For the others the device is
    // taken, and their play fails as it does where the audio device is in
    // use: the music file is known, the reply is 0, and their stop fails too.
    // The command is read here once; the player is given what it says.
    std::optional<MciCommand> parsed = parseMciCommand(command);
    if (parsed && parsed->verb == MciVerb::Play && !holdsMusicLock())
        parsed.reset();
    music_.execute(parsed, pathRoots(), std::move(answer));
}

void QtServices::windowDrawn()
{
    music_.windowDrawn();
}

PathRoots QtServices::pathRoots()
{
    return processPathRoots();
}

std::filesystem::path QtServices::programFolder()
{
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

std::shared_ptr<const Picture> QtServices::loadPicture(const std::filesystem::path& file)
{
    return loadPictureFile(file);
}

std::shared_ptr<const Picture> QtServices::builtinPicture(const std::string& name)
{
    return pictureDecodedWhenDrawn(QStringLiteral(":/pictures/") + QString::fromStdString(name));
}

bool QtServices::anotherInstanceRunning()
{
    return instanceLock_.take(processLockFolders(), copyLock_.name, copyLock_.wait) == LockResult::HeldByAnother;
}

bool QtServices::holdsMusicLock()
{
    if (musicLock_.held())
        return true;
    // Without a folder that holds a lock there is nowhere to agree on it: every copy plays.
    return musicLock_.take(processLockFolders(), musicLockName) != LockResult::HeldByAnother;
}

std::string QtServices::commandLine()
{
    return switches_;
}

void QtServices::messageBox(const std::string& text, int flags, const std::string& title)
{
    const QMessageBox::Icon icon =
        (flags & MB_ICONWARNING) == MB_ICONWARNING ? QMessageBox::Warning : QMessageBox::NoIcon;
    const QString caption = title.empty() ? QApplication::applicationDisplayName() : QString::fromStdString(title);
    QMessageBox box(icon, caption, displayText(text), QMessageBox::Ok);
    box.exec();
}

void QtServices::endProgram()
{
    // Released here, not by the destructors: a copy started by XScreenSaver
    // dies by its signal, and a released lock leaves no file behind.
    musicLock_.release();
    instanceLock_.release();
    QCoreApplication::exit(0);
}

ScreenSize QtServices::screenSize()
{
    return screen_.screenSize();
}

long QtServices::SetWindowPos(WindowHandle hWnd, long hWndInsertAfter, int x, int y, int cx, int cy, unsigned flags)
{
    return screen_.SetWindowPos(hWnd, hWndInsertAfter, x, y, cx, cy, flags);
}

} // namespace orevin
