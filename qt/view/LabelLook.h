#pragma once
// What one label of the window shows, read off the model once per change, and
// how it is drawn: as a plain-text QLabel of that font, colour and frame draws it.

#include "form/Controls.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QRect>
#include <QStaticText>
#include <QString>

#include <utility>

class QPainter;
class QWidget;

namespace orevin {

struct LabelLook {
    explicit LabelLook(Label& shown);
    void refresh(Change change);

    Label* label;
    QRect box;
    QString text;
    QFont font;
    QColor colour;
    bool clickable = false;
    // The caption laid out once: the clock repaints every second, and drawing
    // plain text would shape it anew each time. Empty while caption or font change.
    QStaticText laidOut;
};

// Captions laid out within one paint, by caption and font: labels alike (the
// days of twelve months) share one layout, so a first paint of the whole
// window lays out each caption once.
using SharedLayouts = QHash<std::pair<QString, QFont>, QStaticText>;

// Draws the label in the painter's coordinates; `on` lends its style and palette.
void paintLabel(QPainter& painter, const QWidget& on, LabelLook& look, SharedLayouts& alike);

} // namespace orevin
