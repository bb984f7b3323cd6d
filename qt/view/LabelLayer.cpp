#include "qt/view/LabelLayer.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <numeric>

namespace orevin {

LabelLayer::LabelLayer(const std::vector<Label*>& labels, const std::function<bool(const Label&)>& isClickable,
                       const QCursor& clickCursor, QWidget* parent)
    : QWidget(parent), clickCursor_(clickCursor)
{
    setMouseTracking(true);
    looks_.reserve(labels.size());
    for (Label* label : labels) {
        indices_.emplace(label, count());
        looks_.emplace_back(*label).clickable = isClickable(*label);
    }
    stacking_.resize(looks_.size());
    std::iota(stacking_.begin(), stacking_.end(), 0);
    restack();
}

int LabelLayer::indexOf(const Label& label) const
{
    const auto found = indices_.find(&label);
    return found == indices_.end() ? -1 : found->second;
}

int LabelLayer::indexAt(QPoint point) const
{
    // From the top down; clang 14, which checks this tree, cannot read the
    // standard library's ranges, so no std::views::reverse.
    for (auto at = stacking_.rbegin(); at != stacking_.rend(); ++at) { // NOLINT(modernize-loop-convert)
        const LabelLook& shown = look(*at);
        if (shown.label->visible() && shown.box.contains(point))
            return *at;
    }
    return -1;
}

void LabelLayer::labelChanged(const Label& label, Change change)
{
    const int index = indexOf(label);
    if (index < 0)
        return;
    LabelLook& changed = looks_[static_cast<std::size_t>(index)];
    const QRect before = changed.box;
    changed.refresh(change);
    if (change == Change::ZOrder)
        restack();
    else if (change == Change::Caption)
        tellReaders(index);
    const bool moved = change == Change::Geometry || change == Change::Visibility;
    if (moved && !beneath_.isEmpty())
        reshape();
    // Nothing drawn changes with the tooltip, nor anything of a hidden label.
    if (change == Change::Tooltip || change == Change::Drag || (!label.visible() && change != Change::Visibility))
        return;
    if (moved)
        update(before);
    update(changed.box);
}

void LabelLayer::showThrough(const QRegion& beneath)
{
    beneath_ = beneath;
    reshape();
}

void LabelLayer::restack()
{
    // Raised labels carry the highest order, lowered ones the lowest; equals keep their order.
    std::stable_sort(stacking_.begin(), stacking_.end(),
                     [this](int a, int b) { return look(a).label->zOrder() < look(b).label->zOrder(); });
}

void LabelLayer::reshape()
{
    if (beneath_.isEmpty()) {
        if (!mask().isEmpty())
            clearMask();
        return;
    }
    QRegion holes = beneath_;
    for (const LabelLook& shown : looks_) {
        if (shown.label->visible() && beneath_.intersects(shown.box))
            holes -= shown.box;
    }
    setMask(QRegion(rect()) - holes);
}

void LabelLayer::tellReaders(int index)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

void LabelLayer::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRegion& dirty = event->region();
    SharedLayouts alike;
    for (int index : stacking_) {
        LabelLook& shown = looks_[static_cast<std::size_t>(index)];
        if (shown.label->visible() && dirty.intersects(shown.box))
            paintLabel(painter, *this, shown, alike);
    }
}

void LabelLayer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!beneath_.isEmpty())
        reshape();
}

// A press or release over a label is the label's: it never reaches the
// window's background, whose click ends the program. Elsewhere it goes on.
void LabelLayer::mousePressEvent(QMouseEvent* event)
{
    if (pressed_ < 0 || event->buttons() == event->button())
        pressed_ = indexAt(event->position().toPoint());
    event->setAccepted(pressed_ >= 0);
}

void LabelLayer::mouseReleaseEvent(QMouseEvent* event)
{
    const int pressed = pressed_;
    if (event->buttons() == Qt::NoButton)
        pressed_ = -1;
    if (pressed < 0) {
        event->ignore();
        return;
    }
    event->accept();
    LabelLook& shown = looks_[static_cast<std::size_t>(pressed)];
    if (event->button() == Qt::LeftButton && shown.clickable && shown.box.contains(event->position().toPoint()))
        emit clicked(shown.label);
}

void LabelLayer::mouseMoveEvent(QMouseEvent* event)
{
    const int at = indexAt(event->position().toPoint());
    const bool pointing = at >= 0 && look(at).clickable;
    if (pointing != pointing_) {
        pointing_ = pointing;
        pointing ? setCursor(clickCursor_) : unsetCursor();
    }
    event->ignore();
}

bool LabelLayer::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    showToolTip(static_cast<QHelpEvent*>(event));
    return true;
}

void LabelLayer::showToolTip(QHelpEvent* event)
{
    const int at = indexAt(event->pos());
    const QString tip = at < 0 ? QString() : QString::fromStdString(look(at).label->tooltip());
    if (tip.isEmpty()) {
        event->ignore();
        return;
    }
    QToolTip::showText(event->globalPos(), tip, this, look(at).box);
}

} // namespace orevin
