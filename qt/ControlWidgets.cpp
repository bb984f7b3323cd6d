#include "qt/ControlWidgets.h"

#include "qt/InputCodes.h"
#include "qt/QtFonts.h"
#include "qt/QtServices.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace orevin {

namespace {

QColor toQColor(Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

bool isClick(QWidget* widget, QMouseEvent* event)
{
    return event->button() == Qt::LeftButton && widget->rect().contains(event->position().toPoint());
}

} // namespace

QRect pixelRect(const Rect& twips)
{
    // Sizes round up, so an auto-sized text is never clipped by a fraction of a pixel.
    const int left = static_cast<int>(std::lround(twips.left / twipsPerPixel));
    const int top = static_cast<int>(std::lround(twips.top / twipsPerPixel));
    const int width = static_cast<int>(std::ceil(twips.width / twipsPerPixel - 1e-6));
    const int height = static_cast<int>(std::ceil(twips.height / twipsPerPixel - 1e-6));
    return QRect(left, top, width, height);
}

LabelWidget::LabelWidget(Label& label, QWidget* parent) : QLabel(parent), label_(label)
{
    // Plain text only: no caption, whatever file it came from, becomes markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setContentsMargins(0, 0, 0, 0);
    setWordWrap(label.wordWrap());
    setObjectName(QString::fromStdString(label.index() < 0 ? label.name()
                                                           : label.name() + "(" + std::to_string(label.index()) + ")"));
    refresh(Change::Caption);
    refresh(Change::Font);
    refresh(Change::Colour);
    refresh(Change::Tooltip);
    refresh(Change::Border);
    refresh(Change::Geometry);
}

void LabelWidget::refresh(Change change)
{
    switch (change) {
    case Change::Caption: {
        const QString shown = displayText(label_.caption());
        if (shown != text()) {
            setText(shown);
            laidOut_ = QStaticText();
        }
        break;
    }
    // Most labels share the window's font and colour: they inherit them rather
    // than each resolving a copy of its own, which keeps start-up quick.
    case Change::Font: {
        const QFont font = toQFont(label_.font());
        if (testAttribute(Qt::WA_SetFont) || font != parentWidget()->font())
            setFont(font);
        break;
    }
    case Change::Colour: {
        const QColor colour = toQColor(label_.foreColor());
        if (testAttribute(Qt::WA_SetPalette) || colour != parentWidget()->palette().color(QPalette::WindowText)) {
            QPalette colours = palette();
            colours.setColor(QPalette::WindowText, colour);
            setPalette(colours);
        }
        break;
    }
    case Change::Tooltip: setToolTip(QString::fromStdString(label_.tooltip())); break;
    case Change::Border:
        setFrameShape(label_.border() ? QFrame::Box : QFrame::NoFrame);
        setLineWidth(1);
        break;
    case Change::Geometry: setGeometry(pixelRect(label_.rect())); break;
    case Change::Visibility: setVisible(label_.visible()); break;
    case Change::ZOrder: label_.zOrder() > 0 ? raise() : lower(); break;
    case Change::Drag: break;
    }
}

void LabelWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        laidOut_ = QStaticText();
    QLabel::changeEvent(event);
}

void LabelWidget::paintEvent(QPaintEvent* event)
{
    // Wrapped or several-line captions, and a greyed label, are left to QLabel:
    // the one-line captions are the ones that change on a timer.
    if (wordWrap() || !isEnabled() || text().contains(QLatin1Char('\n'))) {
        QLabel::paintEvent(event);
        return;
    }
    if (laidOut_.text().isEmpty() && !text().isEmpty()) {
        laidOut_.setTextFormat(Qt::PlainText);
        laidOut_.setText(text());
        laidOut_.prepare(QTransform(), font());
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Active, foregroundRole()));
    painter.drawStaticText(contentsRect().topLeft(), laidOut_);
}

void LabelWidget::mousePressEvent(QMouseEvent* event)
{
    // Taken here, so a click on a label never reaches the window's background.
    event->accept();
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (isClick(this, event) && clicked)
        clicked();
}

ImageWidget::ImageWidget(Image& image, const QPixmap& picture, QWidget* parent) : QLabel(parent), image_(image)
{
    setPixmap(picture);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setObjectName(QString::fromStdString(image.name()));
    if (image.border()) {
        // The single-line 3-D frame of two pixels on each side.
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    }
    refresh(Change::Tooltip);
    refresh(Change::Geometry);
}

void ImageWidget::refresh(Change change)
{
    switch (change) {
    case Change::Tooltip: setToolTip(QString::fromStdString(image_.tooltip())); break;
    case Change::Geometry: setGeometry(pixelRect(image_.rect())); break;
    case Change::Visibility: setVisible(image_.visible()); break;
    case Change::ZOrder: image_.zOrder() > 0 ? raise() : lower(); break;
    default: break;
    }
}

void ImageWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (mouse.pressed) {
        const QPointF at = event->position();
        mouse.pressed(buttonCode(event->button()), shiftState(event->modifiers()),
                      static_cast<float>(at.x() * twipsPerPixel), static_cast<float>(at.y() * twipsPerPixel));
    }
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (isClick(this, event) && mouse.clicked)
        mouse.clicked();
}

void ImageWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && mouse.doubleClicked)
        mouse.doubleClicked();
}

} // namespace orevin
