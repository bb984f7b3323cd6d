#include "qt/view/FormView.h"

#include "handlers/FormEvents.h"
#include "handlers/HandlerState.h"
#include "qt/system/QtFonts.h"
#include "qt/system/Twips.h"
#include "qt/view/ControlWidgets.h"
#include "qt/view/LabelLayer.h"
#include "qt/view/LabelReaders.h"
#include "qt/view/WindowHandles.h"

#include <QCursor>
#include <QDrag>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>

#include <algorithm>

namespace orevin {

namespace {

const char* const dragMimeType = "application/x-orevin-control";

// Timers faster than a frame run at one frame, as the original platform's ran
// at its timer's resolution of about 15.6 ms.
constexpr int shortestInterval = 16;

// The clock and the feast check run on whole seconds, so once the year has
// filled the program wakes once a second for both (the check's 1.5 s becomes
// 2 s); the fill's timers keep to the frame.
Qt::TimerType timerTypeFor(int interval)
{
    if (interval < 100)
        return Qt::PreciseTimer;
    return interval >= 1000 ? Qt::VeryCoarseTimer : Qt::CoarseTimer;
}

// An icon made into a pointer has its hot spot in the middle, as the system
// makes it of any icon; a missing icon leaves the usual hand.
QCursor iconCursor(const QString& file)
{
    const QPixmap picture = QIcon(file).pixmap(32, 32);
    return picture.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(picture); // hot spot: the middle
}

} // namespace

FormView::FormView(Form& form)
    : InputWindow(form, Qt::FramelessWindowHint),
      form_(form),
      programCursor_(iconCursor(QStringLiteral(":/pictures/orevin.ico"))),
      backgrounds_(std::make_shared<SharedBackgrounds>(form))
{
    setWindowTitle(QStringLiteral("Form1"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/orevin.ico")));
    setAcceptDrops(true);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(toQFont(Font{FontFace::MsSansSerif, 8.25, true, false}));
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    createLabels();
    createImages();
    form_.window().onChange([this](Change change) { windowChanged(change); });
    form_.window().hWnd = WindowHandles::add(this);
    windowChanged(Change::Geometry);
}

FormView::~FormView()
{
    form_.window().onChange({});
    for (Label* label : form_.allLabels())
        label->attach(nullptr);
}

void FormView::createLabels()
{
    const std::vector<Label*> labels = form_.allLabels();
    installLabelReaders();
    labels_ = new LabelLayer(labels, isClickableLabel, programCursor_, this);
    connect(labels_, &LabelLayer::clicked, this, [this](Label* label) { Label_Click(form_, *label); });
    for (Label* label : labels)
        label->attach(this);
}

void FormView::createImages()
{
    for (ImageId id : {Image1, Image2, Image3, Image4}) {
        Image& image = form_.image(id);
        auto* widget = new ImageWidget(
            image, QPixmap(QStringLiteral(":/pictures/") + QString::fromStdString(image.pictureName())), this);
        connect(widget, &ImageWidget::clicked, this, [this, id] { Image_Click(form_, id); });
        connect(widget, &ImageWidget::doubleClicked, this, [this, id] { Image_DblClick(form_, id); });
        connect(widget, &ImageWidget::pressed, this, [this, id](int button, int shift, float x, float y) {
            Image_MouseDown(form_, id, button, shift, x, y);
        });
        if (id == Image1)
            widget->setCursor(iconCursor(QStringLiteral(":/pictures/music.ico")));
        else if (id == Image2 || id == Image3)
            widget->setCursor(programCursor_);
        image.attach(this);
        widgets_[&image] = widget;
    }
}

void FormView::createTimers()
{
    for (int n = number(Timer1); n <= number(Timer14); ++n) {
        const TimerId id{n};
        Timer& model = form_.timer(id);
        auto* timer = new QTimer(this);
        timer->setTimerType(timerTypeFor(model.interval()));
        timer->setInterval(std::max(model.interval(), shortestInterval));
        connect(timer, &QTimer::timeout, this, [this, id] { Timer_Timer(form_, id); });
        model.onEnabledChanged([timer](Timer& changed) { changed.enabled() ? timer->start() : timer->stop(); });
        if (model.enabled())
            timer->start();
        timers_.push_back(timer);
    }
}

void FormView::start()
{
    const ScreenSize screen = form_.ports().screen.screenSize();
    const Rect& rect = form_.window().rect();
    const bool coversScreen =
        rect.left == 0 && rect.top == 0 && rect.width == screen.width && rect.height == screen.height;
    coversScreen ? showFullScreen() : show();
    activateWindow();
    raise();
    startTimers();
}

void FormView::startTimers()
{
    if (timers_.empty())
        createTimers();
}

void FormView::setScreenOrigin(QPoint origin)
{
    origin_ = origin;
    windowChanged(Change::Geometry);
}

QWidget* FormView::widgetFor(const Control& control) const
{
    const auto found = widgets_.find(&control);
    return found == widgets_.end() ? nullptr : found->second;
}

QRect FormView::labelBox(const Label& label) const
{
    const int index = labels_->indexOf(label);
    return index < 0 ? QRect() : labels_->look(index).box;
}

const Label* FormView::labelAt(QPoint point) const
{
    const int index = labels_->indexAt(point);
    return index < 0 ? nullptr : labels_->look(index).label;
}

// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks): Qt frees the slot of the drag's timer once it has run;
// the analyzer, not seeing that, reports it at the function's first branch.
void FormView::controlChanged(Control& control, Change change)
{
    if (control.kind() == ControlKind::Label) {
        labels_->labelChanged(static_cast<Label&>(control), change);
        return;
    }
    QWidget* widget = widgetFor(control);
    if (!widget)
        return;
    auto* image = static_cast<ImageWidget*>(widget);
    if (change == Change::Drag) {
        // After the press handler has finished: the drag runs an event loop of its own.
        QTimer::singleShot(0, this, [this, image] { startDrag(*image); });
        return;
    }
    // A lowered image goes under the label layer too, as under every label before.
    image->refresh(change);
    if (change == Change::Geometry || change == Change::Visibility || change == Change::ZOrder)
        labels_->showThrough(imagesUnderLabels());
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

QRegion FormView::imagesUnderLabels() const
{
    const qsizetype layerAt = children().indexOf(labels_);
    QRegion under;
    for (const auto& [control, widget] : widgets_) {
        if (!widget->isHidden() && children().indexOf(widget) < layerAt)
            under += widget->geometry();
    }
    return under;
}

void FormView::windowChanged(Change change)
{
    const FormWindow& window = form_.window();
    if (change == Change::Geometry) {
        setGeometry(pixelRect(window.rect()).translated(origin_));
    } else if (change == Change::Colour && window.background()) {
        const QSize size = pixelRect({0, 0, window.backgroundWidth(), window.backgroundHeight()}).size();
        if (auto drawn = backgrounds_->at(size, devicePixelRatioF()); !drawn->isNull())
            background_ = std::move(drawn);
        update();
    }
}

void FormView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Navy shows only where no background has been painted: before the load
    // paints it, or past its edge should the screen have grown since.
    if (!background_ || !background_->covers(event->rect()))
        painter.fillRect(event->rect(), QColor(0, 40, 80));
    if (background_)
        background_->drawExposedPart(painter, event->rect());
    if (!painted_) {
        painted_ = true;
        emit firstPainted();
    }
}

void FormView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    labels_->setGeometry(rect());
}

void FormView::startDrag(ImageWidget& widget)
{
    Image& image = widget.image();
    // The press may already be over: released (a click) or followed by a
    // double-click that hid the image. Then there is nothing to drag.
    if (!image.dragging() || !image.visible() || !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        image.endDrag();
        return;
    }
    auto* mime = new QMimeData;
    mime->setData(dragMimeType, widget.objectName().toUtf8());
    auto* drag = new QDrag(&widget);
    drag->setMimeData(mime);
    drag->setPixmap(widget.pixmap());
    // The outline hangs from the grabbed point, where the drop will put it.
    drag->setHotSpot(
        QPointF(form_.handlerState().dragStartX / twipsPerPixel, form_.handlerState().dragStartY / twipsPerPixel)
            .toPoint());
    drag->exec(Qt::MoveAction);
    image.endDrag();
}

ImageWidget* FormView::draggedImage(const QMimeData* mime) const
{
    if (!mime || !mime->hasFormat(dragMimeType))
        return nullptr;
    const QString name = QString::fromUtf8(mime->data(dragMimeType));
    for (const auto& [control, widget] : widgets_) {
        if (control->kind() == ControlKind::Image && widget->objectName() == name) {
            auto* image = static_cast<ImageWidget*>(widget);
            return image->image().dragging() ? image : nullptr;
        }
    }
    return nullptr;
}

bool FormView::takesDropAt(QPointF at) const
{
    // Only the window's own surface takes the drop: over a label or an image
    // (the dragged one's old place included) the image stays where it was.
    const QPoint point = at.toPoint();
    return !labelAt(point) && std::none_of(widgets_.begin(), widgets_.end(), [point](const auto& entry) {
        return !entry.second->isHidden() && entry.second->geometry().contains(point);
    });
}

void FormView::dragEnterEvent(QDragEnterEvent* event)
{
    if (draggedImage(event->mimeData()))
        event->acceptProposedAction();
}

void FormView::dragMoveEvent(QDragMoveEvent* event)
{
    if (draggedImage(event->mimeData()) && takesDropAt(event->position()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void FormView::dropEvent(QDropEvent* event)
{
    ImageWidget* dragged = draggedImage(event->mimeData());
    if (!dragged || !takesDropAt(event->position())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const QPointF at = event->position();
    Form_DragDrop(form_, dragged->image(), static_cast<float>(at.x() * twipsPerPixel),
                  static_cast<float>(at.y() * twipsPerPixel));
}

} // namespace orevin
