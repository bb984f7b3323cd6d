#include "qt/HostedCalendar.h"

#include "handlers/FormEvents.h"
#include "qt/FormView.h"
#include "qt/QtServices.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace orevin {

HostedCalendar::HostedCalendar(Form& form, FormView& view, QtServices& services, std::unique_ptr<HostWindow> host)
    : form_(form), view_(view), services_(services), host_(std::move(host))
{
    windowSize_ = logicalSize(host_->size());
    fit_ = fitCalendar(windowSize_);
    services_.drawInHostWindow(host_->id());
    services_.setScreenSize(fit_.layoutSize);
    view_.keepRunningOnInput();
    host_->resized = [this](QSize size) { follow(size); };
    host_->destroyed = [this] { Form_Unload(form_); };
}

HostedCalendar::~HostedCalendar()
{
    // The scene would delete the view with its proxy; the view is not its.
    if (proxy_) {
        view_.hide();
        proxy_->setWidget(nullptr);
    }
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
    proxy_ = scene_.addWidget(&view_);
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
    view_.startTimers();
}

void HostedCalendar::follow(QSize devicePixels)
{
    windowSize_ = logicalSize(devicePixels);
    fit_ = fitCalendar(windowSize_);
    services_.setScreenSize(fit_.layoutSize);
    Form_Resize(form_);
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
