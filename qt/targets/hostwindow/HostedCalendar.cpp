#include "qt/targets/hostwindow/HostedCalendar.h"

#include "qt/view/FormView.h"

#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <chrono>
#include <cmath>
#include <csignal>

namespace orevin {

HostedCalendar::HostedCalendar(std::uint32_t window, bool byXScreenSaver)
    : window_(window), byXScreenSaver_(byXScreenSaver)
{
}

HostedCalendar::~HostedCalendar()
{
    // The scene would delete the view with its proxy; the view is not its.
    if (proxy_ && view_) {
        view_->hide();
        proxy_->setWidget(nullptr);
    }
}

std::optional<std::string> HostedCalendar::prepare(Form&, FormView& view)
{
    const std::string id = QStringLiteral("0x%1").arg(window_, 0, 16).toStdString();
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return "orevin: рисовать в окне " + id + " можно только в X11 (платформа Qt xcb)";
    host_ = HostWindow::open(window_);
    if (!host_)
        return "orevin: окна X11 " + id + " нет, календарь показать негде";
    view_ = &view;
    windowSize_ = logicalSize(host_->size());
    fit_ = fitCalendar(windowSize_);
    connect(host_.get(), &HostWindow::resized, this, &HostedCalendar::follow);
    connect(host_.get(), &HostWindow::gone, this, &DrawingTarget::gone);
    return std::nullopt;
}

CopyLock HostedCalendar::copyLock() const
{
    // XScreenSaver starts the next copy in a window right after it has told
    // the last one there to end: that one is given the moment it needs.
    return {QStringLiteral("orevin-window-0x%1.lock").arg(window_, 0, 16).toStdString(), std::chrono::seconds(2)};
}

QSize HostedCalendar::logicalSize(QSize devicePixels) const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    return QSize(static_cast<int>(std::lround(devicePixels.width() / ratio)),
                 static_cast<int>(std::lround(devicePixels.height() / ratio)));
}

void HostedCalendar::show()
{
    proxy_ = scene_.addWidget(view_);
    stage_ = std::make_unique<QGraphicsView>(&scene_);
    stage_->setWindowFlags(Qt::FramelessWindowHint);
    stage_->setFrameShape(QFrame::NoFrame);
    stage_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stage_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stage_->setBackgroundBrush(Qt::black);
    // As the widgets paint on a screen of their own: lines on whole pixels, not
    // smeared over two; pictures smoothed when the preview scales them.
    stage_->setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    stage_->setAttribute(Qt::WA_NativeWindow);
    foreign_.reset(QWindow::fromWinId(host_->id()));
    stage_->winId();
    stage_->windowHandle()->setParent(foreign_.get());
    fitStage();
    stage_->show();
    view_->startTimers();
}

void HostedCalendar::endedBySignal(int signal)
{
    // XScreenSaver takes only death by the signal it sent for a screensaver's
    // normal end, and any exit, code 0 included, for a crash.
    if (!byXScreenSaver_)
        return;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void HostedCalendar::follow(QSize devicePixels)
{
    windowSize_ = logicalSize(devicePixels);
    fit_ = fitCalendar(windowSize_);
    emit layoutSizeChanged();
    if (stage_)
        fitStage();
}

void HostedCalendar::fitStage()
{
    scene_.setSceneRect(QRectF(QPointF(0, 0), QSizeF(fit_.layoutSize)));
    stage_->setTransform(QTransform::fromScale(fit_.scale, fit_.scale));
    stage_->setGeometry(QRect(QPoint(0, 0), windowSize_));
}

} // namespace orevin
