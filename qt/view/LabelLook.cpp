#include "qt/view/LabelLook.h"

#include "qt/system/QtColours.h"
#include "qt/system/QtFonts.h"
#include "qt/view/ControlWidgets.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

namespace orevin {

namespace {

// The single-line box QFrame draws for a label with a border, in its text colour.
void paintFrame(QPainter& painter, const QWidget& on, const LabelLook& look)
{
    QStyleOptionFrame frame;
    frame.initFrom(&on);
    frame.rect = look.box;
    frame.palette.setColor(QPalette::WindowText, look.colour);
    frame.frameShape = QFrame::Box;
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    on.style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, &on);
}

bool isOneLine(const LabelLook& look)
{
    return !look.label->wordWrap() && !look.text.contains(QLatin1Char('\n'));
}

void paintOneLine(QPainter& painter, QPoint topLeft, LabelLook& look, SharedLayouts& alike)
{
    if (look.laidOut.text().isEmpty() && !look.text.isEmpty()) {
        QStaticText& shared = alike[{look.text, look.font}];
        if (shared.text().isEmpty()) {
            shared.setTextFormat(Qt::PlainText);
            shared.setText(look.text);
            shared.prepare(QTransform(), look.font);
        }
        look.laidOut = shared;
    }
    painter.setPen(look.colour);
    painter.drawStaticText(topLeft, look.laidOut);
}

// As QLabel lays out plain text: top left, in the text's own direction, wrapped if asked.
void paintText(QPainter& painter, const QWidget& on, const QRect& contents, const LabelLook& look)
{
    const Qt::LayoutDirection direction = look.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    int flags = int(QStyle::visualAlignment(direction, Qt::AlignLeft | Qt::AlignTop));
    flags |= direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft;
    if (look.label->wordWrap())
        flags |= Qt::TextWordWrap;
    QPalette colours = on.palette();
    colours.setColor(QPalette::WindowText, look.colour);
    on.style()->drawItemText(&painter, contents, flags, colours, true, look.text, QPalette::WindowText);
}

} // namespace

LabelLook::LabelLook(Label& shown) : label(&shown)
{
    for (Change change : {Change::Caption, Change::Font, Change::Colour, Change::Geometry})
        refresh(change);
}

void LabelLook::refresh(Change change)
{
    switch (change) {
    case Change::Caption:
        if (QString shown = displayText(label->caption()); shown != text) {
            text = std::move(shown);
            laidOut = QStaticText();
        }
        break;
    case Change::Font:
        if (QFont changed = toQFont(label->font()); changed != font) {
            font = std::move(changed);
            laidOut = QStaticText();
        }
        break;
    case Change::Colour:
        colour = toQColor(label->foreColor());
        break;
    case Change::Geometry:
        box = pixelRect(label->rect());
        break;
    default:
        break;
    }
}

void paintLabel(QPainter& painter, const QWidget& on, LabelLook& look, SharedLayouts& alike)
{
    // Clipped to its box, as a widget of its own would be.
    painter.setClipRect(look.box);
    const bool framed = look.label->border();
    if (framed)
        paintFrame(painter, on, look);
    const QRect contents = framed ? look.box.adjusted(1, 1, -1, -1) : look.box;
    painter.setFont(look.font);
    if (isOneLine(look))
        paintOneLine(painter, contents.topLeft(), look, alike);
    else
        paintText(painter, on, contents, look);
}

} // namespace orevin
